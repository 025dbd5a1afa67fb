#include "dxf/dxf_export.h"

#include "common/text_file.h"
#include "common/number_format.h"
#include "dxf/dxf_composition.h"

#include <cmath>

namespace qz {

DxfDrawing ComposeDxfDrawing(const Survey& survey, const Settings& settings, const DxfSettings& dxf) {
    const float s = dxf.scaleFactor();
    DxfDrawing drawing{BuildHeaderAndTables(dxf, s), DxfEntityList(dxf.TxbHosei)};
    DxfRun run{survey, settings, dxf, s, drawing.entities};
    ComposeDxf(run);
    return drawing;
}

std::string DxfFileText(const DxfDrawing& drawing) {
    const DxfTables& t = drawing.tables;
    const std::vector<std::string>* const all[] = {&t.header, &t.layers, &t.lineTypes, &t.styles, &t.blocks,
                                                       &t.entitiesOpening, &t.closing};
    size_t size = drawing.entities.text().size();
    for (const auto* lines : all)
        for (const std::string& line : *lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    auto append = [&text](const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            text += line;
            text += "\r\n";
        }
    };
    append(t.header);
    append(t.lineTypes);
    append(t.styles);
    append(t.layers);
    append(t.blocks);
    append(t.entitiesOpening);
    text += drawing.entities.text();
    append(t.closing);
    return text;
}

std::optional<std::string> ExportDxf(const std::filesystem::path& path, const Survey& survey, const Settings& settings,
                                     const DxfSettings& dxf, DxfEntityCounts* counts) {
    // The depth scales tick every 5 m down to the drilled depth.
    if (!std::isfinite(survey.BVdep) || std::fabs(survey.BVdep) > kMaxDrawnDepth)
        return "the drilled depth " + FormatSingle(survey.BVdep) + " m is beyond what the drawing can show";
    DxfDrawing drawing = ComposeDxfDrawing(survey, settings, dxf);
    if (counts) *counts = drawing.entities.counts();
    return WriteTextFileAtomically(path, DxfFileText(drawing));
}

}  // namespace qz
