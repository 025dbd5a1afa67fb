#pragma once
// Fit plots for a report's appendix: six to an A4 portrait page, in two
// columns of three, in the order of the results listing. Pages are laid out
// in millimetres from the paper's top-left corner at magnification 1.
#include "chart/fit_plot.h"

#include <string>
#include <vector>

namespace qz {

inline constexpr int kFitPlotColumns = 2;
inline constexpr int kFitPlotRowsPerPage = 3;
inline constexpr int kFitPlotsPerPage = kFitPlotColumns * kFitPlotRowsPerPage;
inline constexpr double kFitPageWidthMm = 210;
inline constexpr double kFitPageHeightMm = 297;

int FitPageCount(size_t plots);

// The box of plot `index` (0-based within its page).
FitPlotBox FitPlotBoxOnPage(int index);

// Draws page `page` (from 1) of the plots of `rows`.
void DrawFitPage(Surface& surface, const std::vector<TestResultRow>& rows, int page, int kUnit);

// Every page as recorded drawing operations (docs/chart-jsonl.md), in page
// millimetres with y downwards: each page opened by
// {"op":"page","page":p,"count":n}, each plot by a line that names its test
// and gives its plotting area and the values at the area's edges:
// {"op":"plot","survey":..,"set":..,"number":..,"status":..,"area":[left,top,right,bottom],
//  "x":[at left,at right],"y":[at bottom,at top]} ("area" null when nothing is plotted).
// `measuring` only gives the text extents.
std::string FitPagesJsonLines(const std::vector<TestResultRow>& rows, int kUnit, Surface& measuring);

}  // namespace qz
