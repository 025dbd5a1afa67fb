/*
 * Checks that NumberOfField accepts a field only when the whole text is one decimal number, with E
 * or D as the exponent letter, and that its value equals strtod's, out-of-range exponents
 * included. TestFieldReader's failure text must name the field being read, joined from FieldName
 * parts.
 */
#include "fielddata/test_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

namespace qz {
namespace {

TEST(NumberOfField, ReadsWholeDecimalFieldsOnly) {
    struct Case {
        const char* field;
        std::optional<double> value;
    };
    // D works like E, so 1D3 is 1000; a point needs a digit on one side, and a leading space, a
    // comma or a hex prefix rejects the field.
    const Case cases[] = {
        {"1.5", 1.5},       {"+2", 2},          {"-0.25", -0.25},   {"5.", 5},         {".5", 0.5},
        {"1D3", 1000},      {"2.5d-1", 0.25},   {"1E+02", 100},     {"007", 7},        {"-1e-3", -0.001},
        {"", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt}, {"1e", std::nullopt}, {"1.5x", std::nullopt},
        {"abc", std::nullopt}, {" 1", std::nullopt}, {"1,5", std::nullopt}, {"0x10", std::nullopt}, {"1e+", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberOfField(c.field), c.value) << c.field;
    // The minus sign of zero is kept.
    EXPECT_TRUE(std::signbit(*NumberOfField("-0")));
    // Beyond the double range: infinite one way, zero the other.
    EXPECT_EQ(*NumberOfField("1e400"), HUGE_VAL);
    EXPECT_EQ(*NumberOfField("-1D400"), -HUGE_VAL);
    EXPECT_EQ(*NumberOfField("1e-400"), 0);
    EXPECT_EQ(*NumberOfField("4.9e-324"), std::strtod("4.9e-324", nullptr));
}

// The value is the correctly rounded one strtod has always given, whether
// the field takes the short way (few digits, small power of ten) or not.
TEST(NumberOfField, AgreesWithStrtodOnRandomFields) {
    // The fixed seed gives the same 50000 fields on every run.
    std::mt19937 random(21);
    std::uniform_int_distribution<int> digit(0, 9), length(1, 18), exponent(-330, 330), smallExponent(-26, 26),
        pick(0, 3);
    for (int i = 0; i < 50000; ++i) {
        std::string field = pick(random) == 0 ? "-" : "";
        for (int n = length(random); n > 0; --n) field += static_cast<char>('0' + digit(random));
        if (pick(random) != 0) {
            const size_t first = field[0] == '-' ? 1 : 0;
            const size_t back = static_cast<size_t>(length(random) % 6);
            // The point goes length % 6 digits from the end but never before the minus: for -123
            // with back 5, size minus min(4, 5) is 0, raised to 1, giving -.123.
            field.insert(std::max(first, field.size() - std::min(field.size(), back)), ".");
        }
        // Exponents up to ±330 reach overflow and underflow, while D exponents stay within ±26.
        if (pick(random) == 0) field += "e" + std::to_string(exponent(random));
        else if (pick(random) == 0) field += "D" + std::to_string(smallExponent(random));
        const std::optional<double> value = NumberOfField(field);
        ASSERT_TRUE(value) << field;
        std::string written = field;
        // strtod knows no D exponent, so the reference text uses e instead.
        std::replace(written.begin(), written.end(), 'D', 'e');
        const double expected = std::strtod(written.c_str(), nullptr);
        EXPECT_TRUE(*value == expected || (std::isnan(*value) && std::isnan(expected))) << field;
    }
}

TEST(TestFieldReader, FailureReasonsNameTheNumberedField) {
    TestFieldReader in("1,x,2");
    EXPECT_EQ(in.single(FieldName("PumpTime(", 0, ")")), 1);
    EXPECT_EQ(in.single(FieldName("value(", 3, ", ", 4, ")")), 0);
    // The second read fails on x and returns 0, and the reason joins the FieldName parts into
    // value(3, 4).
    EXPECT_EQ(in.failure(), "value(3, 4) is not a number: \"x\"");
    TestFieldReader shortFile("1");
    shortFile.single("TopDepth");
    shortFile.int16(FieldName("the time of point ", 7));
    EXPECT_EQ(shortFile.failure(), "the file ends before the time of point 7");
}

}  // namespace
}  // namespace qz
