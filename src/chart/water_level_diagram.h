#pragma once
// The water-level change diagram between X5 and X6: one narrow column per drilling reading with casing, open hole and water level, its header, legend and depth scale.
namespace qz {

struct ChartRun;

void DrawWaterLevelDiagram(ChartRun& run);

}  // namespace qz
