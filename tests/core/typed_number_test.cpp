/*
 * Checks how typed numbers and scales are read. Full-width digits and signs, the hiragana-mode
 * point 。 and minus ー, and ideographic spaces are turned into ASCII first. After that the whole
 * string must be one number. Units, grouping commas, hex, infinities, NaN, inner blanks and
 * exponents too large for a double give no value. A scale is 1/n or a bare n, with n positive.
 */
#include "common/typed_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qz {
namespace {

struct TypedCase {
    const char* typed;
    std::optional<double> number;
};

TEST(TypedNumber, ReadsWhatPeopleTypeWithAndWithoutTheInputMethod) {
    // "5." and "-.5" show that either side of the point may be empty, but "." shows they may not
    // both be. "1E999" lies beyond a double and is refused.
    const TypedCase cases[] = {
        {"２．５５", 2.55},
        {"－１．２", -1.2},
        {"2.5m", std::nullopt},
        {" 2.5 ", 2.5},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"２５。５", 25.5},       // hiragana mode: the point is 。
        {"ー３", -3},             // and the minus is ー
        {"　１２　", 12},         // ideographic spaces around it
        {"２５ｍ", std::nullopt},
        {"-.5", -0.5},
        {"5.", 5},
        {"+3", 3},
        {"1.5E-3", 0.0015},
        {"１Ｅ３", 1000},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,000", std::nullopt},
        {"1e", std::nullopt},
        {"1E999", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"2 5", std::nullopt},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto read = ParseTypedNumber(c.typed);
        ASSERT_EQ(read.has_value(), c.number.has_value());
        if (c.number) {
            EXPECT_DOUBLE_EQ(*read, *c.number);
        }
    }
}

TEST(TypedNumber, FullWidthFormsBecomeTheirAsciiForms) {
    EXPECT_EQ(AsciiTypedText("　－２５．５０　"), "-25.50");
    EXPECT_EQ(AsciiTypedText("１／２５０"), "1/250");
    EXPECT_EQ(AsciiTypedText("２５。５"), "25.5");
    EXPECT_EQ(AsciiTypedText("地層"), "地層");   // other text is left as it is
}

TEST(TypedNumber, ScaleIsOneOverAPositiveDenominator) {
    // Only a numerator of 1 is accepted, so 2/100 gives no value even though it equals 1/50. The
    // result is the denominator, 250 for 1/250.
    const TypedCase cases[] = {
        {"1/250", 250}, {"１／２５０", 250}, {"1/1", 1}, {"250", 250}, {" 1 / 392 ", 392},
        {"abc", std::nullopt}, {"1/0", std::nullopt}, {"1/-50", std::nullopt}, {"2/100", std::nullopt},
        {"1/", std::nullopt}, {"", std::nullopt}, {"1/abc", std::nullopt}, {"0", std::nullopt},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto read = ParseTypedScale(c.typed);
        ASSERT_EQ(read.has_value(), c.number.has_value());
        if (c.number) {
            EXPECT_DOUBLE_EQ(*read, *c.number);
        }
    }
}

}  // namespace
}  // namespace qz
