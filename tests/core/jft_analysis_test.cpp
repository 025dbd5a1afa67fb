#include "fielddata/jft_analysis.h"
#include "fielddata/result_reasons.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// Interval 10-11 m (L = 100 cm), gauge at 10 m, hole 4 cm, pipe 2 cm.
// Heads 0, 900, 990 cm give h = |1000 - p| = 1000, 100, 10: log10 h = 3, 2, 1
// at t = 0, 10, 20, a slope of -0.1 per second.
JftTest WorkedTest() {
    JftTest t;
    t.upperDepth = 10;
    t.lowerDepth = 11;
    t.gaugeDepth = 10;
    t.holeDiameter = 4;
    t.pipeDiameter = 2;
    t.firstPoint = 1;
    t.lastPoint = 3;
    t.points = {{0, 0}, {10, 900}, {20, 990}};
    return t;
}

TEST(JftAnalysis, WorkedCoefficients) {
    // Base: Sx = 30, Sy = 6, Sxx = 500, Sxy = 40; b = (40 - 60) / (500 - 300) = -0.1,
    // a = 2 + 0.1 * 10 = 3. F L / D = 4 * 100 / 4 = 100, ln(100) / ln(10) = 2:
    // k = 0.66125 * 2^2 * 2 * 0.1 / 100 = 5.29E-3.
    JftTest base = WorkedTest();
    // Shape flag 1: F = 2, F L / D = 50, log10 50 = 1.69897:
    // k = 0.66125 * 4 * 1.69897 * 0.1 / 100 = 4.4938E-3.
    JftTest shape = WorkedTest();
    shape.shapeFlag = 1;
    // Offset 50 and points 2 to 4: h = |1000 - p + 50| = 1000, 100, 10 at
    // t = 10, 20, 30; the same slope, intercept 2 + 0.1 * 20 = 4.
    JftTest offset = WorkedTest();
    offset.headOffset = 50;
    offset.points = {{0, 700}, {10, 50}, {20, 950}, {30, 1040}};
    offset.firstPoint = 2;
    offset.lastPoint = 4;
    struct Case {
        const char* what;
        JftTest test;
        int16_t kUnit;
        const char *mantissa, *exponent;
        double intercept;
    } cases[] = {
        {"base", base, 0, "5.29", "-3", 3},
        {"m/sec is a hundredth", base, 1, "5.29", "-5", 3},
        {"shape factor 2", shape, 0, "4.49", "-3", 3},
        {"offset and later points", offset, 0, "5.29", "-3", 4},
    };
    for (const Case& c : cases) {
        JftResult r = AnalyseJftTest(c.test, c.kUnit);
        EXPECT_TRUE(r.hasK) << c.what;
        EXPECT_EQ(r.kMantissa, c.mantissa) << c.what;
        EXPECT_EQ(r.kExponent, c.exponent) << c.what;
        EXPECT_EQ(r.powerSign, "×") << c.what;
        EXPECT_EQ(r.powerBase, "10") << c.what;
        EXPECT_EQ(r.fittedCount, 3) << c.what;
        EXPECT_NEAR(r.slope, -0.1, 1e-9) << c.what;
        EXPECT_NEAR(r.intercept, c.intercept, 1e-9) << c.what;
    }
    JftResult r = AnalyseJftTest(base, 0);
    EXPECT_NEAR(r.k, 5.29e-3f, 1e-8);
    EXPECT_EQ((std::vector<float>{HeadDifference(base, 1), HeadDifference(base, 2), HeadDifference(base, 3)}),
              (std::vector<float>{1000, 100, 10}));
}

TEST(JftAnalysis, FitKeepsItsPointsLineAndDetermination) {
    // h = 1000, 100, 100 at t = 0, 10, 20: log10 h = 3, 2, 2, mean 7/3 at t = 10.
    // Sxx = 200, Sxy = -10 × 2/3 + 10 × (-1/3) = -10: b = -0.05, a = 7/3 + 0.5;
    // Syy = 4/9 + 1/9 + 1/9 = 2/3, r² = 100 / (200 × 2/3) = 0.75.
    JftTest scattered = WorkedTest();
    scattered.points[2].head = 900;
    JftResult r = AnalyseJftTest(scattered, 0);
    ASSERT_TRUE(r.fit);
    EXPECT_EQ(r.fit->firstRow, 1);
    EXPECT_EQ(r.fit->lastRow, 3);
    EXPECT_NEAR(r.fit->slope, -0.05, 1e-9);
    EXPECT_NEAR(r.fit->intercept, 7.0 / 3 + 0.5, 1e-9);
    EXPECT_NEAR(r.fit->r2, 0.75, 1e-9);
    // The worked test's points lie on their line.
    EXPECT_NEAR(AnalyseJftTest(WorkedTest(), 0).fit->r2, 1, 1e-12);

    JftTest notAnalysed = WorkedTest();
    notAnalysed.firstPoint = 0;
    EXPECT_FALSE(AnalyseJftTest(notAnalysed, 0).fit);
}

