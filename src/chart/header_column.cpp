#include "chart/header_column.h"

#include "chart/chart_run.h"
#include "chart/label_board.h"
#include "chart/text_units.h"
#include "common/number_format.h"
#include "document/survey.h"
#include "settings/settings.h"

#include <algorithm>
#include <cmath>
#include <string>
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

// A name that does not fit its layer is drawn smaller down to this size...
constexpr double kSmallestNamePoints = 4;
constexpr double kNameStepPoints = 0.5;
// ...keeping this much room from the layer's boundaries.
constexpr double kNameClearanceMm = 0.15;
// Beside the column, a name stands at most this large and this far left of
// the column's edge; its leader ends this far inside the column, short of
// the boundary depths.
constexpr double kBesideNamePoints = 7;
constexpr double kBesideGapMm = 2;
constexpr double kNameLeaderGapMm = 0.5;
constexpr double kNameLeaderReachMm = 1.5;

// The lines of a name across the column, as the rule places them: the
// text of each line and the depth its line is centred on.
struct NameLines {
    std::vector<std::string> texts;
    std::vector<double> depths;
    double points = 10;
};

NameLines LinesOfName(const std::string& name, size_t s, double previousDepth, double depth) {
    NameLines lines;
    if (s < 5) {
        lines.points = std::min(10.0 / (s + 1) / 0.35, 10.0);
        lines.texts = {name};
        lines.depths = {(previousDepth + depth) / 2};
        return lines;
    }
    const bool longName = s >= 7;
    lines.points = (longName ? 2.0 : 2.5) / 0.35;
    const size_t firstLine = longName ? 4 : 3;
    // Characters after the eighth have no room.
    const size_t secondLine = longName ? 4 : std::string::npos;
    lines.texts = {Utf8Substring(name, 0, firstLine), Utf8Substring(name, firstLine, secondLine)};
    lines.depths = {(2 * previousDepth + depth) / 3, (previousDepth + 2 * depth) / 3};
    return lines;
}

// The box of a text of the current size whose top is at `top` (chart
// millimetres, y upwards). The whole box counts: the letters of a name
// (kanji above all) fill it nearly from top to bottom.
InkBox BoxAt(ChartRun& run, const std::string& text, double top) {
    return {0, run.TextWidth(text) / run.M(), top - run.TextHeight(text) / run.M(), top};
}

bool WithinLayer(const InkBox& box, double layerTop, double layerBottom) {
    return box.top <= layerTop - kNameClearanceMm && box.bottom >= layerBottom + kNameClearanceMm;
}

// Whether the boxes of the lines at the rule's places keep inside the layer.
bool RuleFits(ChartRun& run, const NameLines& lines, double layerTop, double layerBottom) {
    const ChartLayout& l = run.layout;
    run.SetFontPoints(lines.points);
    for (size_t i = 0; i < lines.texts.size(); ++i)
        if (!WithinLayer(BoxAt(run, lines.texts[i], l.y(lines.depths[i]) + 0.175 * lines.points), layerTop,
                         layerBottom))
            return false;
    return true;
}

// The tops of the lines stacked one under the other, their boxes together
// centred on the middle of the layer, at the current size.
std::vector<double> StackedTops(ChartRun& run, const NameLines& lines, double middle) {
    double height = 0;
    for (const std::string& text : lines.texts) height += BoxAt(run, text, 0).height();
    std::vector<double> tops;
    double top = middle + height / 2;
    for (const std::string& text : lines.texts) {
        tops.push_back(top);
        top -= BoxAt(run, text, 0).height();
    }
    return tops;
}

// A name too large for its layer even at the smallest size, beside the
// column to the left, with a leader into the layer. It gives way to other
// names put beside the column as labels do.
void DrawNameBeside(ChartRun& run, const NameLines& lines, double layerMiddle) {
    const ChartLayout& l = run.layout;
    std::string text;
    for (const std::string& line : lines.texts) text += line;
    run.SetFontPoints(std::min(lines.points, kBesideNamePoints));
    const double width = run.TextWidth(text), height = run.TextHeight(text);
    const double x = run.PlacedX(RightAlignedAt(l.X0 - kBesideGapMm), width);
    const double y = run.PlacedY(VerticallyCentredOn(l.y(layerMiddle)), height);
    const InkBox ink = InkOfText(x / run.M(), -y / run.M(), width / run.M(), height / run.M());
    const double shift = run.labels.ClearingShift(ink);
    run.surface.SetCurrentX(x);
    run.surface.SetCurrentY(y - shift * run.M());
    run.surface.Print(text);
    run.labels.AddLabel({ink.left, ink.right, ink.bottom + shift, ink.top + shift});
    run.Line(ink.right + kNameLeaderGapMm, (ink.bottom + ink.top) / 2 + shift, l.X0 + kNameLeaderReachMm,
             l.y(layerMiddle));
}

// A name across the column, on one line or on two at a third and two thirds
// of the layer. A name whose letters would reach over the layer's
// boundaries is drawn smaller, its lines stacked about the layer's middle,
// and beside the column when even the smallest size does not fit.
void DrawHorizontalName(ChartRun& run, const std::string& name, size_t s, double previousDepth, double depth) {
    const ChartLayout& l = run.layout;
    const Across across = CentredBetween(l.X1, l.X2);
    const NameLines lines = LinesOfName(name, s, previousDepth, depth);
    const double layerTop = l.y(previousDepth), layerBottom = l.y(depth);
    if (RuleFits(run, lines, layerTop, layerBottom)) {
        for (size_t i = 0; i < lines.texts.size(); ++i)
            run.PlaceText(lines.texts[i], across, TopAt(l.y(lines.depths[i]) + 0.175 * lines.points));
        return;
    }
    const double middle = (layerTop + layerBottom) / 2;
    const int steps = static_cast<int>(std::floor((lines.points - kSmallestNamePoints) / kNameStepPoints));
    for (int k = 1; k <= steps + 1; ++k) {
        const double points = k > steps ? kSmallestNamePoints : lines.points - k * kNameStepPoints;
        run.SetFontPoints(points);
        const std::vector<double> tops = StackedTops(run, lines, middle);
        bool fits = true;
        for (size_t i = 0; i < lines.texts.size() && fits; ++i)
            fits = WithinLayer(BoxAt(run, lines.texts[i], tops[i]), layerTop, layerBottom);
        if (!fits) continue;
        for (size_t i = 0; i < lines.texts.size(); ++i) run.PlaceText(lines.texts[i], across, TopAt(tops[i]));
        return;
    }
    DrawNameBeside(run, lines, (previousDepth + depth) / 2);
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
            if (!IsAsciiCharacter(characters[0]) && h / s > 3.5) {
                DrawVerticalName(run, characters, h, previousDepth);
            } else {
                DrawHorizontalName(run, entry->name, s, previousDepth, d);
                if (s > 8)
                    run.WarnNotDrawn("the name of stratum " + std::to_string(i + 1),
                                     static_cast<float>(previousDepth), entry->depth, Utf8Substring(entry->name, 8));
            }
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
