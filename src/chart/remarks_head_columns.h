#pragma once
// The remarks column and the head-distribution diagram, the last columns of
// the chart: either alone, side by side, or the remarks over the diagram in
// one column, as the column code of the survey's switches says.
namespace qz {

struct ChartRun;
struct Survey;

void DrawRemarksAndHeadDistribution(ChartRun& run);

// BikouranSW + 2 × WHeadSW + 4 × KijiStuckSW, each switch counted as 0 or 1.
int ColumnCode(const Survey& survey);

// Depth level of these columns: depths count from the top of the logging
// depth range, which is 0 whenever the chart draws a logging diagram.
double RemarksLevel(const ChartRun& run, double depth);

}  // namespace qz
