#pragma once
// The curves of the logging runs and their legend, inside the logging
// diagram's value axis.
namespace qz {

struct ChartRun;
struct LoggingAxis;
struct LoggingData;
struct LoggingPlot;

// The legend at the survey's legend position (none at position 4): one entry
// per run that has a label and the plot flag 1.
void DrawLoggingLegend(ChartRun& run, const LoggingData& data);

// One curve per run with a label and a plot flag other than 0. A point where
// run 1 measured nothing breaks every curve and carries no mark.
void DrawLoggingCurves(ChartRun& run, const LoggingData& data, const LoggingPlot& plot, const LoggingAxis& axis);

}  // namespace qz
