#include "dxf/dxf_composition.h"

#include "common/depth_limit.h"
#include "dxf/dxf_opening.h"

#include <cmath>

namespace qz {

namespace {

// The logging file the survey names, read afresh; nothing when none is named,
// none exists or it cannot be read.
std::optional<LoggingData> ReadNamedLoggingFile(const Survey& survey) {
    // An old-format file also names the borehole; the document has taken that
    // over when the export opened, so the copy here only absorbs it.
    Survey scratch = survey;
    return ReadDxfLoggingData(scratch);
}

// About the bytes the entities of a drawing take, from what is known before
// drawing: the frame, a tick record every 5 m of depth, the records of each
// drilling row, a vertex and a mark for every logging point, and room for
// the tests (their files are read while drawing); beyond that the buffer
// grows as a string does.
size_t EstimatedEntityBytes(const DxfRun& run, const LoggingData* logging) {
    constexpr size_t kFrame = 16 * 1024, kTick = 3 * 100, kDrillingRow = 1200, kVertex = 61, kMark = 100;
    // Room for the bars and texts of a full set of tests: an estimate too
    // large costs only address space, one too small a copy of all so far.
    constexpr size_t kTests = 200 * 800;
    size_t bytes = kFrame + (run.dxf.ChkDrawON[kPermeabilityDiagram] ? kTests : 0);
    const float depth = std::fabs(run.survey.BVdep);
    if (std::isfinite(depth) && depth <= kDepthLimitMetres) bytes += (static_cast<size_t>(depth / 5) + 1) * kTick;
    bytes += static_cast<size_t>(std::max(0, run.survey.lastRowIndex + 1)) * kDrillingRow;
    if (logging) {
        for (int i = 0; i < kLoggingRuns; ++i) {
            const DxfElement& row = run.dxf.logging[i];
            if (!logging->hasRun(i) || !row.draw) continue;
            const bool marks = !row.mark.empty() && row.mark != "なし";
            bytes += logging->depth.size() * (kVertex + (marks ? kMark : 0));
        }
    }
    return bytes;
}

}  // namespace

void ComposeDxf(DxfRun& run) {
    std::optional<LoggingData> logging;
    if (run.dxf.ChkDrawON[kLoggingDiagram]) logging = ReadNamedLoggingFile(run.survey);
    run.entities.Reserve(EstimatedEntityBytes(run, logging ? &*logging : nullptr));
    DrawDxfColumn(run);
    if (run.dxf.ChkDrawON[kPermeabilityDiagram]) DrawDxfPermeabilityDiagram(run);
    if (run.dxf.ChkDrawON[kWaterLevelDiagram]) DrawDxfWaterLevelDiagram(run);
    if (logging) DrawDxfLoggingDiagram(run, *logging);
}

}  // namespace qz
