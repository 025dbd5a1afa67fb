/*
 * Assembles a complete DXF file from three pieces: the header and tables built from the scale
 * factor, the entities composed into a list that carries the correction, and the closing lines.
 * DxfFileText joins these pieces into one string. ExportDxf first refuses depths the drawing
 * cannot show, then hands the three pieces to an atomic write.
 */
#include "dxf/dxf_export.h"

#include "common/text_file.h"
#include "common/number_format.h"
#include "dxf/dxf_composition.h"

#include <cmath>

namespace qz {

DxfDrawing ComposeDxfDrawing(const Survey& survey, const Settings& settings, const DxfSettings& dxf) {
    const float s = dxf.scaleFactor();
    // The run writes into drawing.entities, so the drawing must be constructed before the run.
    DxfDrawing drawing{BuildHeaderAndTables(dxf, s), DxfEntityList(dxf.TxbHosei)};
    DxfRun run{survey, settings, dxf, s, drawing.entities};
    ComposeDxf(run);
    return drawing;
}

namespace {

void AppendLines(std::string& text, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
}

// The header and tables up to the line that opens the entities.
std::string TextBeforeEntities(const DxfTables& t) {
    std::string text;
    for (const auto* lines : {&t.header, &t.lineTypes, &t.styles, &t.layers, &t.blocks, &t.entitiesOpening})
        AppendLines(text, *lines);
    return text;
}

}  // namespace

std::string DxfFileText(const DxfDrawing& drawing) {
    const std::string before = TextBeforeEntities(drawing.tables);
    std::string text;
    // The 64 spare bytes are for the closing lines.
    text.reserve(before.size() + drawing.entities.text().size() + 64);
    text += before;
    text += drawing.entities.text();
    AppendLines(text, drawing.tables.closing);
    return text;
}

std::optional<std::string> ExportDxf(const std::filesystem::path& path, const Survey& survey, const Settings& settings,
                                     const DxfSettings& dxf, DxfEntityCounts* counts) {
    // The depth scales tick every 5 m down to the drilled depth.
    if (!std::isfinite(survey.BVdep) || std::fabs(survey.BVdep) > kMaxDrawnDepth)
        return "the drilled depth " + FormatSingle(survey.BVdep) + " m is beyond what the drawing can show";
    // Reached only for a finite depth whose magnitude is within kMaxDrawnDepth. NaN and infinity
    // fail isfinite, and a depth of -120 is judged as 120.
    DxfDrawing drawing = ComposeDxfDrawing(survey, settings, dxf);
    if (counts) *counts = drawing.entities.counts();
    // Converted straight from the entities' own buffer into the file's.
    std::string closing;
    AppendLines(closing, drawing.tables.closing);
    return WriteTextPartsAtomically(path, {TextBeforeEntities(drawing.tables), drawing.entities.text(), closing});
}

}  // namespace qz
