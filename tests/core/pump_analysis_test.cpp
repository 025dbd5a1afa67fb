#include "fielddata/pump_analysis.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <vector>

namespace qz {
namespace {

// A test of 10-12 m (L = 200 cm), static level 1.00, eight pumping rows of
// 10 l each after row 0 and 40 minutes of pumping (V = 80 l, T = 40 min,
// Q = 80 × 1000 / (40 × 60) = 33.333 cm³/s), simple Jacob, recovery times
// 1, 10, 100, 1000, 10000 min (x = log10(10 t) = 1 .. 5) and drawdowns
// 100, 90, 60, 40, 35 cm.
CurrentTest JacobTest() {
    CurrentTest t;
    t.TopDepth = 10;
    t.BottomDepth = 12;
    t.StaticLevel = 1.0f;
    t.Method = 1;
    t.PumpRows = 8;   // index of the last row
    for (int i = 1; i <= 8; ++i) {
        t.PumpTime[i] = 5.0f * i;
        t.PumpVolume[i] = 10;
    }
    const float times[] = {1, 10, 100, 1000, 10000};
    const float levels[] = {2.0f, 1.9f, 1.6f, 1.4f, 1.35f};
    t.RecRows = 5;
    for (int i = 1; i <= 5; ++i) {
        t.RecTime[i] = times[i - 1];
        t.RecLevel[i] = levels[i - 1];
    }
    return t;
}

TEST(PumpAnalysis, PreparationSumsRowsOneToEightAndTakesTheTimeOfTheLastRow) {
    CurrentTest t = JacobTest();
    t.PumpRows = 10;
    t.PumpVolume[0] = 1000;   // row 0 never counts
    t.PumpVolume[9] = t.PumpVolume[10] = 500;
    t.PumpTime[10] = 80;
    RecoveryPoints p = PrepareRecovery(t);
    EXPECT_DOUBLE_EQ(p.volume, 80);
    EXPECT_DOUBLE_EQ(p.duration, 80);
    EXPECT_FLOAT_EQ(p.abscissa[2], 100);     // Jacob: 10 × 10 min
    EXPECT_FLOAT_EQ(p.drawdown[1], 1.0f);    // |2.00 − 1.00|
    t.Method = 0;
    p = PrepareRecovery(t);
    EXPECT_FLOAT_EQ(p.abscissa[2], 9);       // (80 + 10) / 10
}

TEST(PumpAnalysis, SteepestWindowGivesTheCoefficient) {
    struct Case {
        const char* name;
        float window;
        int skippedRow;   // 0: none
        int kUnit;
        const char* mantissa;
        const char* exponent;
        float normalisedWindow;
    };
    // k = 2.3 Q / (4π L |b|) = 2.3 × 33.333 / (12.56636 × 200 × |b|) = 0.0305046 / |b| cm/s.
    const Case cases[] = {
        // Windows of 2: slopes -10, -30, -20, -5; b = -30, k = 1.0168E-3.
        {"two-point windows", 2, 0, 0, "1.02", "-3", 2},
        // Windows of 3 (mean x in the middle, Sxx = 2): Sxy -40, -50, -25 give -20, -25, -12.5;
        // b = -25, k = 1.2202E-3.
        {"three-point windows", 3, 0, 0, "1.22", "-3", 3},
        {"fraction rounds to three", 2.6f, 0, 0, "1.22", "-3", 3},
        // m/s: one hundredth.
        {"metres per second", 3, 0, 1, "1.22", "-5", 3},
        // Row 3 left out: x 1,2,4,5 and y 100,90,40,35 close up; two-point slopes -10, -25, -5.
        {"excluded row closes up", 2, 3, 0, "1.22", "-3", 2},
        // Stored 0 or 1 means windows of 4: Sxx = 5, Sxy -105 and -92.5; b = -21, k = 1.4526E-3.
        {"window 0 fits four", 0, 0, 0, "1.45", "-3", 4},
        {"window 1 fits four", 1, 0, 0, "1.45", "-3", 4},
    };
    Settings settings;
    for (const Case& c : cases) {
        CurrentTest t = JacobTest();
        t.FitWindow = c.window;
        if (c.skippedRow) t.RecSkip[c.skippedRow] = 1;
        settings.kUnit = static_cast<int16_t>(c.kUnit);
        FitRecovery(t, PrepareRecovery(t), settings);
        EXPECT_EQ(t.KMantissa, c.mantissa) << c.name;
        EXPECT_EQ(t.KExponent, c.exponent) << c.name;
        EXPECT_EQ(t.FitWindow, c.normalisedWindow) << c.name;
    }
}

TEST(PumpAnalysis, SteepestWindowKeepsItsRowsLineAndDetermination) {
    // JacobTest with windows of 3: rows 2-4 (x 2, 3, 4; y 90, 60, 40 cm) are the
    // steepest, slope -25 cm per decade through the means (3, 63.333):
    // intercept 63.333 + 25 × 3 = 138.333. Syy = 26.667² + 3.333² + 23.333² = 1266.67,
    // r² = Sxy² / (Sxx Syy) = 50² / (2 × 1266.67) = 0.986842.
    // With row 3 left out and windows of 2, rows 2 and 4 lie on their line exactly.
    struct Case {
        const char* name;
        float window;
        int skippedRow;
        int firstRow, lastRow;
        double slope, intercept, r2;
    } cases[] = {
        {"three-point windows", 3, 0, 2, 4, -25, 415.0 / 3, 2500.0 / 2533.3333333},
        {"left-out row is passed over", 2, 3, 2, 4, -25, 140, 1},
    };
    for (const Case& c : cases) {
        CurrentTest t = JacobTest();
        t.FitWindow = c.window;
        if (c.skippedRow) t.RecSkip[c.skippedRow] = 1;
        FitRecovery(t, PrepareRecovery(t), Settings{});
        ASSERT_TRUE(t.recoveryFit) << c.name;
        EXPECT_EQ(t.recoveryFit->firstRow, c.firstRow) << c.name;
        EXPECT_EQ(t.recoveryFit->lastRow, c.lastRow) << c.name;
        // The drawdowns come from singles: a few millionths of a centimetre off.
        EXPECT_NEAR(t.recoveryFit->slope, c.slope, 1e-4) << c.name;
        EXPECT_NEAR(t.recoveryFit->intercept, c.intercept, 1e-4) << c.name;
        EXPECT_NEAR(t.recoveryFit->r2, c.r2, 1e-6) << c.name;
    }
    CurrentTest none = JacobTest();
    none.FitWindow = 6;   // more than the five points: no line
    FitRecovery(none, PrepareRecovery(none), Settings{});
    EXPECT_FALSE(none.recoveryFit);
}

TEST(PumpAnalysis, RecoveryFormulaUsesTimeSincePumpingBegan) {
    // T = 99 min; recovery times 1 and 11 give a = 100 and 10 (x = 2, 1);
    // drawdowns 80 and 40 cm: slope (40 − 80) / (1 − 2) = 40 cm per decade.
    // V = 8 × 99 = 792 l: Q = 792000 / 5940 = 133.33 cm³/s, L = 100 cm,
    // k = 2.3 × 133.33 / (12.56636 × 100 × 40) = 6.1009E-3.
    CurrentTest t;
    t.TopDepth = 5;
    t.BottomDepth = 6;
    t.StaticLevel = 2;
    t.PumpRows = 8;
    t.PumpTime[8] = 99;
    for (int i = 1; i <= 8; ++i) t.PumpVolume[i] = 99;
    t.RecRows = 2;
    t.RecTime[1] = 1;
    t.RecLevel[1] = 2.8f;
    t.RecTime[2] = 11;
    t.RecLevel[2] = 2.4f;
    t.FitWindow = 2;
    FitRecovery(t, PrepareRecovery(t), Settings{});
    EXPECT_EQ(t.KMantissa, "6.10");
    EXPECT_EQ(t.KExponent, "-3");
    EXPECT_NEAR(t.KValue, 6.1009e-3, 1e-6);
}

TEST(PumpAnalysis, UndefinedCoefficientsShowNoCoefficient) {
    struct Case {
        const char* name;
        void (*change)(CurrentTest&);
    };
    const Case cases[] = {
        {"window 999", [](CurrentTest& t) { t.FitWindow = 999; }},
        {"fewer points than the window", [](CurrentTest& t) { t.FitWindow = 6; }},
        {"huge window", [](CurrentTest& t) { t.FitWindow = 1e30f; }},
        {"every window flat", [](CurrentTest& t) {
             for (int i = 1; i <= 5; ++i) t.RecLevel[i] = 2;
         }},
        {"no pumping time (Jacob)", [](CurrentTest& t) { t.PumpTime[8] = 0; }},
        {"no pumping time (recovery formula)", [](CurrentTest& t) {
             t.Method = 0;
             t.PumpTime[8] = 0;   // every abscissa is 1: no window has a slope
         }},
        {"no pumping rows", [](CurrentTest& t) { t.PumpRows = -1; }},
        {"interval without length", [](CurrentTest& t) { t.BottomDepth = t.TopDepth; }},
        {"interval upside down", [](CurrentTest& t) { t.BottomDepth = 8; }},
        {"nothing pumped", [](CurrentTest& t) { t.PumpVolume.fill(0); }},
        {"every recovery time 0", [](CurrentTest& t) { t.RecTime.fill(0); }},
        {"no recovery rows", [](CurrentTest& t) { t.RecRows = 0; }},
    };
    for (const Case& c : cases) {
        CurrentTest t = JacobTest();
        t.FitWindow = 2;
        t.KMantissa = "9.99";
        t.KExponent = "-9";
        c.change(t);
        FitRecovery(t, PrepareRecovery(t), Settings{});
        EXPECT_EQ(t.KMantissa, "") << c.name;
        EXPECT_EQ(t.KExponent, "") << c.name;
        EXPECT_EQ(t.KValue, 0) << c.name;
    }
}

TEST(PumpAnalysis, PointsWithoutALogarithmAreLeftOut) {
    // Jacob with a first recovery time of 0 (abscissa 0) and a negative one:
    // the three remaining points x = 3, 4, 5 (y 60, 40, 35) form the one
    // window of 3: b = -12.5, k = 0.0305046 / 12.5 = 2.4404E-3.
    CurrentTest t = JacobTest();
    t.RecTime[1] = 0;
    t.RecTime[2] = -10;
    t.FitWindow = 3;
    FitRecovery(t, PrepareRecovery(t), Settings{});
    EXPECT_EQ(t.KMantissa, "2.44");
    EXPECT_EQ(t.KExponent, "-3");
}

TEST(PumpAnalysis, DischargeTextBySymbolAndUnit) {
    struct Case {
        int16_t kind;
        int16_t qUnit;
        float duration;
        const char* text;
    };
    // V = 80 l over T = 40 min: 2.00 l/min; per metre of the 2 m interval 1.00.
    const Case cases[] = {
        {0, 0, 40, "Q= 2.00"},
        {1, 0, 40, "Q'= 2.00"},
        {0, 1, 40, "Q= 1.00"},
        {0, 0, 0, "Q= －"},
    };
    Settings settings;
    for (const Case& c : cases) {
        CurrentTest t = JacobTest();
        t.TestKind = c.kind;
        t.PumpTime[8] = c.duration;
        settings.QUnit = c.qUnit;
        SetDischargeText(t, PrepareRecovery(t), settings);
        EXPECT_EQ(t.QText, c.text);
        EXPECT_EQ(t.Discharge.has_value(), c.duration != 0);
    }
}

TEST(PumpAnalysis, DischargePerMetreOfAnIntervalWithoutLengthIsUndefined) {
    Settings settings;
    settings.QUnit = 1;
    CurrentTest t = JacobTest();
    t.BottomDepth = t.TopDepth;
    SetDischargeText(t, PrepareRecovery(t), settings);
    EXPECT_EQ(t.QText, "Q= －");
}

}  // namespace
}  // namespace qz
