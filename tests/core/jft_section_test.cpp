/*
 * Checks the JFT part of the chart. A survey's test files are written into a temporary folder and
 * the drawing is recorded, then each piece is checked: depth marks, the interval box, the
 * coefficient or its dash, the head curve, and the leaders that share their column with pumping
 * tests. It also covers steady-state level marks with their legend, and how missing, unreadable
 * and deep files are passed over. Helpers pick recorded operations by kind and by column position.
 * Text is measured with FixedMetricsSurface, so expected positions follow the same metrics the
 * chart uses.
 */
#include "support/test_paths.h"
#include "chart/palette.h"
#include "chart_test_support.h"
#include "document/survey_file.h"
#include "test_file_fixtures.h"
#include "fielddata/jft_analysis.h"
#include "fielddata/jft_file.h"
#include "fielddata/level_store.h"

#include <gtest/gtest.h>

#include <optional>

namespace qz {
namespace {

using test::AqtFixture;
using test::EmOf;
using test::JftFixture;
using test::RecordChart;
using test::TempFolder;

// Interval 8-9 m, gauge at 8 m; heads of 100, 80 and 60 cm after 0, 10 and 20
// minutes: levels 7.0, 7.2 and 7.4 GL-m.
JftFixture EightToNine() {
    // Times are in seconds and heads in centimetres: 600 and 1200 s are 10 and 20 minutes, and
    // with the gauge at 8 m a head of 100 cm gives 8 - 1.00 = 7.0 GL-m.
    JftFixture fixture;
    fixture.points = {{0, 100}, {600, 80}, {1200, 60}};
    return fixture;
}

// Measures a text at the given size with the same fixed metrics as the recorded chart.
double Width(const std::string& text, double points) {
    FixedMetricsSurface metrics;
    metrics.SetFontSize(points);
    return metrics.TextWidth(text);
}

// Keeps the recorded operations of one kind, in drawing order.
std::vector<RecordedOp> Of(const test::RecordedChart& chart, RecordedOp::Kind kind) {
    std::vector<RecordedOp> found;
    for (const RecordedOp& op : chart.ops)
        if (op.kind == kind) found.push_back(op);
    return found;
}

// The JFT interval boxes (the water-level diagram's legend may have a frame).
// The layout a run hands back is that of its last section; the logging
// diagram moves X3 on, so the examples give the test section's X3 themselves.
std::vector<RecordedOp> Boxes(const test::RecordedChart& chart, std::optional<double> X3 = std::nullopt) {
    std::vector<RecordedOp> found;
    for (const RecordedOp& op : Of(chart, RecordedOp::kBox))
        if (op.x1 == X3.value_or(chart.layout.X3)) found.push_back(op);
    return found;
}

// The level marks of the leader column (the water-level diagram has marks of its own).
std::vector<RecordedOp> LevelMarks(const test::RecordedChart& chart, const std::string& mark,
                                   std::optional<double> X3 = std::nullopt, std::optional<double> X4 = std::nullopt) {
    std::vector<RecordedOp> found;
    // Only marks strictly between X3 and X4 count, so marks drawn elsewhere are left out.
    for (const RecordedOp& op : chart.Texts(mark))
        if (op.x1 > X3.value_or(chart.layout.X3) && op.x1 < X4.value_or(chart.layout.X4)) found.push_back(op);
    return found;
}

TEST(JftSection, TestDrawsDepthMarksBoxCoefficientCurveLeaderAndHeading) {
    TempFolder folder;
    const std::string text = test::Jft001(EightToNine());
    test::WriteTest(folder, "J00.JFE", text);
    Survey survey = test::SurveyWithTests(folder, "AQT", true, true);   // AqJft: X3 45, X4 65
    auto chart = RecordChart(survey, Settings{});
    const ChartLayout& l = chart.layout;
    const Rgb jft = PaletteColour(Settings{}.JFTcolor);

    // Each end of the interval gets a 6 mm tick right of X2.
    for (float d : {8.0f, 9.0f}) EXPECT_EQ(chart.LinesBetween(l.X2, l.y(d), l.X2 + 6, l.y(d)).size(), 1u) << d;
    auto upper = chart.Texts("8.0");
    ASSERT_EQ(upper.size(), 1u);
    // The depth is set at 7 pt and right-aligned 5.5 mm past X2, its top 1.1 em above the depth
    // line.
    EXPECT_NEAR(upper[0].x1, l.X2 + 5.5 - Width("8.0", 7), 1e-9);
    EXPECT_NEAR(upper[0].y1, l.y(8) + 1.1 * EmOf(7), 1e-9);

    auto boxes = Boxes(chart);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0].x1, l.X3, 1e-9);
    EXPECT_NEAR(boxes[0].y1, l.y(8), 1e-9);
    EXPECT_NEAR(boxes[0].x2, l.X3 + 10, 1e-9);
    EXPECT_NEAR(boxes[0].y2, l.y(9), 1e-9);
    EXPECT_EQ(boxes[0].color, Rgb{});
    EXPECT_TRUE(Of(chart, RecordedOp::kFill).empty());   // white by default: outlined only

