/*
 * Tests the groundwater logging diagram that closes the chart on its right. Each test writes a
 * logging file into a temporary folder, points a 10 m survey at 1/200 to it, draws the chart onto
 * a recording surface and inspects the recorded lines and texts. The tests cover the value axis on
 * linear and log scales, the frame, depth ticks and headings, the legend corners, the
 * settings-window pen sample, curve breaks, redraws from the data carried over from the last full
 * run, and the correction of undefined scale settings. ValueLines and ValueLabels pick the axis
 * grid and its labels out of the ops by style and exact position.
 */
#include "chart_test_support.h"
#include "temp_folder.h"
#include "chart/logging_curve_look.h"
#include "fielddata/logging_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qz {
namespace {

using test::EmOf;
using test::RecordedChart;

// One depth point of a logging file: the depth and the values of runs 0 to 9.
struct DiagramPoint {
    float depth;
    // Runs past the end of this vector are written as 0.
    std::vector<float> values;
};

// An SDC001 file with the given run labels (runs without one are absent).
std::string DiagramLoggingFile(const std::vector<std::string>& labels, const std::vector<DiagramPoint>& points) {
    // The last number of the third header line is the point count less one; the rest of the header
    // is fixed filler.
    std::string text = "\"SDC001\"\r\n\"KB-1\",\"2024/05/22\",0,0\r\n\"KB-1\",0,0.25," +
                       std::to_string(points.size() - 1) + "\r\n\"a\",\"b\"\r\n\"c\",\"d\"\r\n\"e\",\"f\"\r\n" +
                       "0,0,0,0,0,0,0,0,0,0\r\n";
    // Exactly ten quoted labels are always written; runs past the given labels get an empty label,
    // which is what leaves them absent.
    for (int r = 0; r < 10; ++r) text += (r ? ",\"" : "\"") + (r < int(labels.size()) ? labels[r] : "") + "\"";
    text += "\r\n";
    for (const DiagramPoint& p : points) {
        text += std::to_string(p.depth);
        // std::to_string writes six decimals, so 3.2f goes out as "3.200000".
        for (int r = 0; r < 10; ++r) text += "," + std::to_string(r < int(p.values.size()) ? p.values[r] : 0.0f);
        text += "\r\n";
    }
    return text;
}

// A survey of a 10 m hole at 1/200 with the logging file written beside it;
// the remarks column and head-distribution diagram are off so that the
// logging diagram closes the chart.
struct LoggingSurvey {
    // The folder lives as long as the struct, so the file the survey names stays on disk between
    // Record calls unless a test removes it.
    test::TempFolder folder;
    Survey survey = test::PlainSurvey(10, 200);
    Settings settings;
    // Carried over between Record calls; a redraw draws from it instead of the file.
    ChartCarryOver carried;

    explicit LoggingSurvey(const std::string& file) {
        test::WriteCp932(folder / "KB-1.SDT", file);
        survey.loggingFile = (folder / "KB-1.SDT").string();
        survey.BikouranSW = 0;
        survey.WHeadSW = 0;
    }

