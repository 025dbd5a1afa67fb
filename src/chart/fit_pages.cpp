/*
 * Lays fit plots out six to a page in a two-by-three grid of equal boxes between fixed margins,
 * and either draws a page or records every page as JSON lines. Both paths place plots through
 * FitPlotBoxOnPage and end each page with DrawFooter, so a drawn page and a recorded page put each
 * plot in the same box. Recording wraps each plot and each footer in its own RecordingSurface over
 * the measuring surface.
 */
#include "chart/fit_pages.h"

#include "chart/recording_surface.h"
#include "common/number_format.h"
#include "common/text_escape.h"

#include <algorithm>

namespace qz {

namespace {

constexpr double kSideMarginMm = 15;
constexpr double kTopMarginMm = 15;
constexpr double kGapMm = 8;
constexpr double kFooterMm = 12;

std::string PlotLine(const TestResultRow& row, const FitPlotScale& scale) {
    std::string line = "{\"op\":\"plot\",\"survey\":" + JsonString(row.survey) + ",\"set\":" + JsonString(row.set) +
                       ",\"number\":" + std::to_string(row.number) + ",\"status\":" + JsonString(row.status);
    // No plotting area was drawn, so no edges or edge values are given.
    if (!scale.hasArea) return line + ",\"area\":null}";
    auto n = [](double v) { return FormatDouble(v); };
    return line + ",\"area\":[" + n(scale.areaLeft) + "," + n(scale.areaTop) + "," + n(scale.areaRight) + "," +
           n(scale.areaBottom) + "],\"x\":[" + n(scale.xLeft) + "," + n(scale.xRight) + "],\"y\":[" +
           n(scale.yBottom) + "," + n(scale.yTop) + "]}";
}

// The page label "(p/n)" is centred across the page, 3 mm into the footer band.
void DrawFooter(Surface& surface, int page, int count) {
    surface.SetFontName(kFitPlotFont);
    surface.SetFontSize(8);
    surface.SetForeColor({0, 0, 0});
    const std::string text = "(" + std::to_string(page) + "/" + std::to_string(count) + ")";
    surface.SetCurrentX(kFitPageWidthMm / 2 - surface.TextWidth(text) / 2);
    surface.SetCurrentY(kFitPageHeightMm - kFooterMm + 3);
    surface.Print(text);
}

}  // namespace

int FitPageCount(size_t plots) {
    // Rounds up and never gives fewer than one page: 0 plots give 1 page, 7 plots give (7 + 5) / 6
    // = 2.
    return std::max(1, static_cast<int>((plots + kFitPlotsPerPage - 1) / kFitPlotsPerPage));
}

FitPlotBox FitPlotBoxOnPage(int index) {
    // Width (210 − 30 − 8) / 2 = 86 mm and height (297 − 15 − 12 − 16) / 3 ≈ 84.67 mm; index 3 is
    // column 1, row 1, at left 15 + 94 = 109 and top 15 + 92.67 ≈ 107.67.
    const double width = (kFitPageWidthMm - 2 * kSideMarginMm - kGapMm * (kFitPlotColumns - 1)) / kFitPlotColumns;
    const double height =
        (kFitPageHeightMm - kTopMarginMm - kFooterMm - kGapMm * (kFitPlotRowsPerPage - 1)) / kFitPlotRowsPerPage;
    const int column = index % kFitPlotColumns, row = index / kFitPlotColumns;
    return {kSideMarginMm + column * (width + kGapMm), kTopMarginMm + row * (height + kGapMm), width, height};
}

void DrawFitPage(Surface& surface, const std::vector<TestResultRow>& rows, int page, int kUnit) {
    // Origin at the paper's corner so the box millimetres are surface units at magnification 1.
    surface.SetScale(0, 0);
    const size_t first = static_cast<size_t>(page - 1) * kFitPlotsPerPage;
    // A page past the last draws only its footer; drawn pages thin the hollow markers that lie too
    // close together.
    for (size_t i = first; i < rows.size() && i < first + kFitPlotsPerPage; ++i)
        DrawFitPlot(surface, 1, FitPlotBoxOnPage(static_cast<int>(i - first)), rows[i], kUnit,
                    FitMarkers::kDistinguishable);
    DrawFooter(surface, page, FitPageCount(rows.size()));
    surface.Flush();
}

std::string FitPagesJsonLines(const std::vector<TestResultRow>& rows, int kUnit, Surface& measuring) {
    std::string lines;
    const int count = FitPageCount(rows.size());
    for (int page = 1; page <= count; ++page) {
        lines += "{\"op\":\"page\",\"page\":" + std::to_string(page) + ",\"count\":" + std::to_string(count) + "}\n";
        measuring.SetScale(0, 0);
        const size_t first = static_cast<size_t>(page - 1) * kFitPlotsPerPage;
        for (size_t i = first; i < rows.size() && i < first + kFitPlotsPerPage; ++i) {
            // A recorder of its own for each plot, so its JSON lines hold just that plot's
            // operations and follow its plot line.
            RecordingSurface recorder(measuring, 1, VerticalAxis::kDownwards);
            const FitPlotScale scale =
                DrawFitPlot(recorder, 1, FitPlotBoxOnPage(static_cast<int>(i - first)), rows[i], kUnit);
            lines += PlotLine(rows[i], scale) + "\n" + recorder.JsonLines();
        }
        RecordingSurface footer(measuring, 1, VerticalAxis::kDownwards);
        DrawFooter(footer, page, count);
        lines += footer.JsonLines();
    }
    return lines;
}

}  // namespace qz
