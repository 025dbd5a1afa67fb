#pragma once
// The remarks column and the head-distribution diagram, the last columns of the chart.
namespace qz {

struct ChartRun;

void DrawRemarksAndHeadDistribution(ChartRun& run);

}  // namespace qz
