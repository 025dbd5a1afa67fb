#include "chart/header_column.h"

#include "chart/chart_run.h"
#include "chart/text_units.h"
#include "common/number_format.h"
#include "document/survey.h"
#include "settings/settings.h"

#include <algorithm>
#include <vector>

namespace qz {

namespace {

// Layers less high than this get their boundary label hanging below the line.
constexpr double kLowLayer = 3.4;
// A layer after a low one needs this much height to take its label inside.
constexpr double kLowLayerAfterLow = 6.9;

void DrawHeader(ChartRun& run) {
    const ChartLayout& l = run.layout;
    run.Line(l.X0, l.Y2 - 5, l.X6, l.Y2 - 5);
    run.Line(l.X0, l.Y1, l.X5, l.Y1);
    run.Line(l.X1, l.Y0, l.X1, l.Y1);
    run.Line(l.X2, l.Y0, l.X2, l.Y2);

    run.FitFontSize(run.survey.bvno, 12, 4, 1, 18, Fit::kNotWider);
    run.PlaceText(run.survey.bvno, CentredBetween(l.X0, l.X2), VerticallyCentredOn(l.Y2 - 2.5));
    run.SetFontPoints(10.5);
    run.PlaceText(run.settings.Column, CentredBetween(l.X0, l.X2), TopAt(l.Y2 - 9));
    run.SetFontPoints(8);
    run.PlaceText("GH=" + FormatSingle(run.survey.GLHigt, "0.00") + "m", CentredBetween(l.X0, l.X2),
                  TopAt(l.Y1 + 3));
}

// A name one character under another, evenly down the layer.
void DrawVerticalName(ChartRun& run, const std::vector<char32_t>& characters, double layerHeight,
                      double previousDepth) {
    const ChartLayout& l = run.layout;
    const double s = static_cast<double>(characters.size());
    const double pitch = layerHeight / (s + 1);
    const double points = std::min(pitch / 0.4, 10.0);
    run.SetFontPoints(points);
    for (size_t k = 1; k <= characters.size(); ++k) {
        run.PlaceText(Utf8FromCharacter(characters[k - 1]), CentredOn((l.X1 + l.X2) / 2),
                      TopAt(l.y(previousDepth) - k * pitch + 0.175 * points));
    }
}

// A name across the column, on one line or on two at a third and two thirds of the layer.
void DrawHorizontalName(ChartRun& run, const std::string& name, size_t s, double previousDepth, double depth) {
    const ChartLayout& l = run.layout;
    const Across across = CentredBetween(l.X1, l.X2);
    if (s < 5) {
        const double points = std::min(10.0 / (s + 1) / 0.35, 10.0);
        run.SetFontPoints(points);
        run.PlaceText(name, across, TopAt(l.y((previousDepth + depth) / 2) + 0.175 * points));
        return;
    }
    const bool longName = s >= 7;
    const double points = (longName ? 2.0 : 2.5) / 0.35;
    const size_t firstLine = longName ? 4 : 3;
    // Characters after the eighth have no room.
    const size_t secondLine = longName ? 4 : std::string::npos;
    run.SetFontPoints(points);
    run.PlaceText(Utf8Substring(name, 0, firstLine), across,
                  TopAt(l.y((2 * previousDepth + depth) / 3) + 0.175 * points));
    run.PlaceText(Utf8Substring(name, firstLine, secondLine), across,
                  TopAt(l.y((previousDepth + 2 * depth) / 3) + 0.175 * points));
}

void DrawStrata(ChartRun& run) {
    const ChartLayout& l = run.layout;
    Survey& survey = run.survey;
    double previousDepth = 0;
    double previousHeight = 100;   // the first layer counts as following a high one
    for (int i = 0; i < kStrataSlots && survey.strata[i].depth != 0; ++i) {
        const Stratum* entry = &survey.strata[i];
        bool last = false;
        if (survey.BVdep <= entry->depth) {
            // The stratum reaches the bottom of the hole: it is cut there and
            // nothing below is drawn.
            survey.strata[kStrataSlots] = Stratum{survey.BVdep, entry->name};
            entry = &survey.strata[kStrataSlots];
            last = true;
        }
        const double d = entry->depth;
        const double h = (d - previousDepth) * 1000.0 / l.N;
        const std::vector<char32_t> characters = Utf8Characters(entry->name);
        const size_t s = characters.size();

        run.Line(l.X0, l.y(d), l.X2, l.y(d));
        run.SetFontPoints(9);
        const bool hangs = h < kLowLayer || (previousHeight < kLowLayer && h < kLowLayerAfterLow);
        run.PlaceText(FormatSingle(entry->depth, "0.00"), From(5.5 - 1.6 * Digits(d)),
                      TopAt(hangs ? l.y(d) - 0.1 : l.y(d) + 3.3));

        if (s > 0) {
            // The layout allots a character 0.35 × p millimetres of height at p points.
            if (!IsAsciiCharacter(characters[0]) && h / s > 3.5)
                DrawVerticalName(run, characters, h, previousDepth);
            else
                DrawHorizontalName(run, entry->name, s, previousDepth, d);
        }
        previousHeight = h;
        previousDepth = d;
        if (last) break;
    }
}

}  // namespace

void DrawHeaderAndStrataColumn(ChartRun& run) {
    run.SetWidth(run.widths().WidthThin);
    run.SetColour(Rgb{});
    run.SetStyle(kSolid);
    DrawHeader(run);
    DrawStrata(run);
}

}  // namespace qz
