#include "dxf/dxf_composition.h"

#include "dxf/dxf_opening.h"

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

}  // namespace

void ComposeDxf(DxfRun& run) {
    DrawDxfColumn(run);
    if (run.dxf.ChkDrawON[kPermeabilityDiagram]) DrawDxfPermeabilityDiagram(run);
    if (run.dxf.ChkDrawON[kWaterLevelDiagram]) DrawDxfWaterLevelDiagram(run);
    if (run.dxf.ChkDrawON[kLoggingDiagram]) {
        if (auto data = ReadNamedLoggingFile(run.survey)) DrawDxfLoggingDiagram(run, *data);
    }
}

}  // namespace qz
