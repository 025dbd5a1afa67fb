// The fit plot of one test, recorded: readings, the fitted line and the caption.
#include "chart/fit_pages.h"
#include "chart/fit_plot.h"
#include "chart/fixed_metrics_surface.h"
#include "chart/recording_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace qz {
namespace {

// A pumping test whose rows 2 to 4 lie on s = 100 - 20 x and whose rows 1 and 5 do not.
TestResultRow RecoveryRow() {
    TestResultRow row;
    row.survey = "site/KB-9.GWA";
    row.set = "pumping";
    row.number = 3;
    row.top = 3;
    row.bottom = 5;
    row.status = kStatusOk;
    row.kMantissa = "2.29";
    row.kExponent = "-3";
    row.k = 2.29e-3f;
    // The fields are first row, last row, slope, intercept and r², matching the caption's rows 2–4
    // and r² = 0.995.
    row.fit = LineFit{2, 4, -20, 100, 0.9951};
    row.plot.kind = PlotKind::kRecovery;
    const double xs[] = {0.2, 0.5, 1.0, 1.5, 2.5};
    for (int i = 0; i < 5; ++i)
        row.plot.points.push_back({xs[i], 100 - 20 * xs[i] + (i == 0 || i == 4 ? 7 : 0), i + 1, i >= 1 && i <= 3});
    return row;
}

// Keeps the scale DrawFitPlot returns next to the recorded operations, so tests can map
// millimetres back to plot values.
struct Drawn {
    std::vector<RecordedOp> ops;
    FitPlotScale scale;
};

// Always draws into the box {10, 20, 90, 80}. The recording surface wraps fixed metrics and counts
// y downwards, and the magnification goes to both the recorder and DrawFitPlot.
Drawn Draw(const TestResultRow& row, double magnification = 1, FitMarkers markers = FitMarkers::kEveryReading) {
    FixedMetricsSurface inner;
    RecordingSurface recorder(inner, magnification, VerticalAxis::kDownwards);
    const FitPlotScale scale = DrawFitPlot(recorder, magnification, {10, 20, 90, 80}, row, 0, markers);
    return {recorder.Ops(), scale};
}

int Count(const std::vector<RecordedOp>& ops, RecordedOp::Kind kind) {
    return static_cast<int>(std::count_if(ops.begin(), ops.end(), [kind](const RecordedOp& op) { return op.kind == kind; }));
}

bool HasText(const std::vector<RecordedOp>& ops, const std::string& text) {
    return std::any_of(ops.begin(), ops.end(), [&](const RecordedOp& op) { return op.kind == RecordedOp::kText && op.text == text; });
}

TEST(FitPlot, FittedReadingsFilledOthersOpenAndTheLineLiesOnTheFitAtAnyMagnification) {
    for (double magnification : {1.0, 2.5}) {
        const Drawn drawn = Draw(RecoveryRow(), magnification);
        ASSERT_TRUE(drawn.scale.hasArea);
        // Readings draw as discs when fitted (rows 2 to 4) and as circles otherwise (rows 1 and
        // 5).
        EXPECT_EQ(Count(drawn.ops, RecordedOp::kDisc), 3);
        EXPECT_EQ(Count(drawn.ops, RecordedOp::kCircle), 2);
        std::vector<RecordedOp> lines;
        // The fitted line is recognised only by its colour, and exactly one line may carry it.
        for (const RecordedOp& op : drawn.ops)
            if (op.kind == RecordedOp::kLine && op.color == kFitLineColour) lines.push_back(op);
        ASSERT_EQ(lines.size(), 1u);
        const FitPlotScale& s = drawn.scale;
        // These invert the linear map from values to millimetres. valueX sends areaLeft to xLeft;
        // valueY sends areaBottom to yBottom, because millimetre y grows downwards.
        auto valueX = [&](double mm) { return s.xLeft + (mm - s.areaLeft) / (s.areaRight - s.areaLeft) * (s.xRight - s.xLeft); };
        auto valueY = [&](double mm) { return s.yBottom + (s.areaBottom - mm) / (s.areaBottom - s.areaTop) * (s.yTop - s.yBottom); };
        // Across the fitted window, rows 2 to 4, and on s = 100 - 20 x.
        EXPECT_NEAR(valueX(lines[0].x1), 0.5, 1e-9);
        EXPECT_NEAR(valueX(lines[0].x2), 1.5, 1e-9);
        EXPECT_NEAR(valueY(lines[0].y1), 90, 1e-9);
        EXPECT_NEAR(valueY(lines[0].y2), 70, 1e-9);
        // Every reading inside the area.
        for (const RecordedOp& op : drawn.ops)
            if (op.kind == RecordedOp::kDisc || op.kind == RecordedOp::kCircle) {
                // The inequalities are strict, so a marker centre on the area's edge also fails.
                EXPECT_GT(op.x1, s.areaLeft);
                EXPECT_LT(op.x1, s.areaRight);
                EXPECT_GT(op.y1, s.areaTop);
                EXPECT_LT(op.y1, s.areaBottom);
            }
    }
    EXPECT_TRUE(HasText(Draw(RecoveryRow()).ops, "k = 2.29×10⁻³ cm/sec, r² = 0.995, 行 2–4"));
    EXPECT_TRUE(HasText(Draw(RecoveryRow()).ops, "KB-9 揚水 03  3.00–5.00 m"));
}

TEST(FitPlot, TestsWithoutCoefficientSayWhyAndDrawNoLine) {
    TestResultRow failed = RecoveryRow();
    failed.status = kStatusFitFailed;
    failed.reason = "the head difference of point 4 is 0";
    failed.set = "jft";
    failed.kMantissa.clear();
    failed.kExponent.clear();
    failed.k.reset();
    failed.fit.reset();
    failed.plot.kind = PlotKind::kJft;
    // With no reading fitted, all five draw as open circles.
    for (PlotReading& p : failed.plot.points) p.fitted = false;
    // One unplotted reading adds the third caption line, which says it was not drawn.
    failed.plot.unplotted = 1;
    const Drawn drawn = Draw(failed);
    EXPECT_EQ(Count(drawn.ops, RecordedOp::kDisc), 0);
    EXPECT_EQ(Count(drawn.ops, RecordedOp::kCircle), 5);
    EXPECT_FALSE(std::any_of(drawn.ops.begin(), drawn.ops.end(),
                             [](const RecordedOp& op) { return op.kind == RecordedOp::kLine && op.color == kFitLineColour; }));
    EXPECT_EQ(FitPlotCaption(failed, 0),
              (std::vector<std::string>{"k: －", "近似失敗：点 4 の水頭差が 0 です", "対数をとれない読み取り値 1 点は描いていません"}));
    EXPECT_TRUE(HasText(drawn.ops, "k: －"));

    // An unreadable test has no readings and no fit. It gets no plot area and shows only the
    // reason text.
    TestResultRow unreadable;
    unreadable.set = "pumping";
    unreadable.status = kStatusUnreadable;
    unreadable.reason = "the file ends before the recovery table";
    const Drawn nothing = Draw(unreadable);
    EXPECT_FALSE(nothing.scale.hasArea);
    EXPECT_TRUE(HasText(nothing.ops, "読込不可：the file ends before the recovery table"));
}

TEST(FitPlot, SteadyStateShowsItsReadingsAndTheFormulaInputs) {
    TestResultRow row;
    row.set = "steady";
    row.status = kStatusOk;
    row.kMantissa = "8.73";
    row.kExponent = "-4";
    row.k = 8.73e-4f;
    row.plot.kind = PlotKind::kSteady;
    // The caption below shows these as Q = 50, m = 4, L = 200, r = 3.3 and s = 150.
    row.plot.steady = CurrentTest::SteadyInputs{false, 50, 4, 200, 3.3, 150};
    row.plot.points = {{0, 2.0, 1, false}, {10, 3.5, 2, false}};
    const Drawn drawn = Draw(row, 1);
    EXPECT_EQ(Count(drawn.ops, RecordedOp::kCircle), 2);
    EXPECT_TRUE(HasText(drawn.ops, "Q = 50 cm³/s, m = 4, L = 200 cm, r = 3.3 cm, s = 150 cm"));
    // Levels grow downwards: the deeper reading is drawn lower.
    std::vector<RecordedOp> circles;
    for (const RecordedOp& op : drawn.ops)
        if (op.kind == RecordedOp::kCircle) circles.push_back(op);
    // The reading at level 3.5 is deeper than the one at 2.0, so its millimetre y is larger.
    // yBottom > yTop shows the value axis runs reversed.
    EXPECT_GT(circles[1].y1, circles[0].y1);
    EXPECT_GT(drawn.scale.yBottom, drawn.scale.yTop);
}

// RecoveryRow with its 95 % interval and a check it fails.
TestResultRow ReviewedRow() {
    // Shifts the fitted rows by −0.25, +0.5 and −0.25. The residuals are then nonzero but sum to 0
    // and are symmetric in x, so the least-squares line stays s = 100 − 20 x while SetSlopeError
    // gets a positive error.
    TestResultRow row = RecoveryRow();
    std::vector<std::pair<double, double>> fitted;
    for (const PlotReading& p : row.plot.points)
        if (p.fitted) fitted.emplace_back(p.x, p.y + (p.row == 3 ? 0.5 : -0.25));
    SetSlopeError(*row.fit, fitted);
    row.kInterval = KInterval{1.9e-3, 2.8e-3};
    row.checks = {{FitCheckKind::kLowDetermination, 0.93}};
    return row;
}

TEST(FitPlot, CaptionGivesTheIntervalAndTheChecksFollowInRed) {
    struct Case {
        const char* what;
        KInterval interval;
        const char* kMantissa;
        const char* kExponent;
        const char* text;
    } cases[] = {
        {"the exponent of k shared", {1.9e-3, 2.8e-3}, "2.29", "-3", "(95 %: 1.9–2.8×10⁻³)"},
        {"three digits where two read alike", {1.588e-4, 1.5996e-4}, "1.59", "-4", "(95 %: 1.59–1.60×10⁻⁴)"},
        {"no upper bound", {3.1e-4, std::nullopt}, "3.89", "-4", "(95 %: 3.1×10⁻⁴ 以上、上限なし)"},
        {"bounds far apart each in their own notation", {5.0e-5, 2.8e-3}, "2.29", "-3", "(95 %: 5.0×10⁻⁵–2.8×10⁻³)"},
        {"a JFT interval down to 0", {0, 4.6e-3}, "2.29", "-3", "(95 %: 0–4.6×10⁻³)"},
    };
    // Each case overrides the interval and the k digits. The first caption line must contain the
    // expected interval text right before ", r² = 0.995, 行 2–4".
    for (const Case& c : cases) {
        TestResultRow row = ReviewedRow();
        row.kInterval = c.interval;
        row.kMantissa = c.kMantissa;
        row.kExponent = c.kExponent;
        const std::string caption = FitPlotCaption(row, 0).front();
        EXPECT_NE(caption.find(std::string(" ") + c.text + ", r² = 0.995, 行 2–4"), std::string::npos)
            << c.what << ": " << caption;
    }
    TestResultRow jft = ReviewedRow();
    jft.plot.kind = PlotKind::kJft;
    // JFT plots label the fitted window with 点 (points) instead of 行 (rows).
    EXPECT_NE(FitPlotCaption(jft, 0).front().find(", 点 2–4"), std::string::npos);

    const Drawn drawn = Draw(ReviewedRow());
    std::string red;
    for (const RecordedOp& op : drawn.ops)
        if (op.kind == RecordedOp::kText && op.color == kFitCheckColour) red += op.text;
    EXPECT_EQ(red, "点検：直線性が低い r²=0.93");
}

TEST(FitPlot, SlopeBoundsAreThinDashedLinesThroughTheCentreOfTheFittedPoints) {
    const TestResultRow row = ReviewedRow();
    const Drawn drawn = Draw(row);
    const FitPlotScale& s = drawn.scale;
    auto valueX = [&](double mm) { return s.xLeft + (mm - s.areaLeft) / (s.areaRight - s.areaLeft) * (s.xRight - s.xLeft); };
    auto valueY = [&](double mm) { return s.yBottom + (s.areaBottom - mm) / (s.areaBottom - s.areaTop) * (s.yTop - s.yBottom); };
    const std::optional<SlopeBounds> bounds = SlopeInterval(*row.fit);
    ASSERT_TRUE(bounds);
    std::vector<double> slopes;
    for (const RecordedOp& op : drawn.ops) {
        // Bound lines are recognised by kFitBoundColour and must be dashed and of width 1.
        if (op.kind != RecordedOp::kLine || op.color != kFitBoundColour) continue;
        EXPECT_EQ(op.style, kDashed);
        EXPECT_EQ(op.width, 1);
        const double x1 = valueX(op.x1), y1 = valueY(op.y1), x2 = valueX(op.x2), y2 = valueY(op.y2);
        const double slope = (y2 - y1) / (x2 - x1);
        // Through the centre of the fitted points.
        EXPECT_NEAR(y1 + slope * (row.fit->meanX - x1), row.fit->meanY, 1e-6);
        EXPECT_GE(y1, s.yBottom - 1e-9);
        EXPECT_LE(y1, s.yTop + 1e-9);
        slopes.push_back(slope);
    }
    ASSERT_EQ(slopes.size(), 2u);
    // The lower bound is drawn first, then the upper.
    EXPECT_NEAR(slopes[0], bounds->low, 1e-6);
    EXPECT_NEAR(slopes[1], bounds->high, 1e-6);

    // Two fitted points: no bounds to draw.
    TestResultRow two = RecoveryRow();
    // Two points leave no degree of freedom, so SetSlopeError leaves no error and no bound lines
    // are drawn.
    SetSlopeError(*two.fit, {{0.5, 90}, {1.5, 70}});
    for (const RecordedOp& op : Draw(two).ops) EXPECT_FALSE(op.kind == RecordedOp::kLine && op.color == kFitBoundColour);
}

TEST(FitPlot, LongCaptionWrapsInsteadOfShrinkingBelowLegibleSize) {
    TestResultRow row = ReviewedRow();
    // The extra checks and three unplotted readings lengthen the caption enough that it must wrap
    // in the narrow box.
    row.checks.push_back({FitCheckKind::kWindowSpread, 12.5, 3, 6});
    row.checks.push_back({FitCheckKind::kFewPoints, 2});
    row.plot.unplotted = 3;
    FixedMetricsSurface inner;
    RecordingSurface recorder(inner, 1, VerticalAxis::kDownwards);
    const FitPlotBox narrow{10, 20, 55, 80};
    DrawFitPlot(recorder, 1, narrow, row, 0);
    std::vector<RecordedOp> captionLines;
    for (const RecordedOp& op : recorder.Ops())
        // Caption lines start at the box's left edge, below the title.
        if (op.kind == RecordedOp::kText && std::fabs(op.x1 - (narrow.left + 1)) < 1e-9 && op.y1 > narrow.top + 5)
            captionLines.push_back(op);
    // More drawn lines than caption and check strings means at least one string was wrapped.
    ASSERT_GT(captionLines.size(), FitPlotCaption(row, 0).size() + FitPlotChecks(row).size());
    std::string joined;
    for (const RecordedOp& op : captionLines) {
        EXPECT_GE(op.size, 6.5) << op.text;
        // Each line keeps a 1 mm margin on either side of the box and a size of at least 6.5.
        EXPECT_LE(op.w, narrow.width - 2 + 1e-9) << op.text;
        joined += op.text;
    }
    // Nothing of the caption is lost at the breaks but the spaces there.
    std::string whole;
    for (const std::string& line : FitPlotCaption(row, 0)) whole += line;
    for (const std::string& line : FitPlotChecks(row)) whole += line;
    auto withoutSpaces = [](std::string text) {
        std::erase(text, ' ');
        return text;
    };
    // Spaces are removed before comparing, because a break may drop the space where it falls.
    EXPECT_EQ(withoutSpaces(joined), withoutSpaces(whole));
}

TEST(FitPlot, PaperLeavesOutHollowMarkersOnTopOfOthersButEveryFittedOneAndTheRecordKeepAll) {
    // Every reading twice, the copy a hair's breadth away; one more hollow
    // reading clearly apart from the others (about 0.6 mm).
    TestResultRow row = RecoveryRow();
    const std::vector<PlotReading> once = row.plot.points;
    for (const PlotReading& r : once) row.plot.points.push_back({r.x + 1e-6, r.y, r.row, r.fitted});
    // The extra reading is row 6, unfitted, 0.02 to the right of row 1.
    row.plot.points.push_back({once[0].x + 0.02, once[0].y, 6, false});

    for (double magnification : {1.0, 2.5}) {
        const Drawn every = Draw(row, magnification);
        // Every marker is drawn: 2 hollow readings plus their 2 copies plus row 6 give 5 circles,
        // and 3 fitted readings plus copies give 6 discs.
        EXPECT_EQ(Count(every.ops, RecordedOp::kCircle), 5);
        EXPECT_EQ(Count(every.ops, RecordedOp::kDisc), 6);
        const Drawn paper = Draw(row, magnification, FitMarkers::kDistinguishable);
        // On paper, the 2 hollow copies on top of their originals are left out, which gives 3
        // circles; fitted discs are never dropped.
        EXPECT_EQ(Count(paper.ops, RecordedOp::kCircle), 3) << magnification;
        EXPECT_EQ(Count(paper.ops, RecordedOp::kDisc), 6) << magnification;
    }

    FixedMetricsSurface measuring;
    // The JSON record keeps all markers whatever a paper drawing leaves out.
    const std::string lines = FitPagesJsonLines({row}, 0, measuring);
    auto occurrences = [&](const std::string& what) {
        int n = 0;
        // The search resumes one byte after each match, so every occurrence in the text is
        // counted.
        for (size_t at = lines.find(what); at != std::string::npos; at = lines.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(occurrences("\"op\":\"circle\""), 5);
    EXPECT_EQ(occurrences("\"op\":\"disc\""), 6);
}

}  // namespace
}  // namespace qz
