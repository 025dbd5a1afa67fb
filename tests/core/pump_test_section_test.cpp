/*
 * Checks what the pumping test section of a recorded chart draws. Each test writes AQT or CST
 * fixture files into a fresh TempFolder and builds a Survey from them with SurveyWithTests. It
 * then records the chart with RecordChart and looks for lines and texts among the recorded
 * operations. Positions come from the chart layout: the column edges X2 to X5, the rows Y0 to Y2,
 * and l.y for a depth in metres. DepthLabels and JustAboveTop give the depth labels and where each
 * should sit. ChartOfIntervals turns a list of intervals into a chart at a chosen scale.
 */
#include "chart/palette.h"
#include "chart_test_support.h"
#include "test_file_fixtures.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

using test::AqtFixture;
using test::EmOf;
using test::RecordChart;
using test::TempFolder;

// Top of a 7 pt depth label placed just above a line at y, and hanging below it.
double JustAboveTop(double y, double points = 7) { return y + 1.1 * EmOf(points); }

// The depth labels of the interval column with the tops they were printed at.
std::vector<std::pair<std::string, double>> DepthLabels(const test::RecordedChart& chart) {
    std::vector<std::pair<std::string, double>> labels;
    // Only 7 pt texts starting left of X2 + 6 are kept, in the order recorded. The 8 pt discharge
    // and coefficient texts further right are left out.
    for (const RecordedOp& op : chart.ops)
        if (op.kind == RecordedOp::kText && op.size == 7 && op.x1 < chart.layout.X2 + 6) labels.push_back({op.text, op.y1});
    return labels;
}

struct Interval { float top, bottom; };

test::RecordedChart ChartOfIntervals(const TempFolder& folder, const std::vector<Interval>& intervals, int16_t scale) {
    // One AQT file per interval, named P00.AQT, P01.AQT and so on in list order. Every other
    // fixture value keeps its default, so only the interval differs.
    for (size_t i = 0; i < intervals.size(); ++i) {
        AqtFixture fixture;
        fixture.top = intervals[i].top;
        fixture.bottom = intervals[i].bottom;
        test::WriteTest(folder, "P0" + std::to_string(i) + ".AQT", test::Aqt002(fixture));
    }
    Survey survey = test::SurveyWithTests(folder, "AQT", true, false);
    // The scale is set before recording, so l.y spaces depths by it: one metre is 5 mm at 1/200
    // and 2 mm at 1/500.
    survey.scaleDenominator = scale;
    survey.scaleText = "1/" + std::to_string(scale);
    return RecordChart(survey, Settings{});
}

TEST(PumpTestSection, IntervalMarksDrawEachBoundaryOnceInEveryArrangement) {
    struct Case {
        const char* name;
        std::vector<Interval> intervals;
        int16_t scale;
        std::vector<float> across;                          // lines X2 to X3
        std::vector<std::pair<std::string, bool>> labels;   // in order drawn; true: hangs below its line
    };
    // Each depth in across must carry exactly one line from X2 to X3, so a boundary shared by two
    // tests, such as 12 m in "adjacent", is drawn once. labels gives each depth label's text in
    // the order drawn and whether its top sits on its line or 1.1 em above it.
    const Case cases[] = {
        {"adjacent", {{10, 12}, {12, 14}}, 200, {10, 12, 14}, {{"10.0", false}, {"12.0", false}, {"14.0", false}}},
        {"gap", {{10, 12}, {14, 16}}, 200, {10, 12, 14, 16},
         {{"10.0", false}, {"12.0", false}, {"14.0", false}, {"16.0", false}}},
        // 1 m is 2 mm at 1/500: a top that close below the bottom above hangs below its line.
        {"close gap at 1/500", {{1, 3}, {4, 6}}, 500, {1, 3, 4, 6},
         {{"1.0", true}, {"3.0", false}, {"4.0", true}, {"6.0", false}}},
        {"wide gap at 1/500", {{10, 12}, {14, 16}}, 500, {10, 12, 14, 16},
         {{"10.0", false}, {"12.0", false}, {"14.0", false}, {"16.0", false}}},
        // The interval starting at the ground gets no top mark.
        {"from the ground", {{0, 5}}, 200, {5}, {{"5.0", false}}},
        // No file present: the closing line at the ground line.
        {"no test", {}, 200, {0}, {{"0.0", false}}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        auto chart = ChartOfIntervals(folder, c.intervals, c.scale);
        const ChartLayout& l = chart.layout;
        for (float d : c.across) EXPECT_EQ(chart.LinesBetween(l.X2, l.y(d), l.X3, l.y(d)).size(), 1u) << c.name << " " << d;
        auto labels = DepthLabels(chart);
        ASSERT_EQ(labels.size(), c.labels.size()) << c.name;
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i].first, c.labels[i].first) << c.name;
            // The expected y comes from the label's own text, so "10.0" is checked against
            // l.y(10).
            const double y = l.y(std::stod(c.labels[i].first));
            EXPECT_NEAR(labels[i].second, c.labels[i].second ? y : JustAboveTop(y), 1e-9) << c.name << " " << labels[i].first;
        }
    }
}

