#include "fielddata/steady_test.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// CST002: interval -10 to -12 m, pumping, radius 0.05 m; natural level
// -3.5 m, shape 0 (m = 4), rate in litres (code 1) per minute (code 1).
// Three step rows; the last pumps 10 l/min at -5.5 m.
std::string Cst002(const std::string& codes = "0,1,1") {
    return "\"CST002\"\r\n\"a\",\"b\",\"c\",\"d\",\"e\"\r\n-10,-12,0,0.05,0\r\n-3.5,0,\"x\"," + codes +
           "\r\n0,0\r\n\"a\",\"b\",\"c\",\"d\",\"e\"\r\n\"経過時間,流量,水位\"\r\n"
           "5,20,-7.0\r\n10,12,-6.0\r\n20,10,-5.5\r\n";
}

// CST001: interval 10-12 m, injection, radius 5 cm; natural level -350 cm,
// shape 1 (m = 2), rate-unit code 0 (× 0.06 for the discharge text).
// The last step injects 200 cm³/s and holds the level at -150 cm.
const char* kCst001 =
    "\"CST001\"\r\n\"a\",\"b\",\"c\",\"d\",\"e\"\r\n10,12,1,5\r\n-350,\"x\",1,0\r\n"
    "\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\"\r\n\"heading\"\r\n"
    "10,100,-300\r\n20,150,-250\r\n30,200,-150\r\n";

CurrentTest ReadSteady(const std::string& text, int16_t kUnit = 0, int16_t qUnit = 0) {
    Settings settings;
    settings.kUnit = kUnit;
    settings.QUnit = qUnit;
    auto result = ParseSteadyTest(text, "t.CST", settings);
    if (auto* error = std::get_if<ReadError>(&result)) ADD_FAILURE() << error->reason;
    return std::get_if<CurrentTest>(&result) ? std::get<CurrentTest>(result) : CurrentTest{};
}

TEST(SteadyTest, Cst002TakesMetresNegativeDownwardsAndTheLastStep) {
    CurrentTest t = ReadSteady(Cst002());
    EXPECT_EQ(t.TopDepth, 10);
    EXPECT_EQ(t.BottomDepth, 12);
    EXPECT_EQ(t.StaticLevel, 3.5f);
    EXPECT_EQ(t.PumpLevel, 5.5f);
    EXPECT_EQ(t.PumpRows, 0);
    EXPECT_EQ(t.RecRows, 0);
    EXPECT_EQ(t.TestKind, 0);
    EXPECT_EQ(t.FitWindow, 0);
    // Q = 10 × 0.001 / 60 = 1.6667E-4 m³/s, L = 2 m, s = 2 m, m L / r = 4 × 2 / 0.05 = 160:
    // k = 1.15 × 1.6667E-4 × log10(160) / (3.14159 × 2 × 2) = 4.2246E-4 / 12.56636 = 3.3618E-5 m/s,
    // shown in cm/s as 3.36 × 10^-3.
    EXPECT_EQ(t.KMantissa, "3.36");
    EXPECT_EQ(t.KExponent, "-3");
    EXPECT_NEAR(t.KValue, 3.3618e-3, 1e-7);
    // D = Q × 60 × 1000 = 10 l/min.
    EXPECT_EQ(t.QText, "Q=10.00");
}

TEST(SteadyTest, Cst002UnitsAndDischargePerMetre) {
    CurrentTest metres = ReadSteady(Cst002(), 1, 1);
    EXPECT_EQ(metres.KMantissa, "3.36");
    EXPECT_EQ(metres.KExponent, "-5");
    EXPECT_EQ(metres.QText, "Q=5.00");   // 10 l/min over 2 m
    // Rate in cm³ per second: 10 cm³/s = 1E-5 m³/s, 0.06 times the rate of 10 l/min:
    // k = 3.3618E-5 × 0.06 = 2.0171E-6 m/s; D = 1E-5 × 60000 = 0.60 l/min.
    CurrentTest cm3 = ReadSteady(Cst002("0,0,0"), 1);
    EXPECT_EQ(cm3.KMantissa, "2.02");
    EXPECT_EQ(cm3.KExponent, "-6");
    EXPECT_EQ(cm3.QText, "Q=0.60");
}