    // The fixed offsets and the one-to-one recording surface keep every position comparable
    // between calls and with the layout's coordinates.
    RecordedChart Record(bool redraw = false) {
        FixedMetricsSurface metrics;
        RecordingSurface recorder(metrics, 1);
        SurfaceParameters parameters;
        parameters.LeftOffset = 40;
        parameters.BaseOffset = 250;
        RecordedChart chart;
        chart.layout = DrawChart(survey, settings, recorder, parameters, carried, redraw);
        chart.ops = recorder.Ops();
        return chart;
    }
};

// Two runs measured at 0 to 4 m; run 0 holds `value` everywhere.
std::string TwoRuns(float value) {
    // Values at 0, 2 and 4 m: run 0 holds the given value and run 1 holds 1.
    return DiagramLoggingFile({"0分", "10分"}, {{0, {value, 1}}, {2, {value, 1}}, {4, {value, 1}}});
}

// Dotted value lines from the base line to the ground line, by x.
std::vector<double> ValueLines(const RecordedChart& chart) {
    std::vector<double> xs;
    // Only vertical dotted lines running exactly from Y0 to Y1 count, which leaves out the solid
    // zero line and the frame.
    for (const RecordedOp& op : chart.ops)
        if (op.kind == RecordedOp::kLine && op.style == kDotted && op.x1 == op.x2 &&
            std::fabs(op.y1 - chart.layout.Y0) < 1e-9 && std::fabs(op.y2 - chart.layout.Y1) < 1e-9)
            xs.push_back(op.x1);
    std::sort(xs.begin(), xs.end());
    return xs;
}

// Labels of the value axis (8 pt, bottom 1 mm above the ground line), in drawing order.
std::vector<std::string> ValueLabels(const RecordedChart& chart) {
    std::vector<std::string> labels;
    for (const RecordedOp& op : chart.ops)
        if (op.kind == RecordedOp::kText && op.size == 8 && std::fabs(op.y1 - (chart.layout.Y1 + 1 + EmOf(8))) < 1e-9)
            labels.push_back(op.text);
    return labels;
}

TEST(LoggingDiagram, ValueAxisFollowsMaximumAndScale) {
    struct Case {
        const char* name;
        std::string file;
        int16_t plotKind;
        float maximum;
        int16_t logScale;
        std::vector<double> values;   // where the grid lines stand
        std::vector<std::string> labels;
        // Set when the whole axis from X4 to X5 is linear; otherwise 0 to 1 is linear up to X5 and
        // the decades above 1 are logarithmic.
        bool allLinear;
    };
    std::vector<double> logValues;
    // Adding 0.1 repeatedly gives 0 to about 0.9; the next sum is close to 1.0, above 0.95, so the
    // loop ends there and 1 comes from the list below.
    for (double v = 0; v < 0.95; v += 0.1) logValues.push_back(v);
    for (double v : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50}) logValues.push_back(v);
    // With a peak of 3.2 the automatic linear axis ends at 4 with lines every 0.5. The recovery
    // plot runs 0 to 1 in tenths, labelled 0, 50 and 100. With a peak of 2.5 the axis ends at 3
    // and its end line and label are expected twice.
    const Case cases[] = {
        {"automatic 3.2 linear", TwoRuns(3.2f), kLoggingMeasured, 0, 0,
         {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4}, {"0", "1", "2", "3", "4"}, true},
        {"log to 50", TwoRuns(3.2f), kLoggingMeasured, 50, 1,
         logValues, {"0", "0.5", "1", "2", "5", "10", "20", "50"}, false},
        {"log recovery to 1", TwoRuns(3.2f), kLoggingRecovery, 0, 1,
         {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1}, {"0", "50", "100"}, true},
        {"linear 3 repeats its end", TwoRuns(2.5f), kLoggingMeasured, 0, 0,
         {0, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.75, 3, 3},
         {"0", "0.5", "1", "1.5", "2", "2.5", "3", "3"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoggingSurvey s(c.file);
        s.survey.logging.plotKind = c.plotKind;
        s.survey.logging.maximum = c.maximum;
        s.survey.logging.logScale = c.logScale;
        RecordedChart chart = s.Record();
        const ChartLayout& l = chart.layout;
        // The diagram is 50 mm wide, the zero line stands 5 mm inside its left edge, and X7 equal
        // to X6 means nothing is drawn to its right.
        EXPECT_DOUBLE_EQ(l.X4, l.X3 + 5);
        EXPECT_DOUBLE_EQ(l.X6, l.X3 + 50);
        EXPECT_DOUBLE_EQ(l.X7, l.X6);
        EXPECT_DOUBLE_EQ(l.X5, c.allLinear ? l.X6 - 5 : l.X3 + 25);
        // The axis end is taken as the last grid value, e.g. 4 in the first case and 50 in the log
        // case.
        const double A = c.values.back();
        auto position = [&](double v) {
            // Linear case: v = 2 with A = 4 lands halfway between X4 and X5.
            if (c.allLinear) return l.X4 + (l.X5 - l.X4) * v / A;
            if (v <= 1) return l.X4 + (l.X5 - l.X4) * v;
            // Log case: v = 10 with A = 50 lands log10(10)/log10(50), about 0.59, of the way from
            // X5 to 5 mm short of X6.
            return l.X5 + std::log10(v) * (l.X6 - 5 - l.X5) / std::log10(A);
        };
        std::vector<double> lines = ValueLines(chart);
        ASSERT_EQ(lines.size(), c.values.size());
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_NEAR(lines[i], position(c.values[i]), 1e-4) << i;
        EXPECT_EQ(ValueLabels(chart), c.labels);
        // The zero line is solid and one pixel wide.
        auto zero = chart.LinesBetween(l.X4, l.Y0, l.X4, l.Y1);
        ASSERT_FALSE(zero.empty());
        EXPECT_EQ(zero[0].style, kSolid);
    }
}

TEST(LoggingDiagram, FrameDepthScaleAndHeadings) {
    LoggingSurvey s(TwoRuns(3));
    // With these intervals the test expects a tick every metre and a longer, wider tick with a
    // grid line every 5 m.
    s.survey.logging.scaleIntervals = {5, 1, 5};
    s.survey.logging.plotKind = kLoggingChange;
    RecordedChart chart = s.Record();
    const ChartLayout& l = chart.layout;
    // Left and right borders, the ground line running across to X7, and the heading rule 5 mm
    // under the top: each is drawn once at width 1.
    for (auto [x1, y1, x2, y2] : {std::array{l.X3, l.Y0, l.X3, l.Y2}, std::array{l.X6, l.Y0, l.X6, l.Y2},
                                  std::array{l.X3, l.Y1, l.X7, l.Y1}, std::array{l.X3, l.Y2 - 5, l.X6, l.Y2 - 5}}) {
        auto lines = chart.LinesBetween(x1, y1, x2, y2);
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const RecordedOp& op) { return op.width == 1; }), 1);
    }
    // At 1/200 one metre of depth is 5 mm, so 10 m spans 50 mm above Y1.
    auto y = [&](double d) { return l.Y1 - d * 5; };
    for (int d = 0; d <= 10; ++d) {
        bool labelStep = d % 5 == 0;
        auto tick = chart.LinesBetween(l.X6, y(d), l.X6 - (labelStep ? 2 : 1), y(d));
        ASSERT_EQ(tick.size(), 1u) << d;
        EXPECT_EQ(tick[0].width, 1 + (labelStep ? 1 : 0));
        auto grid = chart.LinesBetween(l.X4, y(d), l.X6 - 5, y(d));
        ASSERT_EQ(grid.size(), labelStep ? 1u : 0u) << d;
        if (labelStep) {
            // The grid line at the ground is solid; deeper ones are dotted.
            EXPECT_EQ(grid[0].style, d == 0 ? kSolid : kDotted);
        }
    }
    // No "0" text stands near the right border, so the ground gets no depth label.
    for (const RecordedOp& zero : chart.Texts("0")) EXPECT_LT(zero.x1, l.X6 - 5) << "no depth label at the ground";
    auto ten = chart.Texts("10");
    ASSERT_FALSE(ten.empty());
    // The last "10" is the depth label: one 8-pt em left of the border and 3 mm above its depth
    // line.
    EXPECT_NEAR(ten.back().x1, l.X6 - EmOf(8), 1e-9);
    EXPECT_NEAR(ten.back().y1, y(10) + 3, 1e-9);
    auto title = chart.Texts("地下水検層結果");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_NEAR(title[0].y1, l.Y2 - 0.7, 1e-9);
    const std::string caption = "比抵抗値変化量(kΩ･cm)";
    ASSERT_TRUE(chart.HasText(caption));
    // The caption's y is 60 % of the way from the ground line up to the heading rule, plus half a
    // 10.5-pt em.
    EXPECT_NEAR(chart.Texts(caption)[0].y1, l.Y1 + 0.6 * (l.Y2 - 5 - l.Y1) + EmOf(10.5) / 2, 1e-9);
    // Drawing writes the depth range it used back into the survey.
    EXPECT_EQ(s.survey.logging.depthRange, (std::array<float, 3>{0, 0, 10}));
}