TEST(PumpTestSection, OverlappingTestDrawsItsTopAsAStep) {
    struct Case { int16_t scale; Interval second; bool bottomLabelHangs; };
    // At 1/500 an overlap of 1 m is 2 mm: the bottom label above the step hangs below its line.
    const Case cases[] = {{200, {12, 16}, false}, {500, {13, 16}, true}};
    for (const Case& c : cases) {
        TempFolder folder;
        auto chart = ChartOfIntervals(folder, {{10, 14}, c.second}, c.scale);
        const ChartLayout& l = chart.layout;
        // t is the second test's top and p the first test's bottom at 14 m. The step runs across
        // at t to X2 + 15.5, down to p, and on to X3 at p. From X2 only a tick to X2 + 6 marks p.
        const double t = l.y(c.second.top), p = l.y(14), stepX = l.X2 + 15.5;
        EXPECT_EQ(chart.LinesBetween(l.X2, t, stepX, t).size(), 1u);
        EXPECT_EQ(chart.LinesBetween(stepX, t, stepX, p).size(), 1u);
        EXPECT_EQ(chart.LinesBetween(stepX, p, l.X3, p).size(), 1u);
        EXPECT_EQ(chart.LinesBetween(l.X2, p, l.X2 + 6, p).size(), 1u);
        // No single line spans X2 to X3 at p, so the first test's bottom is not drawn through the
        // overlapping test.
        EXPECT_TRUE(chart.LinesBetween(l.X2, p, l.X3, p).empty());
        auto labels = DepthLabels(chart);
        ASSERT_EQ(labels.size(), 4u);
        // labels[1] is the second test's top and labels[2] the first test's bottom.
        EXPECT_NEAR(labels[1].second, JustAboveTop(t), 1e-9);
        EXPECT_EQ(labels[2].first, "14.0");
        EXPECT_NEAR(labels[2].second, c.bottomLabelHangs ? p : JustAboveTop(p), 1e-9);
    }
}

TEST(PumpTestSection, DischargeAndCoefficientWithTheExponentRaisedAfterTimesTen) {
    TempFolder folder;
    AqtFixture fitted;   // the window of 2 points gives a coefficient
    fitted.window = 2;
    fitted.recovery = {{1, 5}, {10, 3}};
    AqtFixture unfitted;
    unfitted.top = 14;
    unfitted.bottom = 16;
    test::WriteTest(folder, "P00.AQT", test::Aqt002(fitted));
    test::WriteTest(folder, "P01.AQT", test::Aqt002(unfitted));
    Survey survey = test::SurveyWithTests(folder, "AQT", true, false);
    auto chart = RecordChart(survey, Settings{});
    const ChartLayout& l = chart.layout;
    const double columnCentre = (l.X2 + 6 + l.X3) / 2;

    // Pumped 100 l in 10 minutes.
    auto q = chart.Texts("Q= 10.00");
    ASSERT_EQ(q.size(), 2u);
    EXPECT_NEAR(q[0].y1, l.y(11) + EmOf(8), 1e-9);
    // "Q= 10.00" is eight characters of half an em each. It is centred on the column, one 8 pt em
    // above the middle of the 10 to 12 m interval.
    EXPECT_NEAR(q[0].x1, columnCentre - 8 * 0.5 * EmOf(8) / 2, 1e-9);

    const RecordedOp* k = nullptr;
    // This takes the last text starting "k=" that has an operation after it. That next operation
    // is read as the raised exponent, so i + 1 must stay inside ops.
    for (size_t i = 0; i + 1 < chart.ops.size(); ++i)
        if (chart.ops[i].text.rfind("k=", 0) == 0) k = &chart.ops[i];
    ASSERT_NE(k, nullptr);
    const RecordedOp& exponent = *(k + 1);
    FixedMetricsSurface metrics;
    metrics.SetFontSize(8);
    // The k text is centred as though one 8 pt "0" followed it, not on its own width.
    EXPECT_NEAR(k->x1, columnCentre - metrics.TextWidth(k->text + "0") / 2, 1e-9);
    EXPECT_NEAR(k->y1, l.y(11), 1e-9);
    EXPECT_EQ(k->text.substr(k->text.size() - std::string("×10").size()), "×10");
    // The exponent is 5 pt and negative here. It starts where the k text ends and shares its y.
    EXPECT_EQ(exponent.size, 5);
    EXPECT_EQ(exponent.text.front(), '-');
    EXPECT_NEAR(exponent.x1, k->x1 + metrics.TextWidth(k->text), 1e-9);
    EXPECT_NEAR(exponent.y1, k->y1, 1e-9);

    // The unfitted 14 to 16 m test shows "k: －" at its middle, 15 m, centred with the same extra
    // "0".
    auto none = chart.Texts("k: －");
    ASSERT_EQ(none.size(), 1u);
    EXPECT_NEAR(none[0].x1, columnCentre - metrics.TextWidth("k: －0") / 2, 1e-9);
    EXPECT_NEAR(none[0].y1, l.y(15), 1e-9);
}

