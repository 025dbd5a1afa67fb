/*
 * Builds the logging diagram's value axis and maps values onto it, and turns the survey's scale
 * settings into numbers the grid loops can use. MakeLoggingAxis fixes A, B and the millimetres per
 * decade once. Position then places a value linearly between X4 and X5 up to B, and by its log10
 * distance from B beyond X5.
 */
#include "chart/logging_axis.h"

#include "document/survey.h"

#include <cmath>

namespace qz {

double LoggingAxis::Position(float v) const {
    if (v <= B) return X4 + (X5 - X4) * v / B;
    return X5 + (std::log10(static_cast<double>(v)) - std::log10(static_cast<double>(B))) * decadeWidth;
}

LoggingAxis MakeLoggingAxis(float maximum, float dataMaximum, bool logScale, double X4, double X5, double axisEnd) {
    LoggingAxis axis;
    axis.A = maximum != 0 ? maximum : std::ceil(dataMaximum);
    axis.B = logScale ? 1.0f : axis.A;
    axis.X4 = X4;
    if (axis.allLinear()) {
        axis.X5 = axisEnd;
    } else {
        axis.X5 = X5;
        // With A = 100 on the log scale (B = 1), X5 = 25 and axisEnd = 45, the log part spans two
        // decades, so decadeWidth is 10 and the value 10 lands at 35.
        axis.decadeWidth = (axisEnd - X5) / std::log10(static_cast<double>(axis.A / axis.B));
    }
    return axis;
}

float LinearGridStep(float B) {
    if (B == 1) return 0.1f;
    if (B == 2 || B == 3) return 0.25f;
    if (B >= 4 && B <= 7) return 0.5f;
    if (B >= 8 && B <= 15) return 1;
    if (B >= 16 && B <= 20) return 2;
    // Break values outside the listed bands space lines a tenth of B apart, so B = 50 gives a line
    // every 5.
    return static_cast<float>(B * 0.1);
}

LoggingScale CorrectedLoggingScale(const LoggingDisplay& display) {
    LoggingScale scale;
    if (std::isfinite(display.maximum) && display.maximum > 0) scale.maximum = display.maximum;
    for (int i = 0; i < 3; ++i) {
        float interval = display.scaleIntervals[i];
        if (std::isfinite(interval) && interval > 0) scale.intervals[i] = interval;
    }
    return scale;
}

float DrawnWholeMetreInterval(float interval) {
    const double rounded = std::nearbyint(static_cast<double>(interval));
    return rounded < 1 ? 1.0f : static_cast<float>(rounded);
}

bool OnWholeMetreStep(float d, float interval) {
    // std::nearbyint rounds halves to even in the default rounding mode.
    double divisor = std::nearbyint(static_cast<double>(interval));
    if (divisor == 0) return true;
    return std::fmod(std::nearbyint(static_cast<double>(d)), divisor) == 0;
}

}  // namespace qz