TEST(SteadyTest, Cst001WorksInCentimetres) {
    CurrentTest t = ReadSteady(kCst001);
    EXPECT_EQ(t.TopDepth, 10);
    EXPECT_EQ(t.BottomDepth, 12);
    EXPECT_EQ(t.StaticLevel, 3.5f);
    EXPECT_EQ(t.PumpLevel, 1.5f);
    EXPECT_EQ(t.TestKind, 0);     // the kind shows only in the discharge text
    EXPECT_EQ(t.SteadyKind, 1);
    // s = |-350 + 150| = 200 cm, L = 200 cm, m L / r = 2 × 200 / 5 = 80:
    // k = 1.15 × 200 × log10(80) / (3.14159 × 200 × 200) = 437.711 / 125663.6 = 3.4832E-3 cm/s.
    EXPECT_EQ(t.KMantissa, "3.48");
    EXPECT_EQ(t.KExponent, "-3");
    // D = 200 × 0.06 = 12 l/min, injection.
    EXPECT_EQ(t.QText, "Q'=12.00");
    CurrentTest metres = ReadSteady(kCst001, 1, 1);
    EXPECT_EQ(metres.KExponent, "-5");
    EXPECT_EQ(metres.QText, "Q'=6.00");
}

TEST(SteadyTest, UndefinedCoefficientOrDischargeIsShownAsNone) {
    struct Case {
        const char* name;
        std::string text;
        const char* qText;
    };
    std::string noDrawdown = Cst002();
    noDrawdown.replace(noDrawdown.rfind("-5.5"), 4, "-3.5");
    std::string noRadius = Cst002();
    noRadius.replace(noRadius.find("0.05"), 4, "0");
    std::string noLength = Cst002();
    noLength.replace(noLength.find("-12"), 3, "-10");
    std::string logNotPositive = Cst002();   // m L / r = 4 × 2 / 8 = 1: log 0
    logNotPositive.replace(logNotPositive.find("0.05"), 4, "8");
    const Case cases[] = {
        {"rate-time code 2", Cst002("0,1,2"), "Q=－"},
        {"rate-unit code 3", Cst002("0,3,1"), "Q=－"},
        {"shape code 2", Cst002("2,1,1"), "Q=10.00"},
        {"no drawdown", noDrawdown, "Q=10.00"},
        {"no radius", noRadius, "Q=10.00"},
        {"no length", noLength, "Q=10.00"},
        {"m L / r of 1", logNotPositive, "Q=10.00"},
    };
    for (const Case& c : cases) {
        CurrentTest t = ReadSteady(c.text);
        EXPECT_EQ(t.KMantissa, "") << c.name;
        EXPECT_EQ(t.KExponent, "") << c.name;
        EXPECT_EQ(t.QText, c.qText) << c.name;
    }
    // Per metre of an interval without length.
    EXPECT_EQ(ReadSteady(noLength, 0, 1).QText, "Q=－");
}

TEST(SteadyTest, BadFilesAreReadErrors) {
    struct Case {
        const char* name;
        std::string text;
        const char* reasonPart;
    };
    std::string partialRow = Cst002() + "30,5\r\n";
    std::string noRows = Cst002();
    noRows.erase(noRows.find("5,20"));
    const Case cases[] = {
        {"unknown tag", "\"CST003\"\r\n", "CST003"},
        {"lower-case tag", "\"cst002\"\r\n", "cst002"},
        {"header cut short", "\"CST001\"\r\n\"a\",\"b\"\r\n", "ends before"},
        {"partial step row", partialRow, "level of step row 4"},
        {"no step rows", noRows, "no rows"},
        {"text in a step row", Cst002() + "40,x,-1\r\n", "rate of step row 4"},
    };
    for (const Case& c : cases) {
        auto result = ParseSteadyTest(c.text, "bad.CST", Settings{});
        auto* error = std::get_if<ReadError>(&result);
        ASSERT_NE(error, nullptr) << c.name;
        EXPECT_NE(error->reason.find(c.reasonPart), std::string::npos) << c.name << ": " << error->reason;
    }
}

}  // namespace
}  // namespace qz
