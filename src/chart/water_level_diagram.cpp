/*
 * Draws the water-level diagram between X5 and X6: a title, a header column with month and day, an
 * optional legend, one 5 mm column for each drawn drilling row, the ground line Y1 and a depth
 * scale. Each column shows the casing pipe, the dotted open hole, the hole depth unless it equals
 * BVdep, and the water-level mark and value. It compares with the row drawn before it to skip
 * repeats. With Check2 nonzero, rows with YuChk 1 take no column and no before/after labels
 * appear.
 */
#include "chart/water_level_diagram.h"

#include "chart/chart_run.h"
#include "chart/palette.h"
#include "chart/water_level_legend.h"
#include "common/depth_limit.h"
#include "common/number_format.h"
#include "document/survey.h"
#include "settings/settings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qz {

namespace {

// Column n starts at X5 + 5(n + 1): n 0 starts at X5 + 5, after the header column, and n 2 at X5 +
// 15.
constexpr double kColumnWidth = 5;   // one reading

// A water-level mark: three shrinking lines under the mark text, whose
// bottom stands on the level.
void DrawLevelSymbol(ChartRun& run, double cx, double ly, Rgb colour, const std::string& mark, int lineWidth) {
    // The lines shrink from 3 to 0.6 mm and step 0.7 mm down from ly. The colour goes back to
    // black, but the width stays at lineWidth.
    run.SetWidth(lineWidth);
    run.SetStyle(kSolid);
    run.Line(cx - 1.5, ly, cx + 1.5, ly, colour);
    run.Line(cx - 0.9, ly - 0.7, cx + 0.9, ly - 0.7, colour);
    run.Line(cx - 0.3, ly - 1.4, cx + 0.3, ly - 1.4, colour);
    run.SetFontPoints(4);
    run.SetColour(colour);
    run.PlaceText(mark, CentredOn(cx), BottomAt(ly));
    run.SetColour(Rgb{});
}

// The open hole drawn dotted from the casing shoe down to the hole depth and across.
void DrawOpenHole(ChartRun& run, double x, double topY, double bottomY, double width) {
    // The left side goes down, the bottom across and the right side up. Each LineTo relies on the
    // previous line leaving the current point at its end.
    const Rgb colour = PaletteColour(run.settings.BHcolor);
    run.SetWidth(run.widths().WidthHole);
    run.SetStyle(kDotted);
    run.Line(x, topY, x, bottomY, colour);
    run.LineTo(x + width, bottomY, colour);
    run.LineTo(x + width, topY, colour);
    run.SetStyle(kSolid);
}

void DrawCasingPipe(ChartRun& run, double x, double topY, double bottomY) {
    const Rgb colour = PaletteColour(run.settings.CPcolor);
    run.SetWidth(run.widths().WidthCasing);
    run.SetStyle(kSolid);
    // The walls stand 0.2 mm outside the 4 mm hole: for x 10 they lie at 9.8 and 14.2, clear of
    // the dotted sides.
    run.Line(x - 0.2, topY, x - 0.2, bottomY, colour);
    run.Line(x + 4.2, topY, x + 4.2, bottomY, colour);
}

void DrawLegend(ChartRun& run, bool afterWorkShown) {
    const ChartLayout& l = run.layout;
    const Settings& s = run.settings;
    const auto [ax, by] = WaterLevelLegendAnchor(l, run.survey.OptHIchi);

    if (s.LegFrame == 1) {
        run.SetWidth(1);
        run.SetStyle(kSolid);
        // The frame's top is at by + 6 when the LegWL0 title is set, leaving room for the title
        // above by + 1.5, and at by + 2 otherwise.
        run.Box(ax - 3, s.LegWL0.empty() ? by + 2 : by + 6, ax + 26, by - 23, Rgb{});
    }
    // The sample hole runs from by - 14 to by - 20, under a casing from by whose flanges reach 1.8
    // mm past the walls.
    DrawOpenHole(run, ax, by - 14, by - 20, 4);
    DrawCasingPipe(run, ax, by, by - 14);
    run.SetWidth(run.widths().WidthThin);
    const Rgb casing = PaletteColour(s.CPcolor);
    run.Line(ax - 2, by, ax - 0.2, by, casing);
    run.Line(ax + 4.2, by, ax + 6, by, casing);

    const Rgb before = PaletteColour(s.WLcolor2);
    // Two entries are drawn: the before mark at by - 8 and the after mark at by - 3, each with its
    // own label.
    if (afterWorkShown) {
        DrawLevelSymbol(run, ax + 6.5, by - 8, before, s.BeforeMark, 1);
        run.SetFontPoints(8);
        run.PlaceText(s.LegWL1, From(ax + 8.5), VerticallyCentredOn(by - 8));
        DrawLevelSymbol(run, ax + 2, by - 3, PaletteColour(s.WLcolor1), s.AfterMark, 1);
        run.SetFontPoints(8);
        run.PlaceText(s.LegWL2, From(ax + 5), VerticallyCentredOn(by - 3));
    } else {
        // The single entry keeps the flanges' width.
        DrawLevelSymbol(run, ax + 2, by - 3, before, s.BeforeMark, run.widths().WidthThin);
        run.SetFontPoints(8);
        run.PlaceText(s.LegWL1, From(ax + 5), VerticallyCentredOn(by - 3));
    }
    run.SetFontPoints(8);
    run.PlaceText(s.LegCP, From(ax + 5), VerticallyCentredOn(by - 14));
    run.PlaceText(s.LegBH, From(ax + 5), VerticallyCentredOn(by - 20));
    run.SetFontPoints(10);
    run.PlaceText(s.LegWL0, CentredOn(ax + 11.5), BottomAt(by + 1.5));
    run.SetWidth(run.widths().WidthThin);
}

// Whether the before/after label of table row i is worth printing: a lone
// reading on its day, with the hole complete and no casing, goes without.
bool NeedsWorkLabel(const Survey& survey, int i) {
    const DrillingRow& row = survey.rows[i];
    // A label is needed when the hole is short of BVdep, when casing is recorded, or for the first
    // row. The neighbours are table rows i - 1 and i + 1, whether drawn or not; the i <
    // kMaxRowIndex test keeps i + 1 in range.
    if (row.Bbdep != survey.BVdep || row.Bcpdep != 0 || i == 0) return true;
    const DrillingRow& before = survey.rows[i - 1];
    if (row.Bday == before.Bday) return true;
    if (i < kMaxRowIndex && row.Bday == survey.rows[i + 1].Bday) return true;
    return row.Bcpdep != before.Bcpdep || row.Bbdep != before.Bbdep;
}

void DrawReading(ChartRun& run, int i, int n, const DrillingRow* previous, bool afterWorkShown) {
    const ChartLayout& l = run.layout;
    const Settings& s = run.settings;
    const Survey& survey = run.survey;
    const DrillingRow& row = survey.rows[i];
    const double cx = l.X5 + kColumnWidth * (n + 1);

    run.SetColour(Rgb{});
    run.SetFontPoints(9);
    // previous is set whenever n is above 0, so the n == 0 test guards its use. The month and the
    // day appear only when they differ from the last drawn column.
    if (n == 0 || row.Bmonth != previous->Bmonth)
        run.PlaceText(FormatSingle(row.Bmonth, "0"), CentredOn(cx + 2), TopAt(l.Y2 - 6));
    if (n == 0 || row.Bday != previous->Bday)
        run.PlaceText(FormatSingle(row.Bday, "0"), CentredOn(cx + 2), TopAt(l.Y2 - 10));
    if (afterWorkShown && NeedsWorkLabel(survey, i))
        run.PlaceText(row.YuChk == 1 ? s.Sagyogo : s.Sagyomae, CentredOn(cx + 2), TopAt(l.Y2 - 14));

    const double casingY = l.y(row.Bcpdep);
    const double holeY = l.y(row.Bbdep);
    if (n > 0 && row.Bcpdep == previous->Bcpdep && row.Bbdep == previous->Bbdep) {
        // The hole is unchanged: the previous column's drawing stands for it.
        run.SetWidth(run.widths().WidthThin);
        run.Line(cx, l.Y1, cx + kColumnWidth, l.Y1, Rgb{});
    } else {
        DrawOpenHole(run, cx, casingY, holeY, 4);
        if (row.Bbdep != survey.BVdep) {
            run.SetFontPoints(6);
            // When the hole ends near the base line, the depth text is lifted so that its top
            // stays 2.2 mm above Y0. x moves 1.06 mm left for each digit.
            const double top = holeY > l.Y0 + 2 ? holeY - 0.2 : l.Y0 + 2.2;
            run.PlaceText(FormatSingle(row.Bbdep, "0.0"), From(cx + 2.5 - 1.06 * Digits(row.Bbdep)), TopAt(top));
        }
        DrawCasingPipe(run, cx, l.Y1, casingY);
        run.SetWidth(run.widths().WidthThin);
        run.Line(cx + 4.2, l.Y1, cx + kColumnWidth, l.Y1, Rgb{});
    }

    // Rows with no level end after the hole. A level equal to the hole depth gets no mark, and
    // s.Suiinasi is printed at cx instead of a number.
    if (row.Bwl == kNoLevel) return;
    const double levelY = l.y(row.Bwl);
    if (row.Bwl != row.Bbdep) {
        const bool after = row.YuChk == 1;
        DrawLevelSymbol(run, cx + 2, levelY, PaletteColour(after ? s.WLcolor1 : s.WLcolor2),
                        after ? s.AfterMark : s.BeforeMark, 1);
    }
    run.SetFontPoints(6);
    run.SetColour(Rgb{});
    // A level close under the ground line has its value below the mark,
    // where the header band does not crowd it.
    const double onPaper = row.Bwl * 1000.0 / l.N;
    // Bwl 3 with N 1000 gives 3, so the text's top is at levelY - 2; Bwl 10 gives 10, and the
    // text's top goes to levelY + 3.3.
    const double top = onPaper >= 0 && onPaper < 5 ? levelY - 2 : levelY + 3.3;
    double x = cx + 1.3 - 1.06 * Digits(row.Bwl);
    std::string text;
    // A negative level prints as + and its size: -0.25 gives +0.25.
    if (row.Bwl < 0) {
        text = "+" + FormatSingle(std::fabs(row.Bwl), "0.00");
    } else if (row.Bwl == row.Bbdep) {
        text = s.Suiinasi;
        x = cx;
    } else {
        text = FormatSingle(row.Bwl, "0.00");
    }
    run.PlaceLabel(text, From(x), TopAt(top));
}

void DrawDepthScale(ChartRun& run) {
    const ChartLayout& l = run.layout;
    run.SetColour(Rgb{});
    run.SetStyle(kSolid);
    run.SetFontPoints(8);
    const int thin = run.widths().WidthThin;
    // The readers refuse depths beyond the limit, but a depth typed into the
    // window is drawn as it is: the scale never runs past the limit, so a
    // mistyped depth cannot make the drawing tick for ever.
    if (!std::isfinite(l.Dtop) || !std::isfinite(run.survey.BVdep)) return;
    // The clamp comes before the cast, which truncates toward zero: a Dtop of 2.7 starts at 2, and
    // one of -2.7 at -2.
    const int first = static_cast<int>(std::clamp<double>(l.Dtop, -kDepthLimitMetres, kDepthLimitMetres));
    const double last = std::min<double>(run.survey.BVdep, kDepthLimitMetres);
    for (int d = first; d <= last; ++d) {
        const double y = l.y(d);
        // Every fifth metre gets 2 mm ticks one pixel wider. Metre 0 gets only the right-hand tick
        // and no number; the numbers print without sign.
        if (d % 5 == 0) {
            run.SetWidth(thin + 1);
            if (d != 0) {
                run.Line(l.X5, y, l.X5 + 2, y);
                run.PlaceText(FormatNumber(std::abs(d), "0"), From(l.X6 - 1 - 1.4 * Digits(d)), TopAt(y + 3));
            }
            run.Line(l.X6, y, l.X6 - 2, y);
        } else {
            run.SetWidth(thin);
            run.Line(l.X5, y, l.X5 + 1, y);
            run.Line(l.X6, y, l.X6 - 1, y);
        }
    }
    run.SetWidth(thin);
}

}  // namespace

