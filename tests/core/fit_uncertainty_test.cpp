// How sure a fitted coefficient is: Student's t, the slope's standard error,
// the 95 % interval of k, the window sensitivity and the checks.
#include "fielddata/fit_checks.h"
#include "fielddata/fit_uncertainty.h"
#include "fielddata/jft_analysis.h"
#include "fielddata/pump_analysis.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qz {
namespace {

TEST(FitUncertainty, StudentTQuantilesMatchTheTables) {
    struct Case {
        double p;
        int degrees;
        double t;
    } cases[] = {
        {0.975, 1, 12.706204736174698}, {0.975, 2, 4.302652729749464},  {0.975, 3, 3.182446305284263},
        {0.975, 10, 2.228138851986274}, {0.975, 30, 2.0422724563012373}, {0.975, 1000, 1.9623390808264078},
        {0.025, 4, -2.7764451051977934}, {0.95, 5, 2.015048372669157},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(StudentTQuantile(c.p, c.degrees), c.t, 1e-9 * std::fabs(c.t)) << c.p << " " << c.degrees;
    EXPECT_TRUE(std::isnan(StudentTQuantile(0.975, 0)));
}

// A line through the points 1 to 3 (x 0, 1, 2) with residuals +1, −2, +1
// around it: Sxx = 2, residual sum 6, se = √(6 / 1 / 2) = √3.
LineFit ScatteredFit(double slope) {
    LineFit fit(1, 3, slope, 10, 0.9);
    SetSlopeError(fit, {{0, 10 + 1}, {1, 10 + slope - 2}, {2, 10 + 2 * slope + 1}});
    return fit;
}

TEST(FitUncertainty, IntervalOfKFollowsTheSlopeBoundsOrOpensAtAFlatLine) {
    const double t1 = 12.706204736174698, se = std::sqrt(3.0);
    const LineFit steep = ScatteredFit(-100), flat = ScatteredFit(-10);
    EXPECT_EQ(steep.points, 3);
    EXPECT_NEAR(*steep.slopeError, se, 1e-12);
    EXPECT_NEAR(steep.meanX, 1, 1e-12);
    EXPECT_NEAR(steep.meanY, -90, 1e-12);
    const double half = t1 * se;   // 22.0
    struct Case {
        const char* what;
        LineFit fit;
        bool proportional;
        double low;
        std::optional<double> high;
    } cases[] = {
        // Recovery tests: k ∝ 1 / |slope|.
        {"recovery", steep, false, 100 / (100 + half), 100 / (100 - half)},
        {"recovery, slope interval across 0: no upper bound", flat, false, 10 / (10 + half), std::nullopt},
        // JFT: k ∝ |slope|; across 0 the lower bound is 0.
        {"jft", steep, true, (100 - half) / 100, (100 + half) / 100},
        {"jft, slope interval across 0: down to 0", flat, true, 0, (10 + half) / 10},
    };
    for (const Case& c : cases) {
        const std::optional<KInterval> interval = KIntervalOf(1.0, c.fit, c.proportional);
        ASSERT_TRUE(interval) << c.what;
        EXPECT_NEAR(interval->low, c.low, 1e-9) << c.what;
        ASSERT_EQ(interval->high.has_value(), c.high.has_value()) << c.what;
        if (c.high) {
            EXPECT_NEAR(*interval->high, *c.high, 1e-9) << c.what;
        }
    }

    // Two points leave no degree of freedom: no error, no interval.
    LineFit two(1, 2, -5, 0, 1);
    SetSlopeError(two, {{0, 0}, {1, -5}});
    EXPECT_EQ(two.points, 2);
    EXPECT_FALSE(two.slopeError);
    EXPECT_FALSE(KIntervalOf(1.0, two, false));
}

// Deterministic noise of about a centimetre (pumping) or a hundredth of a
// decade (JFT) around a known line.
constexpr double kNoise[] = {0.8, -1.1, 0.3, 1.4, -0.6, -1.3, 0.9, 0.2, -0.7, 0.5};

// A simple-Jacob test whose ten recovery rows lie on s = 20 + 30 x (cm,
// x = log10(10 t) = 1, 1.25, ... 3.25) plus `noise` times kNoise, fitted as
// windows of `window`.
CurrentTest NoisyJacobTest(double noise, float window, int outlierRow = 0, double outlier = 0) {
    CurrentTest t;
    t.TopDepth = 10;
    t.BottomDepth = 12;
    t.StaticLevel = 1;
    t.Method = 1;
    t.PumpRows = 8;
    for (int i = 1; i <= 8; ++i) {
        t.PumpTime[i] = 5.0f * i;
        t.PumpVolume[i] = 10;
    }
    t.RecRows = 10;
    t.FitWindow = window;
    for (int i = 1; i <= 10; ++i) {
        const double x = 1 + 0.25 * (i - 1);
        const double s = 20 + 30 * x + noise * kNoise[i - 1] + (i == outlierRow ? outlier : 0);
        t.RecTime[i] = static_cast<float>(std::pow(10.0, x) / 10);
        t.RecLevel[i] = static_cast<float>(1 + s / 100);
    }
    return t;
}

TEST(FitUncertainty, NoisyTestsGiveAnIntervalThatCoversTheTrueCoefficient) {
    // Pumping: one window over all ten rows, so the line is an ordinary fit.
    CurrentTest pumping = NoisyJacobTest(1, 10);
    AnalysePumpTest(pumping, Settings{});
    ASSERT_TRUE(pumping.hasCoefficient());
    const LineFit& fit = *pumping.recoveryFit;
    // k ∝ 1 / |slope|: the k of the true slope 30 cm per decade.
    const double trueK = pumping.KValue * std::fabs(fit.slope) / 30;
    const std::optional<KInterval> interval = KIntervalOf(pumping.KValue, fit, false);
    ASSERT_TRUE(interval && interval->high);
    EXPECT_NE(std::fabs(fit.slope), 30);
    EXPECT_LT(interval->low, trueK);
    EXPECT_GT(*interval->high, trueK);
    // Centimetres of scatter on 67 cm of drawdown pin k within a few per cent.
    EXPECT_LT(*interval->high / interval->low, 1.1);

    // JFT: log10 h = 3 − 0.0005 t plus a hundredth of kNoise, points 1 to 10.
    JftTest jft;
    jft.upperDepth = 10;
    jft.lowerDepth = 11;
    jft.gaugeDepth = 10;
    jft.holeDiameter = 6.6f;
    jft.pipeDiameter = 5;
    jft.firstPoint = 1;
    jft.lastPoint = 10;
    for (int i = 0; i < 10; ++i) {
        const double time = 60.0 * i;
        const double h = std::pow(10.0, 3 - 0.0005 * time + 0.01 * kNoise[i]);
        jft.points.push_back({static_cast<float>(time), static_cast<float>(1000 - h)});
    }
    const JftResult result = AnalyseJftTest(jft, 0);
    ASSERT_TRUE(result.hasK);
    const double trueJftK = result.k * 0.0005 / std::fabs(result.fit->slope);   // k ∝ |slope|
    const std::optional<KInterval> jftInterval = KIntervalOf(result.k, *result.fit, true);
    ASSERT_TRUE(jftInterval && jftInterval->high);
    EXPECT_LT(jftInterval->low, trueJftK);
    EXPECT_GT(*jftInterval->high, trueJftK);
}

TEST(FitUncertainty, WindowSensitivityShowsAnOutlyingPoint) {
    // Windows of 3 on a clean line: every window has the same slope, k does not move.
    CurrentTest clean = NoisyJacobTest(0, 3);
    AnalysePumpTest(clean, Settings{});
    ASSERT_TRUE(clean.windowSpread);
    EXPECT_EQ(clean.windowSpread->windows, 8);
    EXPECT_NEAR(clean.windowSpread->Factor(), 1, 1e-5);
    EXPECT_TRUE(FitChecksOf(*clean.recoveryFit, clean.windowSpread, std::nullopt).empty());

    // Row 6 lies 40 cm above the line. The window of rows 4 to 6 rises to it:
    // slope 30 + 0.25 × 40 / 0.125 = 110, the steepest, so the chosen k is
    // 30 / 110 of the k of the clean windows (those of slope 30, which differ
    // in their last digits only), which give the greatest.
    CurrentTest outlier = NoisyJacobTest(0, 3, 6, 40);
    AnalysePumpTest(outlier, Settings{});
    ASSERT_TRUE(outlier.hasCoefficient());
    EXPECT_EQ(outlier.recoveryFit->firstRow, 4);
    EXPECT_NEAR(outlier.recoveryFit->slope, 110, 1e-3);
    const WindowSpread& spread = *outlier.windowSpread;
    EXPECT_FLOAT_EQ(static_cast<float>(spread.kMin), outlier.KValue);
    EXPECT_NEAR(spread.kMax, clean.KValue, 1e-5 * clean.KValue);
    EXPECT_NEAR(spread.Factor(), 110.0 / 30, 1e-4);
    EXPECT_EQ(spread.maxLastRow - spread.maxFirstRow, 2);
    // Not a window that rises to row 6 or falls from it.
    EXPECT_NE(spread.maxFirstRow, 4);
    EXPECT_NE(spread.maxFirstRow, 6);
    const std::vector<FitCheck> checks = FitChecksOf(*outlier.recoveryFit, outlier.windowSpread, std::nullopt);
    ASSERT_FALSE(checks.empty());
    EXPECT_EQ(FitCheckText(checks.back()), "区間の選び方で k が 3.7 倍（行 " + std::to_string(spread.maxFirstRow) + "–" +
                                               std::to_string(spread.maxLastRow) + "）");
}

TEST(FitUncertainty, ChecksNameEachThresholdTheyFail) {
    LineFit good(1, 5, 1, 0, 0.995);
    good.points = 5;
    LineFit bent = good;
    bent.r2 = 0.93;
    LineFit nearly = good;
    nearly.r2 = 0.9795;
    LineFit two = good;
    two.points = 2;
    const WindowSpread narrow{1e-3, 2e-3, 2, 5, 4}, wide{1e-3, 4.5e-3, 2, 5, 4};
    struct Case {
        const char* what;
        LineFit fit;
        std::optional<WindowSpread> spread;
        std::optional<double> lengthOverDiameter;
        std::vector<std::string> texts;
    } cases[] = {
        {"nothing to say", good, narrow, std::nullopt, {}},
        {"not straight", bent, std::nullopt, std::nullopt, {"直線性が低い r²=0.93"}},
        {"just under the threshold", nearly, std::nullopt, std::nullopt, {"直線性が低い r²=0.9795"}},
        {"two points", two, std::nullopt, std::nullopt, {"近似点 2 点のため信頼区間なし"}},
        {"short JFT interval", good, std::nullopt, 100 / 66.0, {"L/D=1.52 が 4 未満"}},
        {"JFT interval of four diameters", good, std::nullopt, 4.0, {}},
        {"window moves k", good, wide, std::nullopt, {"区間の選び方で k が 4.5 倍（行 2–5）"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts;
        for (const FitCheck& check : FitChecksOf(c.fit, c.spread, c.lengthOverDiameter)) texts.push_back(FitCheckText(check));
        EXPECT_EQ(texts, c.texts) << c.what;
    }
}

}  // namespace
}  // namespace qz