TEST(LoggingDiagram, LegendStandsAtItsPositionAndListsPlottedRuns) {
    // Runs 0 to 2 plotted, run 3 labelled but not plotted: three entries.
    std::string file = DiagramLoggingFile({"0分", "10分", "30分", "60分"}, {{1, {5, 4, 3, 2}}, {3, {5, 4, 3, 2}}});
    struct Case {
        int16_t position;
        bool left, lower;
    };
    // Positions 0 to 3 put the legend in the upper-left, upper-right, lower-left and lower-right
    // corners; position 4, below, draws none.
    for (Case c : {Case{0, true, false}, Case{1, false, false}, Case{2, true, true}, Case{3, false, true}}) {
        SCOPED_TRACE(c.position);
        LoggingSurvey s(file);
        s.survey.logging.legendPosition = c.position;
        for (int r : {0, 1, 2}) s.survey.logging.curves[r].plot = 1;
        s.survey.logging.curves[3].plot = 0;
        s.survey.logging.curves[1].mark = "○";
        s.survey.logging.curves[1].colour = 4;
        RecordedChart chart = s.Record();
        const ChartLayout& l = chart.layout;
        const double xa = c.left ? l.X4 + 2 : l.X6 - 25;
        // In a lower corner the legend is raised by three 3 mm entries so that its last entry
        // stays above Y0.
        const double ya = c.lower ? l.Y0 + 2.5 + 3 * 3 : l.Y1 - 2.5;
        for (auto [label, k] : {std::pair{"0分", 0}, std::pair{"10分", 1}, std::pair{"30分", 2}}) {
            auto text = chart.Texts(label);
            ASSERT_EQ(text.size(), 1u) << label;
            EXPECT_NEAR(text[0].x1, xa, 1e-9);
            EXPECT_NEAR(text[0].y1, ya - 3 * k, 1e-9);
            EXPECT_EQ(text[0].size, 7);
            // Each entry's pen sample runs 10 to 20 mm right of its label, 1 mm below the label's
            // y.
            EXPECT_EQ(chart.LinesBetween(xa + 10, ya - 3 * k - 1, xa + 20, ya - 3 * k - 1).size(), 1u);
        }
        EXPECT_FALSE(chart.HasText("60分"));
        auto sample = chart.LinesBetween(xa + 10, ya - 4, xa + 20, ya - 4)[0];
        // Colour index 4 is expected to draw as (128, 0, 0).
        EXPECT_EQ(sample.color, (Rgb{128, 0, 0}));
        auto marks = chart.Texts("○");
        ASSERT_FALSE(marks.empty());
        // The mark is centred on the sample line at xa + 15 and uses the 6-pt default size.
        EXPECT_NEAR(marks[0].x1, xa + 15 - EmOf(6) / 2, 1e-9);
        EXPECT_NEAR(marks[0].y1, ya - 4 + EmOf(6) / 2, 1e-9);
    }
    LoggingSurvey none(file);
    none.survey.logging.legendPosition = 4;
    EXPECT_FALSE(none.Record().HasText("0分"));
}

