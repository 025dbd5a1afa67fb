#pragma once
// The drawing title and the outer frame around the whole chart.
namespace qz {

struct ChartRun;

void DrawTitleAndFrame(ChartRun& run);

}  // namespace qz
