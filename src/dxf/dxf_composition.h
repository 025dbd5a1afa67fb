#pragma once
// The entities of one DXF drawing: the borehole column's frame and depth
// labels, then the permeability-test diagram, the drilling water-level change
// diagram and the logging diagram as their switches say.
#include "dxf/dxf_run.h"
#include "fielddata/logging_data.h"

namespace qz {

void ComposeDxf(DxfRun& run);

// The sections, one file each.
void DrawDxfColumn(DxfRun& run);
void DrawDxfPermeabilityDiagram(DxfRun& run);
void DrawDxfWaterLevelDiagram(DxfRun& run);
void DrawDxfLoggingDiagram(DxfRun& run, const LoggingData& data);

}  // namespace qz