    LevelStore unused;
    // The same text is analysed here with unit 0, so the expected mantissa and exponent come from
    // the analysis instead of being written out.
    const JftResult result = AnalyseJftTest(std::get<JftTest>(ParseJftTest(text, "J00.JFE", unused)), 0);
    ASSERT_TRUE(result.hasK);
    const double ym = l.y(8.5);
    auto k = chart.Texts("k=" + result.kMantissa);
    ASSERT_EQ(k.size(), 1u);
    // The coefficient is centred on the 10 mm box, at X3 + 5, its top 0.8 em above the interval's
    // middle.
    EXPECT_NEAR(k[0].x1, l.X3 + 5 - Width(k[0].text, 8) / 2, 1e-9);
    EXPECT_NEAR(k[0].y1, ym + 0.8 * EmOf(8), 1e-9);
    auto times = chart.Texts("×");
    ASSERT_EQ(times.size(), 1u);
    // The power is centred as if "×100" were one text; ×, 10 and the 5 pt exponent then follow
    // each other, the exponent sharing the top of ×.
    EXPECT_NEAR(times[0].x1, l.X3 + 5 - Width("×100", 8) / 2, 1e-9);
    EXPECT_NEAR(times[0].y1, ym - 0.1 * EmOf(8), 1e-9);
    auto ten = chart.Texts("10");
    ASSERT_FALSE(ten.empty());
    EXPECT_NEAR(ten[0].x1, times[0].x1 + Width("×", 8), 1e-9);
    auto exponent = chart.Texts(result.kExponent);
    ASSERT_EQ(exponent.size(), 1u);
    EXPECT_EQ(exponent[0].size, 5);
    EXPECT_NEAR(exponent[0].x1, ten[0].x1 + Width("10", 8), 1e-9);
    EXPECT_NEAR(exponent[0].y1, times[0].y1, 1e-9);

    // Seconds on a minutes axis: 10 and 20 minutes at 0.5 mm per minute.
    auto circles = Of(chart, RecordedOp::kCircle);
    // The point at time 0 gets no circle, yet the first line of the curve still starts at X4 on
    // 7.0 GL-m.
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_NEAR(circles[0].x1, l.X4 + 5, 1e-9);
    EXPECT_NEAR(circles[1].x1, l.X4 + 10, 1e-9);
    EXPECT_NEAR(circles[1].y1, l.y(7.4), 1e-4);
    EXPECT_EQ(circles[0].color, jft);
    EXPECT_EQ(chart.LinesBetween(l.X4, l.y(7), l.X4 + 5, l.y(7.2), 1e-4).size(), 1u);
    auto label = chart.Texts("8-9");
    ASSERT_EQ(label.size(), 1u);
    // The interval label starts 1 mm right of the last point.
    EXPECT_NEAR(label[0].x1, l.X4 + 11, 1e-9);

    // One test: the leader turns down half way across the leader column.
    const double xk = l.X3 + 10 + (l.X4 - l.X3 - 10) / 2;
    // With X3 at 45 and X4 at 65, xk = 55 + (65 - 45 - 10) / 2 = 60.
    auto leader = chart.LinesBetween(l.X3 + 10, ym, xk, ym);
    ASSERT_EQ(leader.size(), 1u);
    EXPECT_EQ(leader[0].color, jft);
    // The leader drops from the interval's middle, 8.5 m, to the first level, 7.0 GL-m, and then
    // runs across to X4.
    EXPECT_EQ(chart.LinesBetween(xk, ym, xk, l.y(7), 1e-4).size(), 1u);
    EXPECT_EQ(chart.LinesBetween(xk, l.y(7), l.X4, l.y(7), 1e-4).size(), 1u);