TEST(PumpTestSection, Check1KeepsAnInjectionTestsTextsButDropsItsCurveAndLeader) {
    // Each run has one injection test (kind 1), with Check1 at 0 and then 1. The discharge text,
    // "k: －" and the top line stay either way. The interval text "10-12" and the leader from X3 at
    // 11 m are drawn only at 0.
    for (int16_t check1 : {0, 1}) {
        TempFolder folder;
        AqtFixture injection;
        injection.kind = 1;
        injection.recovery = {{30, 5}};
        test::WriteTest(folder, "P00.AQT", test::Aqt002(injection));
        Survey survey = test::SurveyWithTests(folder, "AQT", true, false);
        survey.Check1 = check1;
        auto chart = RecordChart(survey, Settings{});
        const ChartLayout& l = chart.layout;
        EXPECT_TRUE(chart.HasText("Q'= 10.00"));
        EXPECT_TRUE(chart.HasText("k: －"));
        EXPECT_EQ(chart.LinesBetween(l.X2, l.y(10), l.X3, l.y(10)).size(), 1u);
        const bool drawn = check1 == 0;
        EXPECT_EQ(chart.HasText("10-12"), drawn);
        EXPECT_EQ(chart.LinesBetween(l.X3, l.y(11), (l.X3 + l.X4) / 2, l.y(11)).size(), drawn ? 1u : 0u);
    }
}

TEST(PumpTestSection, SkipsUnreadableFilesAndPumpingTestsBelowTheDrilledDepth) {
    TempFolder folder;
    AqtFixture deep;
    deep.top = 21;
    deep.bottom = 23;
    AqtFixture kept;
    kept.top = 4;
    kept.bottom = 6;
    // P00 is cut short and P01 lies below the 20 m drilled depth. Both are skipped, so P05 is the
    // only test drawn.
    test::WriteTest(folder, "P00.AQT", "\"AQT002\"\r\n\"t\",\"B\",2");   // cut short
    test::WriteTest(folder, "P01.AQT", test::Aqt002(deep));
    test::WriteTest(folder, "P05.AQT", test::Aqt002(kept));
    Survey survey = test::SurveyWithTests(folder, "AQT", true, false);
    auto chart = RecordChart(survey, Settings{});
    const ChartLayout& l = chart.layout;
    EXPECT_TRUE(chart.HasText("4-6"));
    EXPECT_FALSE(chart.HasText("21-23"));
    EXPECT_FALSE(chart.HasText("21.0"));
    // The one test drawn takes the only leader, in the middle of the column.
    EXPECT_EQ(chart.LinesBetween(l.X3, l.y(5), (l.X3 + l.X4) / 2, l.y(5)).size(), 1u);
}

