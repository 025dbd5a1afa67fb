#pragma once
// One complete drawing of the analysis chart of a survey on a surface.
#include "chart/chart_run.h"

namespace qz {

// Sets the surface up, lays the chart out and draws its sections in order.
// `redraw` is set only for a window's zoom or move redraw: the logging
// diagram then draws the data kept in `carryOver` instead of reading its file.
// Returns the final layout (X7 is the right edge of the frame).
ChartLayout DrawChart(Survey& survey, const Settings& settings, Surface& surface, const SurfaceParameters& parameters,
                      ChartCarryOver& carryOver, bool redraw = false);
// A run with nothing carried over from an earlier one.
ChartLayout DrawChart(Survey& survey, const Settings& settings, Surface& surface, const SurfaceParameters& parameters);

inline constexpr const char* kChartFontName = "ＭＳ Ｐゴシック";

}  // namespace qz
