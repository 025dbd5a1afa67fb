/*
 * Checks that KResultOf splits a positive k value into a three-significant-figure mantissa text
 * and a power-of-ten exponent text, and that zero, negative, infinite, NaN and out-of-range inputs
 * give an undefined result with an empty exponent and a zero value.
 */
#include "fielddata/k_result.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

TEST(KResult, MantissaAndExponentTexts) {
    struct Case {
        double k;
        const char* mantissa;
        const char* exponent;
    };
    const Case cases[] = {
        {3.456e-4, "3.46", "-4"},
        {2.5e-5, "2.50", "-5"},
        {1e-4, "1.00", "-4"},        // held as 9.9999997E-05: no "10.00" × 10^-5
        {9.996e-4, "1.00", "-3"},    // rounds up into the next power of ten
        {0.012, "1.20", "-2"},
        {5, "5.00", "0"},
        {123.4, "1.23", "2"},
    };
    for (const Case& c : cases) {
        KResult r = KResultOf(c.k);
        EXPECT_EQ(r.mantissa, c.mantissa) << c.k;
        EXPECT_EQ(r.exponent, c.exponent) << c.k;
        EXPECT_TRUE(r.defined());
    }
    // 1e-50 and 1e50 are finite and positive, yet both are expected to be undefined, so the
    // accepted range is bounded on both sides.
    for (double none : {0.0, -1e-4, 1.0 / 0.0, 0.0 / 0.0, 1e-50, 1e50}) {
        KResult r = KResultOf(none);
        EXPECT_FALSE(r.defined()) << none;
        EXPECT_EQ(r.exponent, "");
        EXPECT_EQ(r.value, 0);
    }
}

}  // namespace
}  // namespace qz
