#include "chart/head_distribution.h"
#include "chart/text_units.h"
#include "chart_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace qz {
namespace {

using test::EmOf;
using test::PlainSurvey;
using test::RecordChart;
using test::RecordedChart;

constexpr double kRemarksWidth = 40, kHeadWidth = 20;

Settings ColumnSettings() {
    Settings settings;
    settings.BikouWid = kRemarksWidth;
    settings.HeadWidth = kHeadWidth;
    return settings;
}

Survey SwitchedSurvey(int remarks, int head, int stacked) {
    Survey survey = PlainSurvey(10, 200);
    survey.BikouranSW = static_cast<int16_t>(remarks);
    survey.WHeadSW = static_cast<int16_t>(head);
    survey.KijiStuckSW = static_cast<int16_t>(stacked);
    return survey;
}

// Right edge of the chart before these columns.
double ColumnsStart() {
    Survey survey = SwitchedSurvey(0, 0, 0);
    return RecordChart(survey, ColumnSettings()).layout.X7;
}

TEST(RemarksHeadColumns, ColumnCodeLaysOutTheColumnsAndTitles) {
    struct Case {
        int remarks, head, stacked;
        double width;                          // of all these columns
        std::vector<double> borders;           // from the start
        double remarksFrom, remarksTo, remarksY;   // remarks title; remarksTo 0: none
        std::string headTitle;
        double headTo, headY, headSize;        // head title, from the start
    };
    const double top = PlainSurvey(10, 200).BVdep * 5 + 20;   // Y2
    const Case cases[] = {
        {1, 0, 0, kRemarksWidth, {0}, 0, kRemarksWidth, top - 10, "", 0, 0, 0},
        {1, 0, 1, kRemarksWidth, {0}, 0, kRemarksWidth, top - 10, "", 0, 0, 0},
        {0, 1, 0, kHeadWidth, {0}, 0, 0, 0, "水頭分布図", kHeadWidth, top - 10, 10.2},
        {0, 1, 1, kHeadWidth, {0}, 0, 0, 0, "水頭分布図", kHeadWidth, top - 10, 10.2},
        {1, 1, 0, kHeadWidth + kRemarksWidth, {0, kHeadWidth}, kHeadWidth, kHeadWidth + kRemarksWidth, top - 10,
         "水頭分布図", kHeadWidth, top - 10, 10.2},
        {1, 1, 1, kRemarksWidth, {0}, 0, kRemarksWidth, top - 6.6, "（水頭分布図）", kRemarksWidth, top - 13.3, 10.5},
    };
    const double start = ColumnsStart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remarks + 2 * c.head + 4 * c.stacked);
        Survey survey = SwitchedSurvey(c.remarks, c.head, c.stacked);
        RecordedChart chart = RecordChart(survey, ColumnSettings());
        const ChartLayout& l = chart.layout;
        EXPECT_DOUBLE_EQ(l.X7, start + c.width);
        EXPECT_EQ(chart.LinesBetween(start, l.Y1, start + c.width, l.Y1).size(), 1u);
        for (double border : c.borders) EXPECT_EQ(chart.LinesBetween(start + border, l.Y2, start + border, l.Y0).size(), 1u);
        auto remarksTitle = chart.Texts("備　　考");
        ASSERT_EQ(remarksTitle.size(), c.remarksTo ? 1u : 0u);
        if (c.remarksTo) {
            EXPECT_NEAR(remarksTitle[0].x1, start + (c.remarksFrom + c.remarksTo - 4 * EmOf(10.5)) / 2, 1e-9);
            EXPECT_NEAR(remarksTitle[0].y1, c.remarksY + EmOf(10.5) / 2, 1e-9);
        }
        if (c.headTitle.empty()) continue;
        auto headTitle = chart.Texts(c.headTitle);
        ASSERT_EQ(headTitle.size(), 1u);
        EXPECT_NEAR(headTitle[0].size, c.headSize, 1e-9);
        double width = Utf8Length(c.headTitle) * EmOf(c.headSize);
        EXPECT_NEAR(headTitle[0].x1, start + (c.headTo - width) / 2, 1e-9);
        EXPECT_NEAR(headTitle[0].y1, c.headY + EmOf(c.headSize) / 2, 1e-9);
    }
    Survey off = SwitchedSurvey(0, 0, 1);
    EXPECT_DOUBLE_EQ(RecordChart(off, ColumnSettings()).layout.X7, start);
}

