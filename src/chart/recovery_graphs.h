#pragma once
// The recovery-curve graphs between X4 and X5: headings and the time axis shared by all curves.
namespace qz {

struct ChartRun;

void DrawRecoveryHeadingsAndAxis(ChartRun& run);

}  // namespace qz