    // The JFT column's divider at X3 + 10 runs from 5 mm below Y2 down to Y0.
    EXPECT_EQ(chart.LinesBetween(l.X3 + 10, l.Y2 - 5, l.X3 + 10, l.Y0).size(), 1u);
    auto method = chart.Texts("ＪＦＴ");
    ASSERT_EQ(method.size(), 1u);
    EXPECT_NEAR(method[0].y1, l.Y2 - 10 + EmOf(method[0].size) / 2, 1e-9);
    // Whatever size the heading is given, its width has to stay within 9.5 mm.
    EXPECT_LE(Width("ＪＦＴ", method[0].size), 9.5);
    EXPECT_EQ(chart.Texts("k (cm/sec)").size(), 2u);   // the pumping column's and the JFT column's
}

TEST(JftSection, IntervalBoxIsFilledUnlessItsColourIsBlackOrWhite) {
    struct Case { int16_t r, g, b; bool filled; };
    // Pure white and pure black give no fill, while (0, 0, 1) shows that any other colour, however
    // close to black, is filled.
    const Case cases[] = {{255, 255, 255, false}, {0, 0, 0, false}, {200, 100, 50, true}, {0, 0, 1, true}};
    for (const Case& c : cases) {
        TempFolder folder;
        test::WriteTest(folder, "J00.JFE", test::Jft001(EightToNine()));
        Survey survey = test::SurveyWithTests(folder, "AQT", false, true);
        Settings settings;
        settings.JFTKukanRed = c.r;
        settings.JFTKukanGreen = c.g;
        settings.JFTKukanBlue = c.b;
        auto chart = RecordChart(survey, settings);
        auto fills = Of(chart, RecordedOp::kFill);
        ASSERT_EQ(fills.size(), c.filled ? 1u : 0u) << c.r << "," << c.g << "," << c.b;
        if (c.filled) {
            EXPECT_EQ(fills[0].color, (Rgb{uint8_t(c.r), uint8_t(c.g), uint8_t(c.b)}));
        }
        EXPECT_EQ(Boxes(chart).size(), 1u);
    }
}

TEST(JftSection, TestWithoutCoefficientShowsADashAndKeepsBoxLeaderAndCurve) {
    TempFolder folder;
    JftFixture fixture = EightToNine();
    // First point 0 leaves the test unanalysed; method 1 swaps the ＪＦＴ heading for the method's
    // name.
    fixture.firstPoint = 0;
    fixture.method = 1;
    test::WriteTest(folder, "J00.JFE", test::Jft001(fixture));
    Survey survey = test::SurveyWithTests(folder, "AQT", false, true);
    auto chart = RecordChart(survey, Settings{});
    const ChartLayout& l = chart.layout;
    auto dash = chart.Texts("k: －");
    ASSERT_EQ(dash.size(), 1u);
    // The dash is centred on the box, its top half an em above the interval's middle.
    EXPECT_NEAR(dash[0].x1, l.X3 + 5 - Width("k: －", 8) / 2, 1e-9);
    EXPECT_NEAR(dash[0].y1, l.y(8.5) + EmOf(8) / 2, 1e-9);
    EXPECT_EQ(Boxes(chart).size(), 1u);
    EXPECT_EQ(Of(chart, RecordedOp::kCircle).size(), 2u);
    EXPECT_EQ(chart.LinesBetween(l.X3 + 10, l.y(8.5), l.X3 + 10 + (l.X4 - l.X3 - 10) / 2, l.y(8.5)).size(), 1u);
    EXPECT_TRUE(chart.HasText("非定常法"));   // method flag 1
    EXPECT_FALSE(chart.HasText("ＪＦＴ"));
}