TEST(LoggingDiagram, SettingsWindowSampleDrawsTheLegendsPenAndMark) {
    std::string file = DiagramLoggingFile({"0分", "10分", "30分"}, {{1, {5, 4, 3}}, {3, {5, 4, 3}}});
    struct Case {
        int16_t lineType, colour, width;
        const char* mark;
        float markSize;
        bool markDrawn;
    };
    // The last case mixes out-of-range inputs: line type 7 draws solid, width -1 is raised to 1,
    // and mark size 0 prints no mark.
    const Case cases[] = {
        {0, 4, 2, "○", 6, true},  {1, 9, 3, "▲", 9.5f, true}, {2, 14, 0, "なし", 6, false},
        {7, 0, -1, "×", 0, false},   // unknown line type solid, width at least 1, size 0 prints nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lineType);
        LoggingSurvey s(file);
        s.survey.logging.legendPosition = 0;
        s.survey.logging.curves[0].plot = s.survey.logging.curves[1].plot = 0;   // run 2 heads the legend
        LoggingCurveRow& row = s.survey.logging.curves[2];
        // The trailing 1 turns plotting on, which puts run 2 at the head of the legend.
        row = {c.lineType, c.colour, c.width, c.mark, c.markSize, 1};
        RecordedChart chart = s.Record();
        const double xa = chart.layout.X4 + 2, y = chart.layout.Y1 - 2.5 - 1;   // the first entry
        auto legend = chart.LinesBetween(xa + 10, y, xa + 20, y);
        ASSERT_EQ(legend.size(), 1u);

        FixedMetricsSurface metrics;
        RecordingSurface sample(metrics, 1);
        // For a 58.5 × 27 picture the sample line runs from 0.5 to 58 at half height, y = -13.5,
        // since y points down in the picture.
        DrawLoggingCurveSample(sample, row, 58.5, 27);   // 585 × 270 in tenths
        const std::vector<RecordedOp>& ops = sample.Ops();
        ASSERT_EQ(ops.size(), c.markDrawn ? 2u : 1u);
        RecordedOp expected;
        expected.kind = RecordedOp::kLine;
        expected.x1 = 0.5, expected.y1 = -13.5, expected.x2 = 58, expected.y2 = -13.5;
        expected.color = legend[0].color;
        expected.width = legend[0].width;
        expected.style = legend[0].style;
        // Comparing the JSON of whole ops checks that every field matches the legend's pen, not
        // only the position.
        EXPECT_EQ(JsonLine(ops[0]), JsonLine(expected));
        if (!c.markDrawn) continue;
        EXPECT_EQ(ops[1].text, c.mark);
        EXPECT_EQ(ops[1].font, "ＭＳ ゴシック");
        EXPECT_EQ(ops[1].size, c.markSize);
        EXPECT_EQ(ops[1].color, legend[0].color);
        // Centred on (29.3, 14) of the picture.
        EXPECT_NEAR(ops[1].x1, 29.3 - metrics.TextWidth(c.mark) / 2, 1e-9);
        EXPECT_NEAR(ops[1].y1, -(14 - EmOf(c.markSize) / 2), 1e-9);
        auto marks = chart.Texts(c.mark);
        ASSERT_FALSE(marks.empty());
        EXPECT_EQ(marks[0].size, c.markSize);
    }
}