// Texts of the remarks entries: below the ground line inside the column.
std::vector<RecordedOp> EntryCharacters(const RecordedChart& chart, double from) {
    std::vector<RecordedOp> found;
    for (const RecordedOp& op : chart.ops)
        if (op.kind == RecordedOp::kText && op.x1 > from && op.y1 < chart.layout.Y1) found.push_back(op);
    return found;
}

TEST(RemarksHeadColumns, RemarksTextIsFlowedIntoItsBoxAndCutAtItsBottom) {
    const double start = ColumnsStart();
    Survey survey = SwitchedSurvey(1, 0, 0);
    // 2 m to 4 m at 1/200 is a box 10 mm high: two lines of 10.5 pt fit.
    survey.remarks[0] = {2, 4, 10.5, "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめも"};
    survey.remarks[1] = {0, 0, 10.5, "ab\nc"};
    RecordedChart chart = RecordChart(survey, ColumnSettings());
    const ChartLayout& l = chart.layout;
    const double em = EmOf(10.5);
    auto y = [&](double d) { return l.Y1 - d * 5; };
    EXPECT_EQ(chart.LinesBetween(start, y(2), start + kRemarksWidth, y(2)).size(), 1u);
    EXPECT_EQ(chart.LinesBetween(start, y(4), start + kRemarksWidth, y(4)).size(), 1u);
    EXPECT_EQ(chart.LinesBetween(start, l.Y1, start + kRemarksWidth, l.Y1).size(), 1u) << "only the ground line";

    std::vector<RecordedOp> characters = EntryCharacters(chart, start);
    // Characters start while more than one em is left before the right edge.
    const int perLine = static_cast<int>(std::floor((kRemarksWidth - 1 - em) / em)) + 1;
    ASSERT_EQ(characters.size(), 2u * perLine + 3);
    std::string first;
    for (int i = 0; i < 2 * perLine; ++i) {
        const RecordedOp& c = characters[i];
        first += c.text;
        EXPECT_NEAR(c.x1, start + 1 + (i % perLine) * em, 1e-9) << i;
        EXPECT_NEAR(c.y1, y(2) - 1 - (i / perLine) * 1.1 * em, 1e-9) << i;
    }
    EXPECT_EQ(first, Utf8Substring(survey.remarks[0].text, 0, 2 * perLine));
    // The second entry starts 1 mm below the ground; a line break starts a new line.
    const RecordedOp* a = &characters[2 * perLine];
    EXPECT_EQ(a[0].text + a[1].text + a[2].text, "abc");
    EXPECT_NEAR(a[0].y1, l.Y1 - 1, 1e-9);
    EXPECT_NEAR(a[1].x1, start + 1 + em / 2, 1e-9);
    EXPECT_NEAR(a[2].x1, start + 1, 1e-9);
    EXPECT_NEAR(a[2].y1, l.Y1 - 1 - 1.1 * em, 1e-9);

    // Depths count from the top of the logging depth range.
    survey.logging.depthRange[1] = 1;
    EXPECT_EQ(RecordChart(survey, ColumnSettings()).LinesBetween(start, y(1), start + kRemarksWidth, y(1)).size(), 1u);
    survey.logging.depthRange[1] = 0;

    // Without KijiSW the column and its title stay, the entries go.
    survey.KijiSW = 0;
    RecordedChart hidden = RecordChart(survey, ColumnSettings());
    EXPECT_TRUE(EntryCharacters(hidden, start).empty());
    EXPECT_TRUE(hidden.LinesBetween(start, y(2), start + kRemarksWidth, y(2)).empty());
    EXPECT_TRUE(hidden.HasText("備　　考"));
}