void DrawWaterLevelDiagram(ChartRun& run) {
    const ChartLayout& l = run.layout;
    const Survey& survey = run.survey;
    // Whatever lastRowIndex holds, the row loops stay within 0 to kMaxRowIndex.
    const int lastRow = std::clamp<int>(survey.lastRowIndex, 0, kMaxRowIndex);

    bool afterWorkShown = false;
    // Before/after labels appear only when Check2 is 0 and at least one row has YuChk 1.
    if (survey.Check2 == 0) {
        for (int i = 0; i <= lastRow; ++i) afterWorkShown = afterWorkShown || survey.rows[i].YuChk == 1;
    }

    run.SetColour(Rgb{});
    run.SetStyle(kSolid);
    run.SetFontPoints(10.5);
    run.PlaceText(run.settings.Zumei1, CentredBetween(l.X5, l.X6), TopAt(l.Y2 - 0.7));
    run.SetWidth(run.widths().WidthThin);
    run.Line(l.X5, l.Y1, l.X5 + kColumnWidth, l.Y1);
    run.SetFontPoints(9);
    run.PlaceText("月", From(l.X5 + 1), TopAt(l.Y2 - 6));
    run.PlaceText("日", From(l.X5 + 1), TopAt(l.Y2 - 10));

    if (survey.OptHIchi == 1 || survey.OptHIchi == 2) DrawLegend(run, afterWorkShown);

    int n = 0;
    const DrillingRow* previous = nullptr;
    // n counts the columns drawn; empty rows, and rows with YuChk 1 when Check2 is set, take none.
    for (int i = 0; i <= lastRow; ++i) {
        const DrillingRow& row = survey.rows[i];
        if (row.isEmpty() || (survey.Check2 != 0 && row.YuChk == 1)) continue;
        DrawReading(run, i, n, previous, afterWorkShown);
        previous = &row;
        ++n;
    }
    run.SetColour(Rgb{});
    run.SetWidth(run.widths().WidthThin);
    // The ground line resumes at the end of the last column: after 3 columns it runs from X5 + 20
    // to X6.
    run.Line(l.X5 + kColumnWidth * (n + 1), l.Y1, l.X6, l.Y1);

    DrawDepthScale(run);
    run.SetColour(Rgb{});
    run.SetStyle(kSolid);
    run.SetWidth(run.widths().WidthThin);
}

}  // namespace qz
