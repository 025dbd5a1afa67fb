/*
 * Checks where the recovery graph between X4 and X5 puts its time labels, ticks, dotted grid,
 * reading circles and curve, for linear minute axes, seconds axes and logarithmic axes.
 * ChartOfCurve writes one AQT test into a temporary folder, loads a survey from it, overrides the
 * axis fields from an Axis and records the chart. The filter helpers then pick recorded ops by
 * kind, style and position. Expected coordinates come from the layout: the graph starts at X4 and
 * is 60 mm wide, so a linear 0 to 120 minute axis is 0.5 mm per minute.
 */
#include "chart/palette.h"
#include "chart_test_support.h"
#include "test_file_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qz {
namespace {

using test::AqtFixture;
using test::EmOf;
using test::RecordChart;
using test::TempFolder;

// Fields are set by position in the tests. For example {1, 1, 1000} is a logarithmic axis from 1
// to 1000 minutes with seconds left at 0. The default is a linear axis from 0 to 120 minutes.
struct Axis {
    int16_t logarithmic = 0;
    float timeMin = 0, timeMax = 120;
    float seconds = 0;
};

// One pumping test 10-12 m that stopped at 6 GL-m, on a 20 m chart at 1/200
// (AqOnly: X4 = 60, X5 = 130 with the graph 60 mm wide).
test::RecordedChart ChartOfCurve(const Axis& axis, const std::vector<std::pair<float, float>>& recovery) {
    TempFolder folder;
    AqtFixture fixture;
    fixture.recovery = recovery;
    test::WriteTest(folder, "P00.AQT", test::Aqt002(fixture));
    Survey survey = test::SurveyWithTests(folder, "AQT", true, false);
    // These are set after the survey is loaded, so they replace whatever the loaded files gave for
    // the axis.
    survey.ChkTaisu = axis.logarithmic;
    survey.TimeMin = axis.timeMin;
    survey.TimeMax = axis.timeMax;
    survey.OptMorS = axis.seconds;
    return RecordChart(survey, Settings{});
}

// Keeps recorded order, so index 0 is the first op of that kind drawn.
std::vector<RecordedOp> RecoveryOf(const test::RecordedChart& chart, RecordedOp::Kind kind) {
    std::vector<RecordedOp> found;
    for (const RecordedOp& op : chart.ops)
        if (op.kind == kind) found.push_back(op);
    return found;
}

// The dotted grid lines of the recovery graphs (the water-level diagram right of X5 has dotted lines too).
std::vector<RecordedOp> GridLines(const test::RecordedChart& chart) {
    std::vector<RecordedOp> found;
    for (const RecordedOp& op : chart.ops)
        if (op.kind == RecordedOp::kLine && op.style == kDotted && op.x1 < chart.layout.X5) found.push_back(op);
    return found;
}

// The time labels of the axis, in the order drawn (8 pt texts in the header band right of X4).
std::vector<RecordedOp> TimeLabels(const test::RecordedChart& chart) {
    std::vector<RecordedOp> found;
    for (const RecordedOp& op : chart.ops)
        if (op.kind == RecordedOp::kText && op.size == 8 && op.x1 > chart.layout.X4 - 5 && op.y1 > chart.layout.Y1)
            found.push_back(op);
    return found;
}

// Labels are centred on their tick, so the expected left edge is the tick x minus this half width
// at the same font size.
double HalfWidth(const std::string& text, double points) {
    FixedMetricsSurface metrics;
    metrics.SetFontSize(points);
    return metrics.TextWidth(text) / 2;
}

// At 0.5 mm per minute, labels every 20 minutes are 10 mm apart, giving 7 labels from 0 to 120.
// The 12 ticks are 5 mm (10 minutes) apart and each is 1 mm high, from Y1 - 1 to Y1.
TEST(RecoveryGraphs, LinearAxisLabelsEveryTwentyMinutesAndTicksTwelfths) {
    auto chart = ChartOfCurve({}, {{30, 5}});
    const ChartLayout& l = chart.layout;
    auto labels = TimeLabels(chart);
    ASSERT_EQ(labels.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        const std::string text = std::to_string(20 * i);
        EXPECT_EQ(labels[i].text, text);
        EXPECT_NEAR(labels[i].x1, l.X4 + 10 * i - HalfWidth(text, 8), 1e-9);
        EXPECT_NEAR(labels[i].y1, l.Y1 + 3, 1e-9);
    }
    for (int v = 1; v <= 12; ++v)
        EXPECT_EQ(chart.LinesBetween(l.X4 + 5 * v, l.Y1 - 1, l.X4 + 5 * v, l.Y1).size(), 1u) << v;
    // A reading at 30 minutes lies 15 mm right of X4.
    auto circles = RecoveryOf(chart, RecordedOp::kCircle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].x1, l.X4 + 15, 1e-9);
    EXPECT_NEAR(circles[0].y1, l.y(5), 1e-9);
    EXPECT_NEAR(circles[0].r, 0.2, 1e-9);
    EXPECT_EQ(circles[0].color, PaletteColour(Settings{}.AQTcolor));
    // The curve starts at X4 at the stop level of 6 m and runs straight to the first reading.
    EXPECT_EQ(chart.LinesBetween(l.X4, l.y(6), l.X4 + 15, l.y(5)).size(), 1u);
    EXPECT_TRUE(chart.HasText("水位回復曲線"));
}