TEST(JftSection, PassesOverMissingUnreadableAndDeepFilesWithoutHeadingWhenNoneIsDrawn) {
    struct Case { std::vector<std::pair<std::string, std::string>> files; std::vector<std::string> labels; };
    JftFixture deep = EightToNine();
    deep.upper = 21;
    deep.lower = 22;
    JftFixture second = EightToNine();
    second.upper = 12;
    second.lower = 13;
    // J01 stops after its tag and J02 is absent, yet J03's 12-13 m interval is still drawn, so a
    // bad or missing number does not end the search.
    const Case cases[] = {
        {{{"J00.JFE", test::Jft001(EightToNine())}, {"J01.JFE", "\"JFT001\"\r\n\"a\""}, {"J03.JFE", test::Jft001(second)},
          {"J07.JFE", test::Jft001(deep)}},
         {"8-9", "12-13"}},
        {{{"J05.JFE", test::Jft001(deep)}, {"J06.JFE", "\"XYZ\"\r\n"}}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        for (const auto& [name, text] : c.files) test::WriteTest(folder, name, text);
        Survey survey = test::SurveyWithTests(folder, "AQT", false, true);   // JftOnly: X3 26, X4 46
        auto chart = RecordChart(survey, Settings{});
        const ChartLayout& l = chart.layout;
        // The 21-22 m interval is never labelled; when no test is drawn, the JFT heading and its
        // divider are left out too.
        EXPECT_FALSE(chart.HasText("21-22"));
        for (const std::string& label : c.labels) EXPECT_TRUE(chart.HasText(label)) << label;
        EXPECT_EQ(Boxes(chart).size(), c.labels.size());
        const bool any = !c.labels.empty();
        EXPECT_EQ(chart.HasText("ＪＦＴ"), any);
        EXPECT_EQ(chart.LinesBetween(l.X3 + 10, l.Y2 - 5, l.X3 + 10, l.Y0).size(), any ? 1u : 0u);
    }
}

TEST(JftSection, LeaderPositionsShareTheColumnAmongAllTests) {
    struct Case {
        const char* name;
        bool pumpSet, jftSet;
        int pumpTests, jftTests;
        std::vector<double> xk;   // chart millimetres
        double from;              // where the pumping leaders start: X3
    };
    // AqOnly: X3 45, X4 60. AqJft: X3 45, X4 65 and the leaders start at X3 + 10.
    const Case cases[] = {
        {"pumping only", true, false, 2, 0, {50, 55}, 45},
        {"pumping and JFT", true, true, 2, 1, {57.5, 60, 62.5}, 45},
    };
    // The leaders' turning points split the span from their start to X4 into one more part than
    // there are tests: 45 + 15 / 3 gives 50 and 55, and 55 + 10 / 4 gives 57.5, 60 and 62.5.
    for (const Case& c : cases) {
        TempFolder folder;
        for (int i = 0; i < c.pumpTests; ++i) {
            AqtFixture fixture;
            // Pumping test i covers 2 + 4i to 4 + 4i m, so its middle is the 3 + 4i used for mid
            // below.
            fixture.top = 2 + 4 * i;
            fixture.bottom = fixture.top + 2;
            test::WriteTest(folder, "P0" + std::to_string(i) + ".AQT", test::Aqt002(fixture));
        }
        for (int i = 0; i < c.jftTests; ++i) test::WriteTest(folder, "J0" + std::to_string(i) + ".JFE", test::Jft001(EightToNine()));
        Survey survey = test::SurveyWithTests(folder, "AQT", c.pumpSet, c.jftSet);
        auto chart = RecordChart(survey, Settings{});
        const ChartLayout& l = chart.layout;
        for (int i = 0; i < c.pumpTests; ++i) {
            const double mid = l.y(3 + 4 * i);
            auto leader = chart.LinesBetween(c.from, mid, c.xk[i], mid);
            ASSERT_EQ(leader.size(), 1u) << c.name << " " << i;
            EXPECT_EQ(leader[0].color, PaletteColour(Settings{}.AQTcolor));
            // Each pumping leader drops from its middle to the 6 m level and then runs across to
            // X4.
            EXPECT_EQ(chart.LinesBetween(c.xk[i], mid, c.xk[i], l.y(6)).size(), 1u) << c.name << " " << i;
            EXPECT_EQ(chart.LinesBetween(c.xk[i], l.y(6), l.X4, l.y(6)).size(), 1u) << c.name << " " << i;
        }
        for (int i = 0; i < c.jftTests; ++i)
            EXPECT_EQ(chart.LinesBetween(l.X3 + 10, l.y(8.5), c.xk[c.pumpTests + i], l.y(8.5)).size(), 1u) << c.name;
    }
}

TEST(JftSection, SteadyStateTestsMarkTheirLevelsAndGetTheLegend) {
    struct Case {
        const char* name;
        bool jftSet;
        double xk;
        double legendSize;
        bool legendAtBase;
    };
    // CsOnly: X3 45, X4 60, legend column 15 mm. CsJft: X3 45, X4 65, the
    // leaders from X3 + 10 shared with one JFT test, legend column 10 mm.
    const Case cases[] = {
        {"CsOnly", false, 52.5, 7.9, false},
        {"CsJft", true, 55 + 10.0 / 3, 5.1, true},
    };
    // CsOnly has one test over 15 mm, so xk = 45 + 15 / 2 = 52.5; CsJft shares 10 mm from 55
    // between two tests, so xk = 55 + 10 / 3.
    for (const Case& c : cases) {
        TempFolder folder;
        // The interval is 10-12 m, with its middle at 11, and the levels are 3 and 5 m, which the
        // ▽ and ▼ marks show.
        test::WriteTest(folder, "P00.CST", test::Cst002(10, 12, 3, 5));
        if (c.jftSet) test::WriteTest(folder, "J00.JFE", test::Jft001(EightToNine()));
        Survey survey = test::SurveyWithTests(folder, "CST", true, c.jftSet);
        auto chart = RecordChart(survey, Settings{});
        const ChartLayout& l = chart.layout;
        const Rgb aqt = PaletteColour(Settings{}.AQTcolor);
        auto across = chart.LinesBetween(l.X3, l.y(11), c.xk, l.y(11));
        ASSERT_EQ(across.size(), 1u) << c.name;
        EXPECT_EQ(across[0].color, aqt);
        // The vertical part is drawn as two lines: from the middle up to the ▼ level, then on to
        // the ▽ level.
        EXPECT_EQ(chart.LinesBetween(c.xk, l.y(11), c.xk, l.y(5)).size(), 1u) << c.name;
        EXPECT_EQ(chart.LinesBetween(c.xk, l.y(5), c.xk, l.y(3)).size(), 1u) << c.name;
        for (auto [mark, level] : {std::pair{"▽", 3.0}, std::pair{"▼", 5.0}}) {
            auto text = LevelMarks(chart, mark);
            ASSERT_EQ(text.size(), 1u) << c.name << mark;
            EXPECT_EQ(text[0].size, 4);
            EXPECT_EQ(text[0].color, aqt);
            EXPECT_NEAR(text[0].x1, c.xk - Width(mark, 4) / 2, 1e-9);
            EXPECT_NEAR(text[0].y1, l.y(level) + 0.8 * EmOf(4), 1e-9);
            // Each mark has a 1 mm tick centred on xk at its level.
            EXPECT_EQ(chart.LinesBetween(c.xk - 0.5, l.y(level), c.xk + 0.5, l.y(level)).size(), 1u) << mark;
        }
        EXPECT_FALSE(chart.HasText("10-12"));   // no curve
        auto natural = chart.Texts("▽自然水位");
        auto final = chart.Texts("▼揚注水位");
        ASSERT_EQ(natural.size(), 1u);
        ASSERT_EQ(final.size(), 1u);
        EXPECT_NEAR(natural[0].size, c.legendSize, 1e-9) << c.name;
        EXPECT_EQ(natural[0].color, aqt);
        EXPECT_NEAR(natural[0].x1, final[0].x1, 1e-9);
        const double h = EmOf(natural[0].size);
        // With JFT the legend sits at the foot of the last 10 mm of the column; without it, the
        // legend is centred in the column just below Y1.
        if (c.legendAtBase) {
            EXPECT_NEAR(natural[0].x1, l.X4 - 5 - Width("▽自然水位", c.legendSize) / 2, 1e-9);
            EXPECT_NEAR(natural[0].y1, l.Y0 + 2.5 * h, 1e-9);
            EXPECT_NEAR(final[0].y1, l.Y0 + 1.5 * h, 1e-9);
        } else {
            EXPECT_NEAR(natural[0].x1, (l.X3 + l.X4) / 2 - Width("▽自然水位", c.legendSize) / 2, 1e-9);
            EXPECT_NEAR(natural[0].y1, l.Y1 + 10 + h / 2, 1e-9);
            EXPECT_NEAR(final[0].y1, l.Y1 + 5 + h / 2, 1e-9);
        }
    }
}

// These surveys are read from the example folder, and boxes and marks are counted between 45 and
// 65: KB-1 expects four boxes and no marks, KB-2 four of each mark and no box.
TEST(JftSection, ExampleSurveysShowEveryTest) {
    struct Case { const char* survey; std::vector<std::string> labels; size_t boxes, levelMarks; };
    const Case cases[] = {
        {"KB-1.GWA", {"5-7", "10-12", "15-17", "20-22", "8-9", "13-14", "18-19", "23-24"}, 4, 0},
        {"KB-2.GWA", {"6.0", "14.0", "20.0", "27.0"}, 0, 4},
    };
    for (const Case& c : cases) {
        Survey survey;
        Settings settings;
        ASSERT_FALSE(ReadSurveyFile(std::string(QUZERIN_EXAMPLES) + "/" + c.survey, survey, settings)) << c.survey;
        auto chart = RecordChart(survey, settings);
        for (const std::string& label : c.labels) EXPECT_TRUE(chart.HasText(label)) << c.survey << " " << label;
        EXPECT_EQ(Boxes(chart, 45).size(), c.boxes) << c.survey;
        EXPECT_EQ(LevelMarks(chart, "▽", 45, 65).size(), c.levelMarks) << c.survey;
        EXPECT_EQ(LevelMarks(chart, "▼", 45, 65).size(), c.levelMarks) << c.survey;
    }
}

}  // namespace
}  // namespace qz
