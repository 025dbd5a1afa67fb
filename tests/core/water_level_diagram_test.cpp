/*
 * Checks the water-level diagram drawn from the drilling rows. Each non-empty row takes a column 5
 * wide, starting at X5 + 5. A column holds the month and day, a level value with its ▽ mark,
 * casing and open-hole lines and a hole-depth value. The diagram also has a depth scale between X5
 * and X6 and a legend placed by OptHIchi. TableSurvey builds a plain survey with the given rows,
 * and every expectation is read from the operations the chart recorded.
 */
#include "chart_test_support.h"

#include "chart/palette.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

using test::EmOf;
using test::PlainSurvey;
using test::RecordChart;
using test::RecordedChart;

// Rows: month, day, after work, casing depth, hole depth, level.
Survey TableSurvey(std::initializer_list<DrillingRow> rows, float depth = 10, int16_t scale = 200) {
    // OptHIchi 0 leaves the legend out, as the legend test checks, so only the columns and the
    // scale are drawn.
    Survey survey = PlainSurvey(depth, scale);
    survey.OptHIchi = 0;
    int i = 0;
    // Rows fill the slots from the first. Slots not given keep what PlainSurvey set.
    for (const DrillingRow& row : rows) survey.rows[i++] = row;
    return survey;
}

// The x of column n's start.
double ColumnX(const RecordedChart& chart, int n) { return chart.layout.X5 + 5 * (n + 1); }

int CountTexts(const RecordedChart& chart, const std::string& text) {
    return static_cast<int>(chart.Texts(text).size());
}

// The middle row has month 0 and is treated as empty. Its 1.60 is not drawn, and the third row
// moves into the second column at ColumnX(1) = X5 + 10.
TEST(WaterLevelDiagram, EmptyRowsAreSkippedAndLaterRowsStillDrawn) {
    Survey survey = TableSurvey({{4, 1, 0, 0, 3, 1.5f}, {0, 2, 0, 0, 4, 1.6f}, {4, 3, 0, 0, 5, 1.7f}});
    auto chart = RecordChart(survey, Settings{});
    const ChartLayout& l = chart.layout;
    // Row 2 takes the second column.
    auto level = chart.Texts("1.70");
    ASSERT_EQ(level.size(), 1u);
    // Four-character values such as 1.70 start at the column start + 1.3 - 1.06. Five-character
    // ones such as +0.50 and 12.50 start one more 1.06 to the left.
    EXPECT_NEAR(level[0].x1, ColumnX(chart, 1) + 1.3 - 1.06, 1e-9);
    auto day = chart.Texts("3");
    ASSERT_EQ(day.size(), 1u);
    // The day's x1 is the column middle (start + 2) less a quarter of a size-9 em. It lies 10
    // below Y2.
    EXPECT_NEAR(day[0].x1, ColumnX(chart, 1) + 2 - EmOf(9) / 4, 1e-9);
    EXPECT_NEAR(day[0].y1, l.Y2 - 10, 1e-9);
    EXPECT_FALSE(chart.HasText("1.60"));
    // The ground line runs on from the end of the second column.
    EXPECT_EQ(chart.LinesBetween(ColumnX(chart, 2), l.Y1, l.X6, l.Y1).size(), 1u);
}

// The second row repeats month 4 and day 1, so 4, 1 and 2 each appear as text exactly once.
TEST(WaterLevelDiagram, RepeatedMonthAndDayAreNotPrintedAgain) {
    Survey survey = TableSurvey({{4, 1, 0, 0, 3, 1}, {4, 1, 1, 0, 5, 2}, {4, 2, 0, 0, 5, 2.5f}});
    auto chart = RecordChart(survey, Settings{});
    EXPECT_EQ(CountTexts(chart, "4"), 1);
    EXPECT_EQ(CountTexts(chart, "1"), 1);
    EXPECT_EQ(CountTexts(chart, "2"), 1);
}

