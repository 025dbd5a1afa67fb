/*
 * Draws each logging run's curve and the legend that names the plotted runs, both taking pen,
 * colour and mark from the curve-look helpers so the chart matches the settings sample.
 * DrawLoggingLegend counts its entries first, because a lower legend must start high enough for
 * all of them to fit. DrawLoggingCurves joins consecutive depths with lines, then prints the marks
 * over them. After each run both set black text and a fixed font size again, since the marks
 * change colour and size.
 */
#include "chart/logging_curves.h"

#include "chart/chart_run.h"
#include "chart/logging_axis.h"
#include "chart/logging_curve_look.h"
#include "document/survey.h"
#include "fielddata/logging_data.h"
#include "fielddata/logging_values.h"

namespace qz {

namespace {

void SetCurvePen(ChartRun& run, const LoggingCurveRow& curve) {
    run.SetWidth(CurveWidth(curve));
    run.SetStyle(CurveStyle(curve));
}

// The mark is a character printed at the mark size, centred on the point.
void DrawMark(ChartRun& run, const LoggingCurveRow& curve, double x, double y) {
    if (!HasMark(curve)) return;
    run.SetFontPoints(curve.markSize);
    run.SetColour(CurveColour(curve));
    run.PlaceText(curve.mark, CentredOn(x), VerticallyCentredOn(y));
}

bool InLegend(const LoggingData& data, const LoggingCurveRow& curve, int r) {
    return data.hasRun(r) && curve.plot == 1;
}

}  // namespace

void DrawLoggingLegend(ChartRun& run, const LoggingData& data) {
    const LoggingDisplay& display = run.survey.logging;
    if (display.legendPosition == 4) return;
    const ChartLayout& l = run.layout;
    int count = 0;
    for (int r = 0; r < kLoggingRuns; ++r) count += InLegend(data, display.curves[r], r) ? 1 : 0;

    const bool left = display.legendPosition == 0 || display.legendPosition == 2;
    const bool lower = display.legendPosition == 2 || display.legendPosition == 3;
    const double xa = left ? l.X4 + 2 : l.X6 - 25;
    // A lower legend rises 3 mm per entry: with 4 entries ya is Y0 + 14.5, so the fourth entry's
    // top sits at Y0 + 5.5.
    const double ya = lower ? l.Y0 + 2.5 + 3 * count : l.Y1 - 2.5;

    run.SetFontPoints(7);
    run.SetColour(Rgb{});
    int k = 0;
    for (int r = 0; r < kLoggingRuns; ++r) {
        const LoggingCurveRow& curve = display.curves[r];
        if (!InLegend(data, curve, r)) continue;
        const double yk = ya - 3 * k++;
        run.PlaceText(data.runLabel[r], From(xa), TopAt(yk));
        SetCurvePen(run, curve);
        // The sample line runs 10 to 20 mm right of the label's start, 1 mm below its top, with
        // the mark centred at 15 mm.
        run.Line(xa + 10, yk - 1, xa + 20, yk - 1, CurveColour(curve));
        DrawMark(run, curve, xa + 15, yk - 1);
        run.SetColour(Rgb{});
        run.SetFontPoints(7);
    }
}

void DrawLoggingCurves(ChartRun& run, const LoggingData& data, const LoggingPlot& plot, const LoggingAxis& axis) {
    const LoggingDisplay& display = run.survey.logging;
    const int last = data.lastDepthIndex();
    // Run 1 measured nothing at a point: every curve breaks there.
    auto measured = [&data](int j) { return data.value[j][1] != 0; };
    for (int r = 0; r < kLoggingRuns; ++r) {
        const LoggingCurveRow& curve = display.curves[r];
        if (!data.hasRun(r) || curve.plot == 0) continue;
        const Rgb colour = CurveColour(curve);
        auto x = [&](int j) { return axis.Position(plot.plotted[j][r]); };
        auto y = [&](int j) { return run.y(data.depth[j]); };
        SetCurvePen(run, curve);
        run.SetColour(colour);
        for (int j = 1; j <= last; ++j)
            if (measured(j - 1) && measured(j)) run.Line(x(j - 1), y(j - 1), x(j), y(j), colour);
        for (int j = 0; j <= last; ++j)
            if (measured(j)) DrawMark(run, curve, x(j), y(j));
        run.SetColour(Rgb{});
        run.SetFontPoints(10.5);
    }
}

}  // namespace qz