TEST(PumpTestSection, TestWhoseMiddleLiesOnTheBaseLineKeepsItsLeader) {
    TempFolder folder;
    AqtFixture fixture;
    fixture.top = 18;
    fixture.bottom = 22;   // the middle is the drilled depth, 20 m: level 0
    test::WriteTest(folder, "P00.AQT", test::Aqt002(fixture));
    Survey survey = test::SurveyWithTests(folder, "AQT", true, false);
    auto chart = RecordChart(survey, Settings{});
    const ChartLayout& l = chart.layout;
    // xk is halfway between X3 and X4. The leader runs along Y0 to xk, then along xk between Y0
    // and l.y(6).
    const double xk = (l.X3 + l.X4) / 2;
    EXPECT_EQ(chart.LinesBetween(l.X3, l.Y0, xk, l.Y0).size(), 1u);
    EXPECT_EQ(chart.LinesBetween(xk, l.Y0, xk, l.y(6)).size(), 1u);
}

TEST(PumpTestSection, SteadyStateTestBelowTheDrilledDepthIsStillDrawn) {
    TempFolder folder;
    test::WriteTest(folder, "P00.CST", test::Cst002(21, 23, 3, 5));
    Survey survey = test::SurveyWithTests(folder, "CST", true, false);
    auto chart = RecordChart(survey, Settings{});
    const ChartLayout& l = chart.layout;
    // Unlike the AQT test skipped above, a CST test below the drilled depth still gets its top
    // line and label.
    EXPECT_EQ(chart.LinesBetween(l.X2, l.y(21), l.X3, l.y(21)).size(), 1u);
    EXPECT_TRUE(chart.HasText("21.0"));
    EXPECT_FALSE(chart.HasText("23.0"));   // below the drilled depth: no closing line
}

TEST(PumpTestSection, HeadingsFollowTheContentCase) {
    struct Case { const char* ext; bool pumpSet, jftSet; bool dischargeHeading, recoveryHeading; };
    const Case cases[] = {
        {"AQT", true, false, true, true},
        {"CST", true, false, true, false},
        {"AQT", false, true, false, true},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        Survey survey = test::SurveyWithTests(folder, c.ext, c.pumpSet, c.jftSet);
        auto chart = RecordChart(survey, Settings{});
        const ChartLayout& l = chart.layout;
        // Without the discharge column (JftOnly) the two lines coincide.
        const size_t columnLines = l.X3 == l.X2 + 6 ? 2 : 1;
        // X3 and X2 + 6 are vertical lines from Y0 to Y2 - 5. Where they coincide, each search
        // finds both.
        EXPECT_EQ(chart.LinesBetween(l.X3, l.Y0, l.X3, l.Y2 - 5).size(), columnLines) << c.ext;
        EXPECT_EQ(chart.LinesBetween(l.X2 + 6, l.Y0, l.X2 + 6, l.Y2 - 5).size(), columnLines) << c.ext;
        EXPECT_EQ(chart.LinesBetween(l.X4, l.Y0, l.X4, l.Y1).size(), 1u) << c.ext;
        EXPECT_EQ(chart.LinesBetween(l.X5, l.Y0, l.X5, l.Y2).size(), 1u) << c.ext;
        auto title = chart.Texts("現 場 透 水 試 験");
        ASSERT_EQ(title.size(), 1u);
        EXPECT_NEAR(title[0].y1, l.Y2 - 0.7, 1e-9);
        EXPECT_TRUE(chart.HasText("深") && chart.HasText("度") && chart.HasText("(m)"));
        // The cases expect the discharge and k headings only with pumpSet, and the recovery curve
        // headings only for AQT files.
        EXPECT_EQ(chart.HasText("揚[注]水量"), c.dischargeHeading) << c.ext;
        EXPECT_EQ(chart.HasText("Q[Q'](l/min)"), c.dischargeHeading) << c.ext;
        EXPECT_EQ(chart.HasText("k (cm/sec)"), c.dischargeHeading) << c.ext;
        EXPECT_EQ(chart.HasText("水位回復曲線"), c.recoveryHeading) << c.ext;
        EXPECT_EQ(chart.HasText("経過時間(分)"), c.recoveryHeading) << c.ext;
        // An empty base name draws no closing line.
        EXPECT_EQ(chart.LinesBetween(l.X2, l.Y1, l.X3, l.Y1).size(), c.pumpSet ? 1u : 0u) << c.ext;
    }
}

}  // namespace
}  // namespace qz