TEST(WaterLevelDiagram, WorkLabelsFollowTheAfterWorkSwitch) {
    // Row 2 is a lone reading on its day with the hole complete and no casing: no label.
    const std::initializer_list<DrillingRow> rows = {
        {4, 1, 0, 0, 3, 1}, {4, 1, 1, 0, 10, 2}, {4, 3, 0, 0, 10, 2.5f}};
    Survey survey = TableSurvey(rows);
    auto chart = RecordChart(survey, Settings{});
    // With Check2 at its default, the two rows of day 1 get the 前 and 後 labels.
    EXPECT_EQ(CountTexts(chart, "前"), 1);
    EXPECT_EQ(CountTexts(chart, "後"), 1);
    // 後 stands 14 below Y2, 4 under the day at Y2 - 10.
    EXPECT_NEAR(chart.Texts("後")[0].y1, chart.layout.Y2 - 14, 1e-9);

    survey = TableSurvey(rows);
    // With Check2 = 1 the after-work row takes no column, and the rows after it close up.
    survey.Check2 = 1;
    survey.OptHIchi = 1;
    chart = RecordChart(survey, Settings{});
    EXPECT_FALSE(chart.HasText("前"));
    EXPECT_FALSE(chart.HasText("後"));
    EXPECT_FALSE(chart.HasText("2.00"));       // the after-work row gets no column
    EXPECT_FALSE(chart.HasText("作業後水位"));  // ... and no legend entry
    auto before = chart.Texts("作業前水位");
    ASSERT_EQ(before.size(), 1u);
    // With only one legend entry left, 作業前水位 sits at X5 + 6 + 5. The full legend in the legend
    // test puts it 3.5 further right, at ax + 8.5.
    EXPECT_NEAR(before[0].x1, chart.layout.X5 + 6 + 5, 1e-9);
    // Row 2 now takes the second column.
    EXPECT_NEAR(chart.Texts("2.50")[0].x1, ColumnX(chart, 1) + 1.3 - 1.06, 1e-9);
}

// Each case draws a single row in a 15 m survey. A level above ground (negative) is printed with a
// plus sign. The 0.3 and 1.0 cases fall on either side of where the value moves from above the
// mark to below it. A level equal to the hole depth prints なし and draws no mark.
TEST(WaterLevelDiagram, LevelValuesAndMarks) {
    struct Case { float level; float hole; std::string text; double dx; double dy; bool mark; };
    // At 1/200 a metre is 5 mm. dx from the column start, dy from the level's y.
    const Case cases[] = {
        {-0.5f, 5, "+0.50", 1.3 - 1.06 * 2, 3.3, true},
        {0.3f, 5, "0.30", 1.3 - 1.06, -2, true},    // 1.5 mm under the ground line: below the mark
        {1.0f, 5, "1.00", 1.3 - 1.06, 3.3, true},   // exactly 5 mm: above
        {12.5f, 13, "12.50", 1.3 - 1.06 * 2, 3.3, true},
        {5, 5, "なし", 0, 3.3, false},              // level at the hole depth: a dry hole
    };
    for (const Case& c : cases) {
        Survey survey = TableSurvey({{4, 1, 0, 0, c.hole, c.level}}, 15);
        auto chart = RecordChart(survey, Settings{});
        const double y = chart.layout.y(c.level);
        auto text = chart.Texts(c.text);
        ASSERT_EQ(text.size(), 1u) << c.text;
        EXPECT_NEAR(text[0].x1, ColumnX(chart, 0) + c.dx, 1e-9) << c.text;
        EXPECT_NEAR(text[0].y1, y + c.dy, 1e-9) << c.text;
        EXPECT_EQ(text[0].size, 6);
        auto marks = chart.Texts("▽");
        EXPECT_EQ(marks.size(), c.mark ? 1u : 0u) << c.text;
        if (c.mark) {
            EXPECT_NEAR(marks[0].y1, y + EmOf(4), 1e-9);   // standing on the level
            EXPECT_EQ(marks[0].color, PaletteColour(Settings{}.WLcolor2));
            const double cx = ColumnX(chart, 0) + 2;
            EXPECT_EQ(chart.LinesBetween(cx - 1.5, y, cx + 1.5, y).size(), 1u) << c.text;
            EXPECT_EQ(chart.LinesBetween(cx - 0.3, y - 1.4, cx + 0.3, y - 1.4).size(), 1u) << c.text;
        }
    }
}

TEST(WaterLevelDiagram, MissingLevelGivesNeitherMarkNorValue) {
    Survey survey = TableSurvey({{4, 1, 0, 0, 5, kNoLevel}});
    auto chart = RecordChart(survey, Settings{});
    EXPECT_FALSE(chart.HasText("▽"));
    EXPECT_FALSE(chart.HasText("999.00"));
    EXPECT_FALSE(chart.HasText("なし"));
}

