/*
 * Checks the number formatting helpers. FormatNumber and FormatSingle fill pictures such as
 * "0.00", "#0.#" and "0.00E-0" and round halves away from zero. FormatSingle without a picture
 * drops trailing zeros. LeadingNumber and RoundToInt16 read and round text. AppendSingleFixed must
 * append the same text that FormatSingle gives for a "0.000"-style picture. The significant digits
 * are compared against printf over 20000 random values.
 */
#include "common/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <cstdio>
#include <random>

namespace qz {
namespace {

struct PictureCase {
    double value;
    const char* picture;
    const char* expected;
};

TEST(NumberFormat, PicturesRoundHalfAwayFromZero) {
    // 0.125 becomes 0.13 and −2.5 becomes −3. "#" digits are optional: 0.04 with "0.#" is "0".
    // −0.001 rounds to "0.00" without a sign, while −0.0008 at three decimals keeps it as
    // "−0.001". 0.0009996 rounds up to 10.00E-4, which is written as 1.00E-3.
    const PictureCase cases[] = {
        {0.125, "0.00", "0.13"},   {2.5, "0", "3"},          {-2.5, "0", "-3"},
        {3, "00", "03"},           {12.345, "0.0", "12.3"},  {1, "0.#", "1"},
        {0.5, "0.#", "0.5"},       {2.25, "#0.#", "2.3"},    {7.5, "000.00", "007.50"},
        {0.000123456, "0.00E-0", "1.23E-4"}, {0.0009996, "0.00E-0", "1.00E-3"},
        {12345, "0.00E-0", "1.23E4"}, {0, "0.00", "0.00"},    {-0.001, "0.00", "0.00"},
        {99.96, "0.0", "100.0"},   {0.04, "0.#", "0"},
        {12.3456, "0.000", "12.346"}, {-0.0008, "0.000", "-0.001"}, {-0.14, "0.000", "-0.140"},
        {100, "0.000", "100.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.picture), c.expected) << c.value << " " << c.picture;
}

// Pictures start from the value's first 15 (or 7) significant digits, the
// digits printf gives, however they are worked out.
TEST(NumberFormat, SignificantDigitsAreThoseOfPrintf) {
    // The fixed seed makes the same 20000 values come up on every run.
    std::mt19937_64 random(21);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-300, 300);
    char expected[64];
    for (int i = 0; i < 20000; ++i) {
        double value = mantissa(random) * std::pow(10.0, exponent(random));
        if (i % 2) value = -value;
        // "%.14E" prints 15 significant digits, matching the 14 decimals of the picture.
        std::snprintf(expected, sizeof expected, "%.14E", value);
        ASSERT_EQ(FormatNumber(value, "0.00000000000000E+00"), expected);
        // Dividing by 1e280 brings the top of the range within float. Values that become zero as
        // floats are skipped by the condition below.
        std::snprintf(expected, sizeof expected, "%.6E", static_cast<double>(static_cast<float>(value / 1e280)));
        if (static_cast<float>(value / 1e280) != 0) {
            ASSERT_EQ(FormatSingle(static_cast<float>(value / 1e280), "0.000000E+00"), expected);
        }
    }
}

TEST(NumberFormat, SinglesRoundOnTheirSevenDigits) {
    // Both floats are stored just below the written half, 0.14499999… and 1.00499999…, yet they
    // round up. Rounding works on their seven significant digits, not on the binary value.
    EXPECT_EQ(FormatSingle(0.145f, "0.00"), "0.15");
    EXPECT_EQ(FormatSingle(1.005f, "0.00"), "1.01");
}

TEST(NumberFormat, SingleFieldsHaveNoTrailingZeros) {
    // Values with an exponent below the fixed range switch to E notation with a two-digit
    // exponent.
    EXPECT_EQ(FormatSingle(5.0f), "5");
    EXPECT_EQ(FormatSingle(0.5f), "0.5");
    EXPECT_EQ(FormatSingle(-12.25f), "-12.25");
    EXPECT_EQ(FormatSingle(0.1f), "0.1");
    EXPECT_EQ(FormatSingle(999.0f), "999");
    EXPECT_EQ(FormatSingle(1.234567e-5f), "1.234567E-05");
    EXPECT_EQ(FormatSingle(0.0f), "0");
}

TEST(NumberFormat, LeadingNumericPart) {
    EXPECT_DOUBLE_EQ(LeadingNumber("12.5m"), 12.5);
    EXPECT_DOUBLE_EQ(LeadingNumber(" .5"), 0.5);
    EXPECT_DOUBLE_EQ(LeadingNumber("-3"), -3);
    EXPECT_DOUBLE_EQ(LeadingNumber("1.5E-3"), 0.0015);
    // "E" without exponent digits is ignored; text with no leading digits reads 0.
    EXPECT_DOUBLE_EQ(LeadingNumber("2E"), 2);
    EXPECT_DOUBLE_EQ(LeadingNumber("abc"), 0);
    EXPECT_DOUBLE_EQ(LeadingNumber(""), 0);
    EXPECT_EQ(RoundToInt16(2.5), 3);
    // 2.5 rounds up to 3, and 1e9 is held at the int16 maximum.
    EXPECT_EQ(RoundToInt16(1e9), 32767);
}

// The in-place writer of drawing coordinates gives the text of the picture,
// on the same 7 digits: halves, carries into a new digit, negatives that
// round to zero, values below and far above 1, and what is no number.
TEST(NumberFormat, AppendedFixedDecimalsAreThoseOfThePicture) {
    // The values include −0, halves, values carried into a new digit (9.9995 becomes 10.000 at
    // three decimals), negatives that round to zero, extremes, infinity and NaN.
    const float values[] = {0.0f, -0.0f, 0.0005f, -0.0005f, 0.00049999f, -0.0004f, 0.145f, 9.9995f, 99.9995f,
                            0.9995f, 12.3456f, -0.14f, 1234.5678f, 999999.5f, 1e7f, 1.5e-30f, -2.5e30f, 3.4e38f,
                            std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    for (int decimals = 1; decimals <= 4; ++decimals) {
        const std::string picture = "0." + std::string(decimals, '0');
        for (float v : values) {
            // Starting from "x" shows that the writer appends rather than replaces.
            std::string appended = "x";
            AppendSingleFixed(appended, v, decimals);
            EXPECT_EQ(appended, "x" + FormatSingle(v, picture)) << v << " " << picture;
        }
    }
    std::string text;
    AppendSingleFixed(text, 12.3456f, 3);
    AppendSingleFixed(text, -0.0004f, 3);
    // 12.3456 at three decimals gives 12.346, and −0.0004 gives "0.000" with no sign.
    EXPECT_EQ(text, "12.3460.000");
}

}  // namespace
}  // namespace qz
