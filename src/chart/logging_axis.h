#pragma once
// The value axis of the logging diagram: a linear part from 0 to the break
// value B between X4 and X5, and, on the log scale, a logarithmic part from B
// to the axis maximum A between X5 and the end of the axis. Also the scale
// values of the survey made safe to draw with.
#include <array>

namespace qz {

struct LoggingDisplay;

struct LoggingAxis {
    float A = 1;               // axis maximum
    float B = 1;               // break value: end of the linear part
    double X4 = 0;             // value 0
    double X5 = 0;             // value B
    double decadeWidth = 0;    // mm per decade of the logarithmic part, 0 when it has none

    bool allLinear() const { return B >= A; }
    // Where the value v lies; values above B on an all-linear axis stay at X5.
    double Position(float v) const;
};

// A is the logging maximum, or with 0 (automatic) the data maximum rounded up
// to a whole number; B is 1 on the log scale, otherwise A. When B ≥ A the
// axis is linear throughout and its end `axisEnd` becomes X5.
LoggingAxis MakeLoggingAxis(float maximum, float dataMaximum, bool logScale, double X4, double X5, double axisEnd);

// Spacing of the lines of the linear part.
float LinearGridStep(float B);

// The logging maximum and the three depth intervals (main grid, auxiliary
// grid, depth label) as the diagram draws them: a maximum below 0 or not a
// number counts as automatic (0), and an interval of 0 or below, or not a
// number, falls back to its usual value (10, 1, 5 m); otherwise the loops of
// the diagram would never end.
struct LoggingScale {
    float maximum = 0;
    std::array<float, 3> intervals{10, 1, 5};
};
LoggingScale CorrectedLoggingScale(const LoggingDisplay& display);

// Whether the depth d lies on a step of `interval`: both are rounded to whole
// metres (halves to even) before the remainder is taken. An interval that
// rounds to 0 puts every depth on a step.
bool OnWholeMetreStep(float d, float interval);

// The step in whole metres that `interval` draws as (main grid and depth
// labels): rounded, halves to even, and at least 1 (a step of 0 is every
// metre). The logging dialog shows it so.
float DrawnWholeMetreInterval(float interval);

}  // namespace qz
