#pragma once
// The header lines, the header cells of the borehole column and the strata column.
namespace qz {

struct ChartRun;

void DrawHeaderAndStrataColumn(ChartRun& run);

}  // namespace qz