// Change plot: run 2 minus run 1 gives -1 at 0 m and 1 m, no value at 2 m because run 1 is 0
// there, 7 at 3 m and -1 at 4 m.
TEST(LoggingDiagram, CurvesBreakWhereRunOneHasNoValue) {
    // Run 1 measured nothing at 2 m. Change plot: run 2 is plotted less run 1.
    std::string file = DiagramLoggingFile({"0分", "10分", "30分"}, {{0, {3, 2, 1}},
                                                             {1, {3, 2, 1}},
                                                             {2, {3, 0, 1}},
                                                             {3, {3, 2, 9}},
                                                             {4, {3, 2, 1}}});
    LoggingSurvey s(file);
    s.survey.logging.plotKind = kLoggingChange;
    s.survey.logging.maximum = 4;
    s.survey.logging.legendPosition = 4;
    s.survey.logging.curves[0].plot = 1;
    s.survey.logging.curves[1].plot = 0;
    s.survey.logging.curves[2].lineType = 1;
    s.survey.logging.curves[2].width = 3;
    s.survey.logging.curves[2].mark = "×";
    RecordedChart chart = s.Record();
    const ChartLayout& l = chart.layout;
    // Values above the maximum of 4 are drawn at X5, while negative values are not clamped and
    // fall left of X4.
    auto x = [&](double v) { return l.X4 + (l.X5 - l.X4) * std::min(v, 4.0) / 4; };
    auto y = [&](double d) { return l.Y1 - d * 5; };
    // Run 2 plots 1 - 2 = -1 (left of the zero line), and 9 - 2 = 7 above the maximum at X5.
    EXPECT_LT(x(-1), l.X4);
    // The entry at 2 m is never looked up, since both segments touching it are expected absent.
    const double run2[] = {-1, -1, 1, 7, -1};
    for (int j = 1; j <= 4; ++j) {
        auto segment = chart.LinesBetween(x(run2[j - 1]), y(j - 1), x(run2[j]), y(j));
        bool broken = j == 2 || j == 3;
        ASSERT_EQ(segment.size(), broken ? 0u : 1u) << j;
        if (!broken) {
            EXPECT_EQ(segment[0].style, kDashed);
            EXPECT_EQ(segment[0].width, 3);
        }
    }
    // Run 0 is plotted with its own value, 3, not as a difference.
    EXPECT_EQ(chart.LinesBetween(x(3), y(0), x(3), y(1)).size(), 1u);   // run 0
    EXPECT_EQ(chart.LinesBetween(x(2), y(0), x(2), y(1)).size(), 0u);   // run 1 is not plotted
    std::vector<double> markDepths;
    // Each mark is centred on its point, so its depth is recovered as (Y1 - y1 + half a 6-pt em) /
    // 5 mm per metre.
    for (const RecordedOp& mark : chart.Texts("×")) markDepths.push_back(std::round((l.Y1 - mark.y1 + EmOf(6) / 2) / 5));
    // No mark is drawn at 2 m, where run 1 has no value.
    EXPECT_EQ(markDepths, (std::vector<double>{0, 1, 3, 4}));
}