// Rows 1 and 2 share casing 2 and hole 6, so the second column draws only the ground line. Row 3
// reaches 10 m, the survey depth, so its hole-depth value is left out.
TEST(WaterLevelDiagram, UnchangedHoleIsDrawnOnceAndFinalDepthHasNoValue) {
    Survey survey = TableSurvey({{4, 1, 0, 2, 6, 1}, {4, 1, 1, 2, 6, 1.2f}, {4, 2, 0, 3, 10, 1.4f}});
    auto chart = RecordChart(survey, Settings{});
    const ChartLayout& l = chart.layout;
    const double x0 = ColumnX(chart, 0), x1 = ColumnX(chart, 1), x2 = ColumnX(chart, 2);
    // First column: casing from the ground line to 2 m, open hole from 2 m to 6 m.
    auto casing = chart.LinesBetween(x0 - 0.2, l.Y1, x0 - 0.2, l.y(2));
    ASSERT_EQ(casing.size(), 1u);
    EXPECT_EQ(casing[0].width, LineWidthSet{}.WidthCasing);
    EXPECT_EQ(casing[0].color, PaletteColour(Settings{}.CPcolor));
    auto hole = chart.LinesBetween(x0, l.y(2), x0, l.y(6));
    ASSERT_EQ(hole.size(), 1u);
    EXPECT_EQ(hole[0].style, kDotted);
    EXPECT_EQ(hole[0].color, PaletteColour(Settings{}.BHcolor));
    // A 4-long line closes the hole bottom at y(6), and the depth is written with one decimal as
    // 6.0.
    EXPECT_EQ(chart.LinesBetween(x0, l.y(6), x0 + 4, l.y(6)).size(), 1u);
    EXPECT_EQ(CountTexts(chart, "6.0"), 1);
    // Second column: only the ground line across it.
    EXPECT_EQ(chart.LinesBetween(x1, l.Y1, x1 + 5, l.Y1).size(), 1u);
    EXPECT_TRUE(chart.LinesBetween(x1 - 0.2, l.Y1, x1 - 0.2, l.y(2)).empty());
    // Third column reaches the drilled depth: no hole-depth value.
    EXPECT_EQ(chart.LinesBetween(x2, l.y(3), x2, l.y(10)).size(), 1u);
    EXPECT_FALSE(chart.HasText("10.0"));
}

// At 1/200 with depth 10, the 0.3 m from 9.7 m up to the base line is 1.5 mm, so that value is
// lifted. 9.0 m is 5 mm above Y0 and keeps its usual place, 0.2 under y(9) and 2.5 - 1.06 into its
// column.
TEST(WaterLevelDiagram, HoleDepthValueNearTheBaseLineMovesAboveIt) {
    Survey survey = TableSurvey({{4, 1, 0, 0, 9.7f, 1}, {4, 2, 0, 0, 9, 1}}, 10);
    auto chart = RecordChart(survey, Settings{});
    EXPECT_NEAR(chart.Texts("9.7")[0].y1, chart.layout.Y0 + 2.2, 1e-9);   // 1.5 mm above Y0
    EXPECT_NEAR(chart.Texts("9.0")[0].y1, chart.layout.y(9) - 0.2, 1e-9);
    EXPECT_NEAR(chart.Texts("9.0")[0].x1, ColumnX(chart, 1) + 2.5 - 1.06, 1e-9);
}

// A level of -5.5 lifts the scale top Dtop to -6, a whole metre above it. Labels at -5, 5 and 10
// show the absolute value. Each is right-aligned 1 before X6 at 1.4 per Digits(d), sits 3 above
// its metre's y, and has a 2-long tick at X5 of width WidthThin + 1.
TEST(WaterLevelDiagram, DepthScaleStartsAboveGroundAndLabelsHaveNoSign) {
    Survey survey = TableSurvey({{4, 1, 0, 0, 3, -5.5f}}, 12);
    auto chart = RecordChart(survey, Settings{});
    const ChartLayout& l = chart.layout;
    ASSERT_EQ(l.Dtop, -6);
    for (int d : {-5, 5, 10}) {
        auto label = chart.Texts(std::to_string(std::abs(d)));
        bool found = false;
        for (const RecordedOp& op : label)
            found = found || (std::fabs(op.y1 - (l.y(d) + 3)) < 1e-9 && std::fabs(op.x1 - (l.X6 - 1 - 1.4 * Digits(d))) < 1e-9);
        EXPECT_TRUE(found) << d;
        auto tick = chart.LinesBetween(l.X5, l.y(d), l.X5 + 2, l.y(d));
        ASSERT_EQ(tick.size(), 1u) << d;
        EXPECT_EQ(tick[0].width, LineWidthSet{}.WidthThin + 1);
    }
    // At 0 only the right-hand tick is drawn. The scale ends at -6 and 12 get 1-long ticks, and
    // nothing is drawn at 13, past the 12 m depth.
    EXPECT_EQ(chart.LinesBetween(l.X6, l.y(0), l.X6 - 2, l.y(0)).size(), 1u);   // 0: right tick only
    EXPECT_TRUE(chart.LinesBetween(l.X5, l.y(0), l.X5 + 2, l.y(0)).empty());
    EXPECT_EQ(chart.LinesBetween(l.X5, l.y(-6), l.X5 + 1, l.y(-6)).size(), 1u);
    EXPECT_EQ(chart.LinesBetween(l.X6, l.y(12), l.X6 - 1, l.y(12)).size(), 1u);
    EXPECT_TRUE(chart.LinesBetween(l.X6, l.y(13), l.X6 - 1, l.y(13)).empty());
}

