#pragma once
// The groundwater logging diagram to the right of the water-level change diagram, when the survey names a logging file.
namespace qz {

struct ChartRun;

void DrawLoggingDiagram(ChartRun& run);

}  // namespace qz