TEST(LoggingDiagram, RedrawDrawsTheDataOfTheLastFullRun) {
    LoggingSurvey s(TwoRuns(3));
    RecordedChart first = s.Record();
    // With the file gone, only the data carried over from the first draw can produce the redrawn
    // diagram.
    std::filesystem::remove(s.survey.loggingFile);
    RecordedChart redrawn = s.Record(true);
    EXPECT_EQ(ValueLabels(redrawn), ValueLabels(first));
    EXPECT_DOUBLE_EQ(redrawn.layout.X7, first.layout.X7);
    // A full run finds no file: the diagram is left out, and so in the next redraw.
    RecordedChart missing = s.Record();
    // A left-out diagram takes no width: X7 falls back to X3.
    EXPECT_DOUBLE_EQ(missing.layout.X7, first.layout.X3);
    EXPECT_TRUE(ValueLabels(missing).empty());
    EXPECT_TRUE(ValueLabels(s.Record(true)).empty());
}

TEST(LoggingDiagram, UndefinedScaleValuesAreCorrected) {
    struct Case {
        const char* name;
        float maximum;
        std::array<float, 3> intervals;
    };
    // The reference uses the survey's own maximum and intervals of 10, 1 and 5; every bad case
    // below is expected to draw exactly like it.
    LoggingSurvey reference(TwoRuns(3.2f));
    reference.survey.logging.scaleIntervals = {10, 1, 5};
    RecordedChart expected = reference.Record();
    for (Case c : {Case{"negative maximum", -5, {10, 1, 5}}, Case{"zero intervals", 0, {0, 0, 0}},
                   Case{"negative intervals", 0, {-2, -1, -5}}, Case{"not a number", NAN, {NAN, NAN, NAN}}}) {
        SCOPED_TRACE(c.name);
        LoggingSurvey s(TwoRuns(3.2f));
        s.survey.logging.maximum = c.maximum;
        s.survey.logging.scaleIntervals = c.intervals;
        RecordedChart chart = s.Record();
        EXPECT_EQ(chart.ops.size(), expected.ops.size());
        EXPECT_EQ(ValueLabels(chart), ValueLabels(expected));
        // NaN never compares equal, so only the other cases check that the survey keeps the value
        // it was given.
        if (!std::isnan(c.maximum)) {
            EXPECT_EQ(s.survey.logging.maximum, c.maximum) << "the survey keeps its value";
        }
    }
    // A maximum too small for a single's steps still ends.
    LoggingSurvey tiny(TwoRuns(3.2f));
    // 1e-45f is about the smallest positive float, so each step is nearly nothing; the op count
    // bound shows that drawing still finishes.
    tiny.survey.logging.maximum = 1e-45f;
    EXPECT_LT(tiny.Record().ops.size(), 5000u);
}

}  // namespace
}  // namespace qz