// With seconds set, the reading at 2 minutes is plotted at 120 s, the end of the 0 to 120 axis,
// which is X4 + 60.
TEST(RecoveryGraphs, SecondsAxisPlotsMinutesTimesSixty) {
    auto chart = ChartOfCurve({0, 0, 120, 1}, {{2, 5}});
    const ChartLayout& l = chart.layout;
    EXPECT_TRUE(chart.HasText("経過時間(秒)"));
    auto circles = RecoveryOf(chart, RecordedOp::kCircle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].x1, l.X4 + 60, 1e-9);   // 120 s: the end of the axis
}

TEST(RecoveryGraphs, LogarithmicAxisGridAndLabels) {
    struct Case {
        float timeMin, timeMax;
        std::vector<double> grid;            // times of the dotted lines
        std::vector<std::string> labels;
    };
    std::vector<double> oneToThousand;
    for (double decade : {1.0, 10.0, 100.0})
        for (int v = 1; v <= 9; ++v) oneToThousand.push_back(v * decade);
    oneToThousand.push_back(1000);
    std::vector<double> fromFiveHundredths = {0.05, 0.06, 0.07, 0.08, 0.09};
    for (double decade : {0.1, 1.0})
        for (int v = 1; v <= 9; ++v) fromFiveHundredths.push_back(v * decade);
    fromFiveHundredths.push_back(10);
    const Case cases[] = {
        {1, 1000, oneToThousand, {"1", "5", "10", "50", "100", "1000"}},
        {0.05f, 10, fromFiveHundredths, {"0.05", "0.1", "0.5", "1", "5", "10"}},
    };
    for (const Case& c : cases) {
        auto chart = ChartOfCurve({1, c.timeMin, c.timeMax}, {});
        const ChartLayout& l = chart.layout;
        // This is millimetres per decade. For 1 to 1000 it is 60 / 3 = 20. For 0.05 to 10 it is 60
        // / (1 + 1.301), about 26.08.
        const double decade = 60 / (std::log10(c.timeMax) - std::log10(c.timeMin));
        auto grid = GridLines(chart);
        ASSERT_EQ(grid.size(), c.grid.size()) << c.timeMin;
        for (size_t i = 0; i < grid.size(); ++i) {
            // The logarithmic axis starts 5 mm right of X4. For example, 10 on the 1 to 1000 axis
            // lies at X4 + 5 + 1 × 20 = X4 + 25.
            const double x = l.X4 + 5 + (std::log10(c.grid[i]) - std::log10(c.timeMin)) * decade;
            EXPECT_NEAR(grid[i].x1, x, 1e-4) << c.grid[i];
            EXPECT_NEAR(grid[i].y1, l.Y0, 1e-9);
            EXPECT_NEAR(grid[i].y2, l.Y1, 1e-9);
            EXPECT_EQ(grid[i].width, 1);
        }
        auto labels = TimeLabels(chart);
        ASSERT_EQ(labels.size(), c.labels.size()) << c.timeMin;
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i].text, c.labels[i]);
            // Logarithmic labels sit one 8 pt em plus 1 mm above Y1, not at the Y1 + 3 used on the
            // linear axis.
            EXPECT_NEAR(labels[i].y1, l.Y1 + 1 + EmOf(8), 1e-9);
        }
    }
}