TEST(RemarksHeadColumns, RemarkCutAtItsBottomIsNamedOnceBesideTheChart) {
    Survey survey = SwitchedSurvey(1, 0, 0);
    survey.bvno = "KB-1";
    // 0 to 1.2 m at 1/200 is a box 6 mm high: one line of 9 pt fits, the second does not.
    survey.remarks[0] = {0, 1.2f, 9, "盛土\n礫混じり"};
    survey.remarks[1] = {2, 4, 9, "被圧地下水を確認"};
    FixedMetricsSurface metrics;
    SurfaceParameters parameters;
    ChartCarryOver carryOver;
    // Drawn twice, as a window redraws: named once.
    DrawChart(survey, ColumnSettings(), metrics, parameters, carryOver);
    DrawChart(survey, ColumnSettings(), metrics, parameters, carryOver);
    ASSERT_EQ(carryOver.warnings.size(), 1u);
    EXPECT_EQ(carryOver.warnings[0].Text(), "KB-1: remark 1 (0.00\u20131.20 m) does not fit; 礫混じり is not drawn");
    EXPECT_TRUE(carryOver.warnings[0].notDrawn);

    // A survey read from a file goes by the file; an undrawn rest keeps its line breaks as "／".
    survey.remarks[0] = {0, 1.2f, 9, "盛土\n礫混じり\n\n粘土"};
    survey.surveyPath = "KB-1.GWA";
    ChartCarryOver named;
    DrawChart(survey, ColumnSettings(), metrics, parameters, named);
    ASSERT_EQ(named.warnings.size(), 1u);
    EXPECT_EQ(named.warnings[0].Text(),
              "KB-1.GWA: remark 1 (0.00\u20131.20 m) does not fit; 礫混じり／粘土 is not drawn");
}

// A 3 m hole whose drilling rows give rising levels of 1.2 m over 1.1 to
// 2.0 m and falling levels of 1.6 m over 2.1 to 3.0 m; depths above stay
// without direction.
Survey HeadSurvey() {
    Survey survey = SwitchedSurvey(0, 1, 0);
    survey.BVdep = 3;
    survey.rows[0] = {10, 1, 0, 0, 1, 0.5f};
    survey.rows[1] = {10, 1, 1, 0, 2, 1.5f};
    survey.rows[2] = {10, 2, 0, 0, 2, 1.2f};   // below last evening's level: rising
    survey.rows[3] = {10, 2, 1, 0, 3, 1.0f};
    survey.rows[4] = {10, 3, 0, 0, 3, 1.6f};   // at or below last evening's level: falling
    return survey;
}

TEST(HeadDistribution, SamplesCellsByThePitchAndDrawsLevels) {
    struct Case {
        float pitch;
        int step;
    };
    for (Case c : {Case{0.2f, 2}, Case{0.25f, 2}, Case{0.3f, 3}, Case{0.35f, 4}, Case{0.1f, 1}, Case{0.05f, 1}}) {
        SCOPED_TRACE(c.pitch);
        EXPECT_EQ(HeadSamplingStep(c.pitch), c.step);
        Survey survey = HeadSurvey();
        Settings settings = ColumnSettings();
        settings.WHeadPitch = c.pitch;
        settings.HeadWidth = 30;   // 1 mm per cell
        RecordedChart chart = RecordChart(survey, settings);
        const ChartLayout& l = chart.layout;
        auto y = [&](double d) { return l.Y1 - d * 5; };
        const Rgb rising = {0, 255, 255}, falling = {255, 0, 0};
        std::vector<int> sampled, expected;
        for (int k = 1; k <= 29; k += c.step) expected.push_back(k);
        int fallingPoints = 0;
        for (const RecordedOp& op : chart.ops) {
            int k = static_cast<int>(std::lround(op.x1 - l.X6));
            bool onDiagonal = std::fabs(op.x1 - l.X6 - k) < 1e-9 && std::fabs(op.y1 - y(k / 10.0)) < 1e-9;
            if (op.kind == RecordedOp::kLine && op.color == rising && onDiagonal) {
                sampled.push_back(k);
                EXPECT_NEAR(op.y2, y(k >= 13 && k <= 20 ? 1.2 : k / 10.0), 1e-5) << k;
            }
            if (op.kind == RecordedOp::kPoint && op.color == falling && k > 20) {
                ++fallingPoints;
                EXPECT_TRUE(onDiagonal || std::fabs(op.y1 - y(1.6)) < 1e-5) << k;
            }
        }
        EXPECT_EQ(sampled, expected);
        int fallingCells = 0;
        for (int k : expected) fallingCells += k > 20 ? 1 : 0;
        EXPECT_EQ(fallingPoints, 2 * fallingCells);
        EXPECT_TRUE(chart.HasText("下降水位"));
        EXPECT_TRUE(chart.HasText("上昇水位"));
        EXPECT_TRUE(chart.HasText("位置水頭"));
    }
    // Without falling readings the legend has no falling entry.
    Survey rising = HeadSurvey();
    rising.rows[3] = rising.rows[4] = DrillingRow{};
    EXPECT_FALSE(RecordChart(rising, ColumnSettings()).HasText("下降水位"));
}

}  // namespace
}  // namespace qz
