/*
 * Draws the JFT part of the chart and the leaders of every entered test. DrawJftTests starts the
 * JFT source in the run's levels, reads each JFT file of the survey's set that can be found and
 * read, and for each one with an interval that starts within the hole it enters a test in
 * run.tests. For that test it draws the depth marks, the interval box, the coefficient and the
 * recovery curve, and records the middle and starting heights. Entries past pumpingTestCount are
 * JFT tests. DrawJftSection adds the heading only when such an entry exists. It then draws the
 * leaders of all entries, pumping ones included, and the steady-state legend when the content case
 * shows steady tests.
 */
#include "chart/jft_section.h"

#include "chart/chart_run.h"
#include "chart/palette.h"
#include "chart/pump_test_section.h"
#include "chart/recovery_graphs.h"
#include "common/number_format.h"
#include "document/survey.h"
#include "settings/settings.h"
#include "fielddata/jft_analysis.h"
#include "fielddata/jft_file.h"
#include "fielddata/level_store.h"
#include "fielddata/test_file_set.h"

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

namespace qz {

namespace {

constexpr double kJftColumnWidth = 10;    // X3 to X3 + 10 holds the JFT boxes and coefficients
// Depth ticks run from X2 to X2 + 6 mm, with their labels right-aligned 5.5 mm past X2.
constexpr double kJftDepthColumnWidth = 6;
constexpr double kJftDepthLabelRight = 5.5;

bool ShowsSteadyTests(ContentCase c) { return c == ContentCase::CsOnly || c == ContentCase::CsJft; }

// Prints the text with its top `heights` of its own heights above y.
void PlaceTopHeightsAbove(ChartRun& run, const std::string& text, const Across& across, double y, double heights) {
    run.surface.SetCurrentX(run.PlacedX(across, run.TextWidth(text)));
    // heights counts the text's own height, so 0.8 puts the text's top 0.8 text heights above y
    // and most of the text above the line.
    run.surface.SetCurrentY(run.SurfaceY(y) - heights * run.TextHeight(text));
    run.surface.Print(text);
}

void DrawDepthMark(ChartRun& run, float depth) {
    // A depth of zero marks an unset bound, so it gets no tick or label.
    if (depth == 0) return;
    const ChartLayout& l = run.layout;
    run.Line(l.X2, l.y(depth), l.X2 + kJftDepthColumnWidth, l.y(depth));
    run.PlaceText(FormatSingle(depth, "0.0"), RightAlignedAt(l.X2 + kJftDepthLabelRight), JustAbove(l.y(depth)));
}

// Setting values outside a byte are clamped, so -5 gives 0 and 300 gives 255.
uint8_t Component(int16_t value) { return static_cast<uint8_t>(std::clamp<int>(value, 0, 255)); }

// The interval box, filled unless its colour is black or white.
void DrawIntervalBox(ChartRun& run, const JftTest& test) {
    const ChartLayout& l = run.layout;
    const Settings& s = run.settings;
    const Rgb fill{Component(s.JFTKukanRed), Component(s.JFTKukanGreen), Component(s.JFTKukanBlue)};
    const bool black = fill.r == 0 && fill.g == 0 && fill.b == 0;
    const bool white = fill.r == 255 && fill.g == 255 && fill.b == 255;
    const double top = l.y(test.upperDepth), bottom = l.y(test.lowerDepth);
    if (!black && !white) run.FilledBox(l.X3, top, l.X3 + kJftColumnWidth, bottom, fill);
    run.Box(l.X3, top, l.X3 + kJftColumnWidth, bottom, Rgb{});
}

// "k=" and the mantissa above the middle, "×10" with the raised exponent below it.
void DrawCoefficient(ChartRun& run, const JftResult& result, double middleY) {
    const Across centre = CentredOn(run.layout.X3 + kJftColumnWidth / 2);
    run.SetColour(Rgb{});
    run.SetFontPoints(8);
    // An empty mantissa means no coefficient was found, and a dash stands in the middle of the
    // box.
    if (result.kMantissa.empty()) {
        run.PlaceText("k: －", centre, VerticallyCentredOn(middleY));
        return;
    }
    const std::string first = "k=" + result.kMantissa;
    const double height = run.TextHeight(first);
    PlaceTopHeightsAbove(run, first, centre, middleY, 0.8);
    // The power text starts half the width of "×100" at 8 points left of the column's centre, with
    // its top 0.1 line heights below the middle.
    run.surface.SetCurrentX(run.SurfaceX(run.layout.X3 + kJftColumnWidth / 2) - run.TextWidth("×100") / 2);
    run.surface.SetCurrentY(run.SurfaceY(middleY) + 0.1 * height);
    run.surface.PrintContinued(result.powerSign);
    run.surface.PrintContinued(result.powerBase);
    run.SetFontPoints(5);
    run.surface.PrintContinued(result.kExponent);
}

void DrawJftRecovery(ChartRun& run, const JftTest& test, float firstLevel) {
    // The instrument counts seconds; the curve runs from point 2.
    const double u = AxisInSeconds(run) ? 1 : 60;
    const std::string label = FormatSingle(test.upperDepth, "0") + "-" + FormatSingle(test.lowerDepth, "0");
    // For i from 0, the curve pairs the time of points[i + 1] with RecoveryLevel(i + 2), so a file
    // of 5 points draws 4 and an empty one draws none.
    DrawRecoveryCurve(
        run, firstLevel, std::max(0, static_cast<int>(test.points.size()) - 1),
        [&](int i) { return CurvePoint{test.points[i + 1].time / u, test.RecoveryLevel(i + 2)}; },
        PaletteColour(run.settings.JFTcolor), label);
}

// Draws the JFT tests and enters them in the test list. Returns the method
// flag of the last file read, nothing when none was.
std::optional<int16_t> DrawJftTests(ChartRun& run) {
    Survey& survey = run.survey;
    const ChartLayout& l = run.layout;
    TestList& list = run.tests;
    // The source is started before any file is read, so the levels read below are kept under the
    // JFT source.
    run.levels.StartSource(kJftSource);
    NormaliseTestFolders(survey);
    const TestFileSet set = JftSetOf(survey);
    std::optional<int16_t> methodFlag;
    // A set with no name gives no method flag, and with no test entered the heading is not drawn.
    if (!set.named()) return methodFlag;

    TestFileFinder finder(&run.carryOver.fieldFiles->Listings());
    for (int number = 0; number < kTestFileNumbers; ++number) {
        const auto path = finder.Find(set.FilePath(number, survey.surveyPath));
        if (!path) continue;
        auto read = run.carryOver.fieldFiles->ReadJftTest(*path, run.levels);
        // A file that cannot be read is passed over without a word.
        auto* shared = std::get_if<std::shared_ptr<const JftTest>>(&read);
        if (!shared) continue;
        const JftTest* test = shared->get();
        // The flag is taken before the interval checks, so a file skipped below still counts as
        // the last one read.
        methodFlag = test->methodFlag;
        if (test->upperDepth == 0 && test->lowerDepth == 0) continue;
        // An interval starting below the drilled depth is left out of the chart and the test list.
        if (test->upperDepth > survey.BVdep) continue;

        // Enter returns the index under which the leader data below is kept for DrawLeaders.
        const int c = list.Enter();
        run.SetColour(Rgb{});
        run.SetWidth(run.widths().WidthThin);
        run.SetStyle(kSolid);
        run.SetFontPoints(7);
        DrawDepthMark(run, test->upperDepth);
        DrawDepthMark(run, test->lowerDepth);
        DrawIntervalBox(run, *test);
        // The bounds are added as doubles before halving, so the middle is not rounded to a float.
        const double middleY = l.y((static_cast<double>(test->upperDepth) + test->lowerDepth) / 2);
        DrawCoefficient(run, AnalyseJftTest(*test, run.settings.kUnit), middleY);

        // A file without data points starts its curve at the gauge.
        const float firstLevel = test->points.empty() ? test->gaugeDepth : test->RecoveryLevel(1);
        // These three entries are what DrawLeaders reads; the leader runs from the box's middle to
        // the curve's first level.
        list.hasLeader[c] = true;
        list.midLevel[c] = middleY;
        list.startLevel[c] = l.y(firstLevel);
        DrawJftRecovery(run, *test, firstLevel);
    }
    return methodFlag;
}

void DrawJftHeading(ChartRun& run, int16_t methodFlag) {
    const ChartLayout& l = run.layout;
    const Settings& s = run.settings;
    const double divider = l.X3 + kJftColumnWidth;
    run.SetColour(Rgb{});
    run.SetWidth(run.widths().WidthThin);
    run.Line(divider, l.Y2 - 5, divider, l.Y0);
    const Across centre = CentredOn(l.X3 + kJftColumnWidth / 2);
    const std::pair<std::string, double> lines[] = {
        {methodFlag == 1 ? s.Siken5 : s.Siken4, l.Y2 - 10},
        {"透水係数", l.Y2 - 15},
        {"k (" + KUnitName(s.kUnit) + ")", l.Y2 - 18.5},
    };
    for (const auto& [text, y] : lines) {
        // Each heading line starts at 10 points and is fitted by FitFontSize against a 9.5 mm
        // width.
        run.FitFontSize(text, 10, 4, 0.1, 9.5, Fit::kNotWider);
        run.PlaceText(text, centre, VerticallyCentredOn(y));
    }
}

// ▽ or ▼ standing on a 1 mm tick at the level.
void DrawLevelMark(ChartRun& run, const std::string& mark, double x, double y) {
    run.SetFontPoints(4);
    PlaceTopHeightsAbove(run, mark, CentredOn(x), y, 0.8);
    run.Line(x - 0.5, y, x + 0.5, y);
}

void DrawLeaders(ChartRun& run, bool jftEntered) {
    const ChartLayout& l = run.layout;
    const TestList& list = run.tests;
    const Rgb pumpColour = PaletteColour(run.settings.AQTcolor);
    const Rgb jftColour = PaletteColour(run.settings.JFTcolor);
    const bool steady = ShowsSteadyTests(l.contentCase);
    const double left = jftEntered ? l.X3 + kJftColumnWidth : l.X3;
    // Leader columns are spaced evenly between left and X4: with 3 tests, left at 100 and X4 at
    // 140, the spacing is 10 and the columns stand at 110, 120 and 130.
    const double spacing = (l.X4 - left) / (list.testCount + 1);
    run.SetWidth(run.widths().WidthTest);
    run.SetStyle(kSolid);
    for (int i = 1; i <= list.testCount; ++i) {
        if (!list.hasLeader[i]) continue;
        const double xk = left + i * spacing;
        const double mid = list.midLevel[i], start = list.startLevel[i];
        // A JFT leader leaves from the right edge of the JFT column, goes down its own column to
        // the curve's start and on to X4.
        if (i > list.pumpingTestCount) {
            run.Line(l.X3 + kJftColumnWidth, mid, xk, mid, jftColour);
            run.LineTo(xk, start, jftColour);
            run.LineTo(l.X4, start, jftColour);
            continue;
        }
        run.SetColour(pumpColour);
        run.Line(l.X3, mid, xk, mid);
        // For steady tests the column instead runs down to the final level and the natural level,
        // each marked with its triangle.
        if (steady) {
            const double finalY = l.y(list.finalLevel[i]), naturalY = l.y(list.naturalLevel[i]);
            run.LineTo(xk, finalY);
            run.LineTo(xk, naturalY);
            DrawLevelMark(run, "▽", xk, naturalY);
            DrawLevelMark(run, "▼", xk, finalY);
        } else {
            run.LineTo(xk, start);
            run.LineTo(l.X4, start);
        }
    }
    // Colour and width are put back to black and thin for the sections drawn afterwards.
    run.SetColour(Rgb{});
    run.SetWidth(run.widths().WidthThin);
}

void DrawSteadyLegend(ChartRun& run) {
    const ChartLayout& l = run.layout;
    const Settings& s = run.settings;
    const bool jftColumn = l.contentCase == ContentCase::CsJft;
    const double width = jftColumn ? l.X4 - l.X3 - kJftColumnWidth : l.X4 - l.X3;
    const double centre = jftColumn ? l.X4 - width / 2 : (l.X3 + l.X4) / 2;
    run.SetColour(PaletteColour(s.AQTcolor));
    run.SetFontPoints(10);
    // Both legend lines start at the same x, so the wider one, measured at 10 points, is the one
    // fitted to the width less 1 mm and the one that sets the centring.
    const std::string& wider = run.TextWidth(s.LegCSTWL1) > run.TextWidth(s.LegCSTWL0) ? s.LegCSTWL1 : s.LegCSTWL0;
    run.FitFontSize(wider, 10, 1, 0.1, width - 1, Fit::kNarrower);
    const Across from = From(centre - run.TextWidth(wider) / 2 / run.M());
    if (jftColumn) {
        // With a JFT column the two lines stand above Y0, their tops 2.5 and 1.5 of their heights
        // above it.
        PlaceTopHeightsAbove(run, s.LegCSTWL0, from, l.Y0, 2.5);
        PlaceTopHeightsAbove(run, s.LegCSTWL1, from, l.Y0, 1.5);
    } else {
        run.PlaceText(s.LegCSTWL0, from, VerticallyCentredOn(l.Y1 + 10));
        run.PlaceText(s.LegCSTWL1, from, VerticallyCentredOn(l.Y1 + 5));
    }
    run.SetColour(Rgb{});
}

}  // namespace

void DrawJftSection(ChartRun& run) {
    const std::optional<int16_t> methodFlag = DrawJftTests(run);
    // JFT tests were entered only when the list grew past the pumping tests, which sets both the
    // heading and where the leaders start.
    const bool jftEntered = run.tests.testCount > run.tests.pumpingTestCount;
    if (jftEntered) DrawJftHeading(run, methodFlag.value_or(0));
    // Leaders are drawn whether or not any JFT test was entered, so the pumping tests always get
    // theirs here.
    DrawLeaders(run, jftEntered);
    if (ShowsSteadyTests(run.layout.contentCase)) DrawSteadyLegend(run);
    run.SetColour(Rgb{});
    run.SetWidth(run.widths().WidthThin);
}

}  // namespace qz
