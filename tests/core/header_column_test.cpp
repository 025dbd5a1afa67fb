#include "chart/label_board.h"
#include "chart_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qz {
namespace {

using test::EmOf;
using test::PlainSurvey;
using test::RecordChart;

Survey StrataSurvey(float depth, int16_t scale, std::initializer_list<Stratum> strata) {
    Survey survey = PlainSurvey(depth, scale);
    int i = 0;
    for (const Stratum& s : strata) survey.strata[i++] = s;
    return survey;
}

TEST(HeaderColumn, HeaderLinesAndCellsAreDrawnWithoutStrata) {
    Survey survey = PlainSurvey(10, 200);
    survey.bvno = "B-1";
    survey.GLHigt = 0;
    auto chart = RecordChart(survey, Settings{});
    const ChartLayout& l = chart.layout;
    EXPECT_EQ(chart.LinesBetween(l.X0, l.Y2 - 5, l.X6, l.Y2 - 5).size(), 1u);
    EXPECT_EQ(chart.LinesBetween(l.X0, l.Y1, l.X5, l.Y1).size(), 1u);
    EXPECT_EQ(chart.LinesBetween(l.X1, l.Y0, l.X1, l.Y1).size(), 1u);
    EXPECT_EQ(chart.LinesBetween(l.X2, l.Y0, l.X2, l.Y2).size(), 1u);
    // No boundary lines across the column.
    EXPECT_TRUE(chart.LinesBetween(l.X0, l.y(5), l.X2, l.y(5)).empty());

    auto gh = chart.Texts("GH=0.00m");
    ASSERT_EQ(gh.size(), 1u);
    EXPECT_EQ(gh[0].size, 8);
    EXPECT_NEAR(gh[0].y1, l.Y1 + 3, 1e-9);
    auto bvno = chart.Texts("B-1");
    ASSERT_EQ(bvno.size(), 1u);
    EXPECT_EQ(bvno[0].size, 12);
    EXPECT_NEAR(bvno[0].y1, l.Y2 - 2.5 + EmOf(12) / 2, 1e-9);
    auto heading = chart.Texts("層 区 分 ");
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_NEAR(heading[0].y1, l.Y2 - 9, 1e-9);
}

TEST(HeaderColumn, BoringNumberShrinksToFitAndOverflowsAtFourPoints) {
    struct Case { std::string bvno; double size; };
    // Half-width characters are half an em: 18 mm hold 20 of them at 5.1 pt.
    const Case cases[] = {{"BV-1", 12}, {"ABCDEFGHIJKLMNOPQRST", 5}, {std::string(80, 'X'), 4}};
    for (const Case& c : cases) {
        Survey survey = PlainSurvey();
        survey.bvno = c.bvno;
        auto text = RecordChart(survey, Settings{}).Texts(c.bvno);
        ASSERT_EQ(text.size(), 1u);
        EXPECT_EQ(text[0].size, c.size) << c.bvno;
    }
}

TEST(HeaderColumn, BoundaryLabelsStandInsideTheirLayerOrHangBelowLowOnes) {
    // 1/500: 2 m are 4 mm, 1 m is 2 mm, 3 m are 6 mm, 4 m are 8 mm.
    Survey survey = StrataSurvey(20, 500, {{2, ""}, {3, ""}, {6, ""}, {10, ""}});
    auto chart = RecordChart(survey, Settings{});
    const ChartLayout& l = chart.layout;
    struct Case { const char* label; double depth; bool hangs; };
    const Case cases[] = {
        {"2.00", 2, false},   // 4 mm high layer after the first one
        {"3.00", 3, true},    // 2 mm: below its line
        {"6.00", 6, true},    // 6 mm after a low layer: still below
        {"10.00", 10, false}, // 8 mm
    };
    for (const Case& c : cases) {
        auto label = chart.Texts(c.label);
        ASSERT_EQ(label.size(), 1u) << c.label;
        EXPECT_NEAR(label[0].y1, c.hangs ? l.y(c.depth) - 0.1 : l.y(c.depth) + 3.3, 1e-9) << c.label;
        EXPECT_EQ(label[0].size, 9);
        EXPECT_EQ(chart.LinesBetween(l.X0, l.y(c.depth), l.X2, l.y(c.depth)).size(), 1u) << c.label;
    }
}

TEST(HeaderColumn, BoundaryLabelsStepLeftByTheirDigits) {
    Survey survey = StrataSurvey(20, 200, {{5.5f, ""}, {12.35f, ""}});
    auto chart = RecordChart(survey, Settings{});
    EXPECT_NEAR(chart.Texts("5.50")[0].x1, 3.9, 1e-9);
    EXPECT_NEAR(chart.Texts("12.35")[0].x1, 2.3, 1e-9);
}

TEST(HeaderColumn, StratumReachingTheDrilledDepthIsCutThereAndEndsTheColumn) {
    Survey survey = StrataSurvey(10, 200, {{4, "砂"}, {12, "粘土"}, {6, "礫"}});
    auto chart = RecordChart(survey, Settings{});
    const ChartLayout& l = chart.layout;
    EXPECT_TRUE(chart.HasText("10.00"));
    EXPECT_FALSE(chart.HasText("12.00"));
    EXPECT_FALSE(chart.HasText("6.00"));
    EXPECT_FALSE(chart.HasText("礫"));
    EXPECT_EQ(chart.LinesBetween(l.X0, l.Y0, l.X2, l.Y0).size(), 1u);
    EXPECT_EQ(survey.strata[20].depth, 10);
    EXPECT_EQ(survey.strata[20].name, "粘土");
    EXPECT_EQ(survey.strata[1].depth, 12);   // the entry itself is kept
}

TEST(HeaderColumn, DoubleByteNamesStandVerticallyWhenTheLayerHasRoom) {
    // 4 m at 1/200 is a 20 mm layer: 砂礫 gets a pitch of 20/3 mm, at most 10 pt.
    Survey survey = StrataSurvey(10, 200, {{4, "砂礫"}});
    auto chart = RecordChart(survey, Settings{});
    const ChartLayout& l = chart.layout;
    const double pitch = 20.0 / 3;
    int k = 1;
    for (const char* character : {"砂", "礫"}) {
        auto text = chart.Texts(character);
        ASSERT_EQ(text.size(), 1u) << character;
        EXPECT_EQ(text[0].size, 10);
        EXPECT_NEAR(text[0].x1, 15 - EmOf(10) / 2, 1e-9);
        EXPECT_NEAR(text[0].y1, l.y(0) - k * pitch + 0.175 * 10, 1e-9);
        ++k;
    }
}

TEST(HeaderColumn, NamesAcrossTheColumnSplitIntoLinesByLength) {
    struct Case { std::string name; float depth; std::vector<std::string> lines; double size; };
    // Layers from 0 m at 1/200: 2 m are 10 mm.
    const Case cases[] = {
        {"礫混り砂", 2, {"礫混り砂"}, 2.0 / 0.35},          // 2.5 mm per character: across, 10/5 mm each
        {"SAND", 8, {"SAND"}, 2.0 / 0.35},                    // single-byte first character: across even in 40 mm
        {"S", 2, {"S"}, 10},                                   // across at 5 / 0.35, held to 10 pt
        {"細砂混じり", 1, {"細砂混", "じり"}, 2.5 / 0.35},
        {"砂質シルト混じり礫", 1, {"砂質シル", "ト混じり"}, 2.0 / 0.35},   // the ninth character is lost
    };
    for (const Case& c : cases) {
        Survey survey = StrataSurvey(10, 200, {{c.depth, c.name}});
        auto chart = RecordChart(survey, Settings{});
        const ChartLayout& l = chart.layout;
        for (size_t i = 0; i < c.lines.size(); ++i) {
            auto text = chart.Texts(c.lines[i]);
            ASSERT_EQ(text.size(), 1u) << c.lines[i];
            EXPECT_NEAR(text[0].size, c.size, 1e-9) << c.lines[i];
            const double middle = c.lines.size() == 1 ? c.depth / 2.0 : c.depth * (i + 1) / 3.0;
            EXPECT_NEAR(text[0].y1, l.y(middle) + 0.175 * c.size, 1e-4) << c.lines[i];
        }
        EXPECT_FALSE(chart.HasText("礫")) << c.name;
    }
}

// Whether the box of a text lies between the two levels (y upwards).
bool BoxBetween(const RecordedOp& text, double top, double bottom) {
    return text.y1 <= top && text.y1 - text.h >= bottom;
}

TEST(HeaderColumn, NameTooLargeForItsLayerShrinksThenStandsBesideTheColumn) {
    // 1/200: 0.4 m are 2 mm, 0.1 m are 0.5 mm.
    Survey survey = StrataSurvey(10, 200, {{0.4f, "盛土"}, {0.5f, "礫"}, {10, "砂"}});
    auto chart = RecordChart(survey, Settings{});
    const ChartLayout& l = chart.layout;
    auto fill = chart.Texts("盛土");
    ASSERT_EQ(fill.size(), 1u);
    // The rule's 10 / 3 / 0.35 points would reach over both boundaries.
    EXPECT_LT(fill[0].size, 10 / 3.0 / 0.35 - 0.4);
    EXPECT_GE(fill[0].size, 4);
    EXPECT_TRUE(BoxBetween(fill[0], l.y(0), l.y(0.4))) << fill[0].y1;
    EXPECT_NEAR(fill[0].x1 + fill[0].w / 2, (l.X1 + l.X2) / 2, 1e-9);

    // Not even the smallest size fits half a millimetre: the name stands
    // left of the column, a leader joining it to its layer.
    auto gravel = chart.Texts("礫");
    ASSERT_EQ(gravel.size(), 1u);
    EXPECT_LE(gravel[0].x1 + gravel[0].w, l.X0 - 2 + 1e-9);
    bool leader = false;
    for (const RecordedOp& op : chart.ops)
        leader = leader || (op.kind == RecordedOp::kLine && op.x1 > gravel[0].x1 + gravel[0].w && op.x1 < l.X0 &&
                            std::abs(op.y2 - l.y(0.45)) < 1e-4 && op.x2 > l.X0);
    EXPECT_TRUE(leader);
}

TEST(HeaderColumn, NameCutAfterItsEighthCharacterIsNamed) {
    Survey survey = StrataSurvey(10, 200, {{1, "砂質シルト混じり礫"}, {10, "砂質シルト混じり礫"}});
    survey.surveyPath = "T.GWA";
    FixedMetricsSurface metrics;
    ChartCarryOver carryOver;
    DrawChart(survey, Settings{}, metrics, SurfaceParameters{}, carryOver);
    // The second stands vertically, every character drawn.
    ASSERT_EQ(carryOver.warnings.size(), 1u);
    EXPECT_EQ(carryOver.warnings[0].Text(),
              "T.GWA: the name of stratum 1 (0.00\u20131.00 m) does not fit; 礫 is not drawn");
}

}  // namespace
}  // namespace qz