TEST(JftAnalysis, EveryCaseWithoutCoefficientShowsTheDash) {
    auto with = [](auto change) {
        JftTest t = WorkedTest();
        change(t);
        return t;
    };
    struct Case {
        const char* what;
        JftTest test;
        int16_t fittedCount;
    } cases[] = {
        {"first point 0: not analysed", with([](JftTest& t) { t.firstPoint = 0; }), kJftNotAnalysed},
        {"zero head difference in the range", with([](JftTest& t) { t.points[1].head = 1000; }), kJftFitFailed},
        {"first point equal to last", with([](JftTest& t) { t.lastPoint = 1; }), kJftFitFailed},
        {"last point beyond the data", with([](JftTest& t) { t.lastPoint = 4; }), kJftFitFailed},
        {"last point before the first", with([](JftTest& t) { t.firstPoint = 3; }), kJftFitFailed},
        {"negative first point", with([](JftTest& t) { t.firstPoint = -1; }), kJftFitFailed},
        {"all times equal", with([](JftTest& t) { t.points[1].time = t.points[2].time = 0; }), kJftFitFailed},
        {"last time before the first", with([](JftTest& t) { t.points[2].time = -5; }), kJftFitFailed},
        {"flat heads give k = 0", with([](JftTest& t) { t.points[1].head = t.points[2].head = 0; }), kJftFitFailed},
        {"pipe diameter 0", with([](JftTest& t) { t.pipeDiameter = 0; }), kJftFitFailed},
        {"hole diameter 0", with([](JftTest& t) { t.holeDiameter = 0; }), kJftFitFailed},
        {"interval without length", with([](JftTest& t) { t.lowerDepth = t.upperDepth; }), kJftFitFailed},
        {"hole wider than F L: negative k", with([](JftTest& t) { t.holeDiameter = 500; }), kJftFitFailed},
    };
    for (const Case& c : cases) {
        JftResult r = AnalyseJftTest(c.test, 0);
        EXPECT_FALSE(r.hasK) << c.what;
        EXPECT_EQ(r.fittedCount, c.fittedCount) << c.what;
        EXPECT_EQ(r.kMantissa, "") << c.what;
        EXPECT_EQ(r.kExponent, "") << c.what;
        EXPECT_EQ(r.powerSign, "－") << c.what;
        EXPECT_EQ(r.powerBase, "") << c.what;
        // Every case names its cause, in words the window can show in Japanese.
        EXPECT_NE(r.failure, "") << c.what;
        EXPECT_NE(JapaneseResultReason(r.failure), "") << c.what << ": " << r.failure;
    }
    EXPECT_EQ(AnalyseJftTest(cases[0].test, 0).failure, "the first point is 0: the test is not analysed");
    EXPECT_EQ(AnalyseJftTest(cases[1].test, 0).failure, "the head difference of point 2 is 0");
    EXPECT_EQ(AnalyseJftTest(cases[6].test, 0).failure, "the fitted points have only one distinct time");
    EXPECT_EQ(AnalyseJftTest(WorkedTest(), 0).failure, "");
}

TEST(JftAnalysis, ExponentIsTakenFromTheSingle) {
    struct Case {
        float k;
        const char *mantissa, *exponent;
    } cases[] = {
        {3.2e-5f, "3.20", "-5"},
        {1.0e-4f, "10.00", "-5"},   // held as 9.9999997E-5
        {1.0e-3f, "1.00", "-3"},    // held as 1.00000005E-3
        {0.0455f, "4.55", "-2"},
        {2.0f, "2.00", "0"},
    };
    for (const Case& c : cases) {
        JftCoefficientTexts texts = JftCoefficientTextsOf(c.k);
        EXPECT_EQ(texts.mantissa, c.mantissa) << c.k;
        EXPECT_EQ(texts.exponent, c.exponent) << c.k;
    }
}

TEST(JftAnalysis, HeadEqualToGaugeDepthIsZeroInSinglePrecision) {
    // 2.3 m is not exact in binary; the heads of a JFT003 file are the read
    // metres times 100 in single precision, and so is 100 x gauge depth.
    JftTest t = WorkedTest();
    t.gaugeDepth = 2.3f;
    t.points[1].head = 2.3f * 100.0f;
    EXPECT_EQ(HeadDifference(t, 2), 0.0f);
}

}  // namespace
}  // namespace qz
