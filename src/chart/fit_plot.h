#pragma once
// The fit plot of one test: its readings in the units of its analysis, the
// fitted readings filled, the fitted line across the fitted window and a line
// of text with the coefficient, r² and the fitted rows, so that a reviewer
// sees at a glance whether the coefficient is sound. Pumping and injection
// tests plot the residual drawdown (cm) against log10 of the time abscissa,
// JFT tests log10 of the head difference against time, steady-state tests
// their water levels against time with the inputs of the formula (no line).
//
// The plot is laid out in millimetres, x to the right and y downwards from
// the surface's origin; like the chart, it hands the surface millimetres
// times the magnification M and sets font sizes as points times M.
#include "chart/surface.h"
#include "fielddata/test_results.h"

#include <string>
#include <vector>

namespace qz {

struct FitPlotBox {
    double left = 0, top = 0;        // mm
    double width = 90, height = 80;  // mm
};

// Where the data went: the plotting area (mm, y downwards) and the values at
// its edges, so that a reader maps a drawn point back to plot units.
struct FitPlotScale {
    double areaLeft = 0, areaTop = 0, areaRight = 0, areaBottom = 0;
    double xLeft = 0, xRight = 1;    // x at the left and right edge
    double yBottom = 0, yTop = 1;    // y at the bottom and top edge
    bool hasArea = false;            // false: the test has nothing to plot
};

inline constexpr Rgb kFitLineColour{255, 0, 0};
inline constexpr Rgb kFittedReadingColour{0, 0, 160};
inline constexpr Rgb kFitBoundColour{255, 96, 96};   // the lines of the slope's 95 % bounds
inline constexpr Rgb kFitCheckColour{200, 0, 0};
inline constexpr const char* kFitPlotFont = "ＭＳ Ｐゴシック";

// The heading of a plot: survey, set, number and interval, "KB-1 揚水 00  3.00–5.00 m".
std::string FitPlotTitle(const TestResultRow& row);
// The lines under the plot: "k = 2.29×10⁻³ cm/sec (95 %: 1.9–2.8×10⁻³), r² = 0.995,
// 行 6–9" (JFT: 点 6–9), or why there is no coefficient. `kUnit` is the
// k-Unit setting. A line too long for the plot's width wraps.
std::vector<std::string> FitPlotCaption(const TestResultRow& row, int kUnit);
// The checks the coefficient fails, drawn in red under the caption.
std::vector<std::string> FitPlotChecks(const TestResultRow& row);

// Which readings get a marker: every one (a record of the drawing, a
// window), or on paper and in images only those that can be told apart: a
// hollow marker within a quarter of its radius of a hollow marker already
// drawn in the plot looks the same drawn or not. Filled markers (fitted
// readings) are always drawn.
enum class FitMarkers { kEveryReading, kDistinguishable };

FitPlotScale DrawFitPlot(Surface& surface, double magnification, const FitPlotBox& box, const TestResultRow& row,
                         int kUnit, FitMarkers markers = FitMarkers::kEveryReading);

}  // namespace qz
