#include "chart/pump_test_section.h"

#include "chart/chart_run.h"
#include "chart/palette.h"
#include "chart/recovery_graphs.h"
#include "common/number_format.h"
#include "document/survey.h"
#include "settings/settings.h"
#include "fielddata/current_test.h"
#include "fielddata/pump_analysis.h"
#include "fielddata/pump_test.h"
#include "fielddata/steady_test.h"
#include "fielddata/test_file_set.h"

#include <optional>
#include <variant>
#include <vector>

namespace qz {

namespace {

constexpr double kDepthColumnWidth = 6;   // X2 to X2 + 6 holds the interval depths
constexpr double kDepthLabelRight = 5.5;  // depth labels end here, right of X2
constexpr double kStepX = 15.5;           // where the stepped top of an overlapping test turns down, right of X2
// Labels of marks closer than this (mm on paper) to the one above hang below their line.
constexpr double kCloseMarks = 3;

bool ShowsPumpingTests(ContentCase c) { return c == ContentCase::AqOnly || c == ContentCase::AqJft; }

void DrawLinesAndHeadings(ChartRun& run) {
    const ChartLayout& l = run.layout;
    const Settings& s = run.settings;
    run.SetColour(Rgb{});
    run.SetWidth(run.widths().WidthThin);
    run.SetStyle(kSolid);
    const double depthRight = l.X2 + kDepthColumnWidth;
    run.Line(l.X3, l.Y0, l.X3, l.Y2 - 5);
    run.Line(depthRight, l.Y0, depthRight, l.Y2 - 5);
    run.Line(l.X4, l.Y0, l.X4, l.Y1);
    run.Line(l.X5, l.Y0, l.X5, l.Y2);

    run.FitFontSize(s.Siken0, 10.5, 4, 0.1, l.X5 - l.X2 - 2, Fit::kNarrower);
    run.PlaceText(s.Siken0, CentredBetween(l.X2, l.X5), TopAt(l.Y2 - 0.7));

    run.SetFontPoints(9);
    const Across depthCentre = CentredOn(l.X2 + 3);
    run.PlaceText("深", depthCentre, TopAt(l.Y2 - 7));
    run.PlaceText("度", depthCentre, TopAt(l.Y2 - 11));
    run.PlaceText("(m)", depthCentre, TopAt(l.Y2 - 16));

    if (l.contentCase != ContentCase::JftOnly) {
        const Across column = CentredBetween(depthRight, l.X3);
        run.PlaceText(s.Siken1, column, VerticallyCentredOn(l.Y2 - 8));
        const std::string symbol = std::string("Q[Q']") + s.Tani1;
        run.FitFontSize(symbol, 9, 4, 0.1, l.X3 - l.X2 - 7, Fit::kNarrower);
        run.PlaceText(symbol, column, VerticallyCentredOn(l.Y2 - 11));
        run.SetFontPoints(9);
        run.PlaceText("透水係数", column, VerticallyCentredOn(l.Y2 - 15));
        run.PlaceText("k (" + KUnitName(s.kUnit) + ")", column, VerticallyCentredOn(l.Y2 - 18));
    }
    if (l.contentCase != ContentCase::CsOnly) DrawRecoveryHeadingsAndAxis(run);
}

void DrawDepthLabel(ChartRun& run, float depth, const Down& down) {
    run.PlaceText(FormatSingle(depth, "0.0"), RightAlignedAt(run.layout.X2 + kDepthLabelRight), down);
}

// The marks of a test's top, and of the previous test's bottom where that one
// has not been drawn yet: across the column above a gap, as this test's top
// when the two meet, and as a step when they overlap.
void DrawIntervalMarks(ChartRun& run, float top, float previousBottom) {
    if (top == 0) return;   // the interval starts at the ground line
    const ChartLayout& l = run.layout;
    const float t = top, p = previousBottom;
    auto close = [&l](float lower, float upper) {
        const double gap = (static_cast<double>(lower) - upper) * 1000.0 / l.N;
        return gap > 0 && gap < kCloseMarks;
    };
    run.SetColour(Rgb{});
    run.SetFontPoints(7);
    if (t >= p) {
        if (t > p && p > 0) {
            run.Line(l.X2, l.y(p), l.X3, l.y(p));
            DrawDepthLabel(run, p, JustAbove(l.y(p)));
        }
        run.Line(l.X2, l.y(t), l.X3, l.y(t));
        DrawDepthLabel(run, t, close(t, p) ? TopAt(l.y(t)) : JustAbove(l.y(t)));
        return;
    }
    run.Line(l.X2, l.y(t), l.X2 + kStepX, l.y(t));
    run.LineTo(l.X2 + kStepX, l.y(p));
    run.LineTo(l.X3, l.y(p));
    DrawDepthLabel(run, t, JustAbove(l.y(t)));
    run.Line(l.X2, l.y(p), l.X2 + kDepthColumnWidth, l.y(p));
    DrawDepthLabel(run, p, close(p, t) ? TopAt(l.y(p)) : JustAbove(l.y(p)));
}

// The discharge on the middle of the interval and the coefficient under it,
// its exponent raised after "×10".
void DrawDischargeAndCoefficient(ChartRun& run, const CurrentTest& test, double middleY) {
    const ChartLayout& l = run.layout;
    const Across column = CentredBetween(l.X2 + kDepthColumnWidth, l.X3);
    run.SetColour(Rgb{});
    run.SetFontPoints(8);
    run.PlaceText(test.QText, column, BottomAt(middleY));

    const std::string k = test.hasCoefficient() ? "k=" + test.KMantissa + "×10" : "k: －";
    // Centred as if the exponent were one more digit of the same size.
    run.surface.SetCurrentX(run.PlacedX(column, run.TextWidth(k + "0")));
    run.surface.SetCurrentY(run.PlacedY(TopAt(middleY), 0));
    run.surface.PrintContinued(k);
    if (test.hasCoefficient()) {
        run.SetFontPoints(5);
        run.surface.PrintContinued(test.KExponent);
    }
    run.SetFontPoints(10.5);
}

std::optional<CurrentTest> ReadTest(ChartRun& run, const std::filesystem::path& path, bool pumping) {
    std::variant<CurrentTest, ReadError> read =
        pumping ? run.carryOver.fieldFiles->ReadPumpTest(path, run.settings, run.levels)
                : run.carryOver.fieldFiles->ReadSteadyTest(path, run.settings);
    // A file that cannot be read is passed over; the results command names it.
    if (auto* test = std::get_if<CurrentTest>(&read)) {
        run.Warn(test->warnings);
        return std::move(*test);
    }
    return std::nullopt;
}

void DrawPumpRecovery(ChartRun& run, const CurrentTest& test) {
    // The files count minutes.
    const double u = AxisInSeconds(run) ? 60 : 1;
    const std::string label = FormatSingle(test.TopDepth, "0") + "-" + FormatSingle(test.BottomDepth, "0");
    DrawRecoveryCurve(
        run, test.PumpLevel, test.recoveryRowCount(),
        [&](int i) { return CurvePoint{test.RecTime[i + 1] * u, test.RecLevel[i + 1]}; },
        PaletteColour(run.settings.AQTcolor), label);
}

// Returns the bottom of the last test drawn, 0 when none was.
float DrawTests(ChartRun& run) {
    Survey& survey = run.survey;
    const ChartLayout& l = run.layout;
    TestList& list = run.tests;
    const bool pumping = ShowsPumpingTests(l.contentCase);
    NormaliseTestFolders(survey);
    const TestFileSet set = PumpingSetOf(survey);

    float previousBottom = 0;
    TestFileFinder finder(&run.carryOver.fieldFiles->Listings());
    for (int number = 0; number < kTestFileNumbers; ++number) {
        const auto path = finder.Find(set.FilePath(number, survey.surveyPath));
        if (!path) continue;
        std::optional<CurrentTest> read = ReadTest(run, *path, pumping);
        if (!read) continue;
        CurrentTest& test = *read;
        if (!ChartSkipReason(test, pumping, survey.BVdep).empty()) continue;

        const int c = list.Enter();
        list.pumpingTestCount = c;
        if (!pumping) {
            list.naturalLevel[c] = test.StaticLevel;
            list.finalLevel[c] = test.PumpLevel;
        }
        if (pumping) AnalysePumpTest(test, run.settings);

        DrawIntervalMarks(run, test.TopDepth, previousBottom);
        previousBottom = test.BottomDepth;
        const double middleY = l.y((static_cast<double>(test.TopDepth) + test.BottomDepth) / 2);
        DrawDischargeAndCoefficient(run, test, middleY);

        // Injection tests may be left out of the curves and leader lines.
        if (survey.Check1 != 0 && test.TestKind == 1) continue;
        list.hasLeader[c] = true;
        list.midLevel[c] = middleY;
        list.startLevel[c] = l.y(test.PumpLevel);
        if (pumping) DrawPumpRecovery(run, test);
    }
    return previousBottom;
}

// The bottom of the last test, which no following test drew.
void DrawClosingMark(ChartRun& run, float previousBottom) {
    const ChartLayout& l = run.layout;
    if (!(run.survey.BVdep >= previousBottom)) return;
    run.SetColour(Rgb{});
    run.SetWidth(run.widths().WidthThin);
    run.SetFontPoints(7);
    run.Line(l.X2, l.y(previousBottom), l.X3, l.y(previousBottom));
    DrawDepthLabel(run, previousBottom, JustAbove(l.y(previousBottom)));
}

}  // namespace

std::string KUnitName(int16_t kUnit) { return kUnit == 1 ? "ｍ/sec" : "cm/sec"; }

void DrawPumpTestSection(ChartRun& run) {
    DrawLinesAndHeadings(run);
    run.tests.Clear();
    run.levels.StartSource(kPumpTestSource);
    if (run.survey.AqtFName.empty()) return;
    DrawClosingMark(run, DrawTests(run));
}

}  // namespace qz