// The 0.5 minute reading lies before TimeMin, so it gets no circle. The curve goes straight from
// (X4, 6 m) to the 10 minute reading at X4 + 5 + 20.
TEST(RecoveryGraphs, LogarithmicCurvePassesOverReadingsBeforeTimeMin) {
    auto chart = ChartOfCurve({1, 1, 1000}, {{0.5f, 5.5f}, {10, 5}});
    const ChartLayout& l = chart.layout;
    auto circles = RecoveryOf(chart, RecordedOp::kCircle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].x1, l.X4 + 5 + 20, 1e-9);
    EXPECT_EQ(chart.LinesBetween(l.X4, l.y(6), l.X4 + 25, l.y(5)).size(), 1u);
}

// The test's label "10-12" goes 1 mm right of the last drawn point. In the second case, 130
// minutes lands exactly on X5 - 5 = 125 and is still drawn. The readings at 200 and 240 minutes
// are cut, and the label takes the level 4 of the first cut reading.
TEST(RecoveryGraphs, CurveEndsBeforeX5AndItsLabelMovesBackWhenItWouldOverflow) {
    struct Case {
        std::vector<std::pair<float, float>> recovery;
        size_t circles;
        double labelX, labelLevel;
    };
    // 0.5 mm per minute from X4 = 60; X5 - 5 = 125 is 130 minutes.
    const Case cases[] = {
        {{{30, 5}, {60, 4}}, 2, 60 + 30 + 1, 4},                  // beside the last point
        {{{30, 5}, {130, 4.5f}, {200, 4}, {240, 3}}, 2, 125 + 1, 4},  // cut: back to the last drawn point, level of the first beyond
        {{}, 0, 60 + 1, 6},                                        // no recovery rows: at the start
    };
    for (const Case& c : cases) {
        auto chart = ChartOfCurve({}, c.recovery);
        const ChartLayout& l = chart.layout;
        EXPECT_EQ(RecoveryOf(chart, RecordedOp::kCircle).size(), c.circles);
        auto label = chart.Texts("10-12");
        ASSERT_EQ(label.size(), 1u);
        EXPECT_NEAR(label[0].x1, c.labelX, 1e-9);
        // The label is centred on the level by half a 7 pt em.
        EXPECT_NEAR(label[0].y1, l.y(c.labelLevel) + EmOf(7) / 2, 1e-9);
        EXPECT_EQ(label[0].color, Rgb{});
    }
}

TEST(RecoveryGraphs, AxisWithoutScaleDrawsNoLabelsAndCurvesOnlyTheirStart) {
    // The cases are: equal bounds; a linear maximum of 0 below the minimum; a logarithmic minimum
    // of 0; a negative minimum; a logarithmic minimum above its maximum. None of them gives a
    // usable scale.
    const Axis cases[] = {{0, 120, 120}, {0, 120, 0}, {1, 0, 100}, {1, -5, 100}, {1, 100, 10}};
    for (const Axis& axis : cases) {
        auto chart = ChartOfCurve(axis, {{30, 5}, {60, 4}});
        const ChartLayout& l = chart.layout;
        EXPECT_TRUE(TimeLabels(chart).empty()) << axis.timeMin << " " << axis.timeMax;
        EXPECT_TRUE(GridLines(chart).empty());
        EXPECT_TRUE(RecoveryOf(chart, RecordedOp::kCircle).empty());
        auto label = chart.Texts("10-12");
        ASSERT_EQ(label.size(), 1u);
        EXPECT_NEAR(label[0].x1, l.X4 + 1, 1e-9);
        EXPECT_NEAR(label[0].y1, l.y(6) + EmOf(7) / 2, 1e-9);
        // The leader still reaches the start of the curve.
        EXPECT_EQ(chart.LinesBetween((l.X3 + l.X4) / 2, l.y(6), l.X4, l.y(6)).size(), 1u);
    }
}

}  // namespace
}  // namespace qz
