// The borehole column: a frame 5 mm wide left of the base point from the
// ground to the drilled depth, with the strata boundaries (or, without a
// strata file, a depth scale every 5 m) labelled beside it.
#include "common/depth_limit.h"
#include "common/number_format.h"
#include "document/file_reference.h"
#include "dxf/dxf_composition.h"

#include <filesystem>
#include <string>

namespace qz {

namespace {

bool StrataFileExists(const Survey& survey) {
    if (survey.strataFile.empty()) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(ResolveReference(survey.strataFile, survey.surveyPath), ec);
}

// Characters, not bytes: the label is placed by its length.
float CharacterCount(const std::string& text) {
    float n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

void DrawDxfColumn(DxfRun& run) {
    const float s = run.s, X0 = run.X0(), Y0 = run.Y0();
    const float depth = run.survey.BVdep;
    const DxfPen pen = run.waterLevelPen(kColumnFrame);
    if (run.waterLevelRowOn(kColumnFrame)) {
        run.entities.WritePolyline(pen, run.dxf.waterLevel[kColumnFrame].width * s,
                                   {{X0, Y0}, {X0, Y0 - depth}, {X0 - 5 * s, Y0 - depth}, {X0 - 5 * s, Y0}, {X0, Y0}});
    }

    const DxfPen labels = DxfRun::Continuous(pen);
    auto label = [&](float d, const std::string& text) {
        run.entities.WriteText(labels, {X0 - (CharacterCount(text) + 6) * s, Y0 - d + 0.2f * s}, 2 * s, 0, text);
    };
    if (StrataFileExists(run.survey)) {
        for (int i = 0; i < kStrataSlots; ++i) {
            float d = run.survey.strata[i].depth;
            if (d == 0) break;
            const bool last = d >= depth;
            if (last) d = depth;
            run.entities.WriteLine(labels, {X0, Y0 - d}, {X0 - 12 * s, Y0 - d});
            label(d, FormatSingle(d, "0.00"));
            if (last) break;
        }
    } else {
        // Bounded also for a depth that no reader would pass.
        for (int step = 0; 5.0f * step <= depth && step <= kDepthLimitMetres / 5; ++step) {
            const float d = 5.0f * step;
            run.entities.WriteLine(labels, {X0 - 5 * s, Y0 - d}, {X0 - 7 * s, Y0 - d});
            label(d, FormatSingle(d, "0"));
        }
    }
}

}  // namespace qz
