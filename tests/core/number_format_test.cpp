#include "common/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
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
    std::mt19937_64 random(21);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-300, 300);
    char expected[64];
    for (int i = 0; i < 20000; ++i) {
        double value = mantissa(random) * std::pow(10.0, exponent(random));
        if (i % 2) value = -value;
        std::snprintf(expected, sizeof expected, "%.14E", value);
        ASSERT_EQ(FormatNumber(value, "0.00000000000000E+00"), expected);
        std::snprintf(expected, sizeof expected, "%.6E", static_cast<double>(static_cast<float>(value / 1e280)));
        if (static_cast<float>(value / 1e280) != 0) {
            ASSERT_EQ(FormatSingle(static_cast<float>(value / 1e280), "0.000000E+00"), expected);
        }
    }
}

TEST(NumberFormat, SinglesRoundOnTheirSevenDigits) {
    EXPECT_EQ(FormatSingle(0.145f, "0.00"), "0.15");
    EXPECT_EQ(FormatSingle(1.005f, "0.00"), "1.01");
}

TEST(NumberFormat, SingleFieldsHaveNoTrailingZeros) {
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
    EXPECT_DOUBLE_EQ(LeadingNumber("2E"), 2);
    EXPECT_DOUBLE_EQ(LeadingNumber("abc"), 0);
    EXPECT_DOUBLE_EQ(LeadingNumber(""), 0);
    EXPECT_EQ(RoundToInt16(2.5), 3);
    EXPECT_EQ(RoundToInt16(1e9), 32767);
}

}  // namespace
}  // namespace qz
