#pragma once
// The head-distribution diagram: for sampled depths of the hole, the position
// head and the rising and falling water levels of the water-level profile.
namespace qz {

struct ChartRun;

// Builds the profile from the readings of the run and draws the diagram with
// its legend between X6 and X7.
void DrawHeadDistribution(ChartRun& run);

// Cells between two sampled cells: the sampling pitch in cells of 0.1 m, taken
// to the nearest whole cell (halves to even); a pitch below 0.1 m counts as 0.1 m.
long long HeadSamplingStep(float WHeadPitch);

}  // namespace qz