// OptHIchi 0 draws no legend. 1 puts its anchor ax at X5 + 6, and 2 puts it at X6 - 31, both with
// by = 25. The frame is a 1-wide box from ax - 3 to ax + 26 and from by + 6 down to by - 23. The
// entries step down from by - 3 to by - 20.
TEST(WaterLevelDiagram, LegendStandsLowerLeftOrLowerRightOrNowhere) {
    struct Case { int16_t position; bool drawn; bool right; };
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, true, true}};
    for (const Case& c : cases) {
        Survey survey = TableSurvey({{4, 1, 0, 0, 3, 1}, {4, 1, 1, 0, 5, 2}});
        survey.OptHIchi = c.position;
        auto chart = RecordChart(survey, Settings{});
        const ChartLayout& l = chart.layout;
        EXPECT_EQ(chart.HasText("凡　例"), c.drawn) << c.position;
        if (!c.drawn) continue;
        const double ax = c.right ? l.X6 - 31 : l.X5 + 6, by = 25;
        auto title = chart.Texts("凡　例");
        EXPECT_NEAR(title[0].x1, ax + 11.5 - 1.5 * EmOf(10), 1e-9);
        EXPECT_NEAR(title[0].y1, by + 1.5 + EmOf(10), 1e-9);
        bool framed = false;
        for (const RecordedOp& op : chart.ops)
            framed = framed || (op.kind == RecordedOp::kBox && op.x1 == ax - 3 && op.y1 == by + 6 && op.x2 == ax + 26 &&
                                op.y2 == by - 23 && op.width == 1);
        EXPECT_TRUE(framed) << c.position;
        EXPECT_NEAR(chart.Texts("作業前水位")[0].x1, ax + 8.5, 1e-9);
        EXPECT_NEAR(chart.Texts("作業後水位")[0].y1, by - 3 + EmOf(8) / 2, 1e-9);
        EXPECT_NEAR(chart.Texts("保孔管挿入深度")[0].y1, by - 14 + EmOf(8) / 2, 1e-9);
        EXPECT_NEAR(chart.Texts("掘削深度")[0].y1, by - 20 + EmOf(8) / 2, 1e-9);
        auto flange = chart.LinesBetween(ax - 2, by, ax - 0.2, by);
        ASSERT_EQ(flange.size(), 1u);
        EXPECT_EQ(flange[0].width, LineWidthSet{}.WidthThin);
        EXPECT_EQ(chart.LinesBetween(ax, by - 20, ax + 4, by - 20).size(), 1u);
        EXPECT_EQ(chart.LinesBetween(ax + 4.2, by, ax + 4.2, by - 14).size(), 1u);
    }
}

// Clearing LegWL0 removes the legend title. The frame top then drops from by + 6 = 31 to 27.
TEST(WaterLevelDiagram, LegendFrameIsLowerWithoutATitle) {
    Survey survey = TableSurvey({{4, 1, 0, 0, 3, 1}});
    survey.OptHIchi = 1;
    Settings settings;
    settings.LegWL0.clear();
    auto chart = RecordChart(survey, settings);
    const double ax = chart.layout.X5 + 6;
    bool framed = false;
    for (const RecordedOp& op : chart.ops)
        framed = framed || (op.kind == RecordedOp::kBox && op.x1 == ax - 3 && op.y1 == 27);
    EXPECT_TRUE(framed);
}

}  // namespace
}  // namespace qz
