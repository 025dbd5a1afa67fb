#pragma once
// The recovery-curve graphs between X4 and X5: the headings and the time axis
// shared by all curves, and the curve of one test with its interval label.
// A water level is drawn at its own depth level, so a curve climbs (or falls)
// from the level where the test stopped towards the static level.
#include "chart/surface.h"

#include <functional>
#include <optional>
#include <string>

namespace qz {

struct ChartRun;

// Where a time (in the unit of the axis) lies on the time axis.
struct TimeAxis {
    // False when the survey's range gives no scale: TimeMax not above
    // TimeMin, or TimeMin not above 0 on a logarithmic axis. Such an axis gets
    // no labels or grid, and curves on it are drawn as their start point alone.
    bool defined = false;
    bool logarithmic = false;
    double origin = 0;        // X4
    double start = 0;         // the left limit of the curves: X4, or X4 + 5 on the logarithmic axis
    double pitch = 0;         // linear: millimetres per time unit
    double decadeWidth = 0;   // logarithmic: millimetres per decade
    double logTimeMin = 0;

    // The x of time τ; nothing when τ has no place (a time not above 0 on the
    // logarithmic axis, or an undefined axis).
    std::optional<double> X(double tau) const;
};

TimeAxis TimeAxisOf(const ChartRun& run);

// Whether the time axis counts seconds (OptMorS 1) rather than minutes.
bool AxisInSeconds(const ChartRun& run);

void DrawRecoveryHeadingsAndAxis(ChartRun& run);

struct CurvePoint {
    double time = 0;    // axis units
    double level = 0;   // GL-m
};

// A curve from the start level at X4 through the points that lie on the axis,
// ending at the first point right of X5 - 5, each point marked with a small
// circle in `colour`; then the black label, beside the last point computed or,
// when it would run past X5 - 1, beside the last point drawn. A curve without
// points carries its label at its start.
// The points come one at a time, pointAt(0) to pointAt(count - 1): a JFT
// file holds more points than the axis shows, and those past its end are
// never worked out.
void DrawRecoveryCurve(ChartRun& run, double startLevel, int count, const std::function<CurvePoint(int)>& pointAt,
                       Rgb colour, const std::string& label);

}  // namespace qz
