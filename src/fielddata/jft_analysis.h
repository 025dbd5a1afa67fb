#pragma once
// The permeability coefficient of a JFT test, from a straight-line fit of
// log10 head difference against time over the chosen points.
#include "fielddata/jft_test.h"
#include "fielddata/line_fit.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz {

inline constexpr int16_t kJftNotAnalysed = 0;   // fitted count when the first point is 0
inline constexpr int16_t kJftFitFailed = 999;   // fitted count when no coefficient results

struct JftResult {
    bool hasK = false;
    float k = 0;                    // in the unit of k-Unit
    std::string kMantissa;          // "0.00", empty without k
    std::string kExponent;          // "0", empty without k
    std::string powerSign = "－";   // "×" with k
    std::string powerBase;          // "10" with k
    int16_t fittedCount = kJftNotAnalysed;   // points fitted, 0 or 999
    double slope = 0, intercept = 0;         // of log10 h against time
    // The fitted points (first to last point number), the line and its r²;
    // none when no line was fitted.
    std::optional<LineFit> fit;
    // The interval length over the hole diameter, L / D without the shape
    // factor; none before both are known to be positive.
    std::optional<double> lengthOverDiameter;
    // Why there is no coefficient: the first point 0, or the cause of the failed fit.
    std::string failure;

    bool operator==(const JftResult&) const = default;
};

struct JftCoefficientTexts {
    std::string mantissa, exponent;
};
// The texts of a coefficient as the JFT column shows it. The exponent is taken
// from the single itself and the mantissa is not carried over: 1.0E-4, held as
// 9.9999997E-5, shows as 10.00 and -5, while 1.0E-3 (1.00000005E-3) gives 1.00 and -3.
JftCoefficientTexts JftCoefficientTextsOf(float k);

// The head difference h of point i (1-based), cm. It is formed in single
// precision like the heads themselves, so a head that equals the gauge depth
// gives exactly 0.
float HeadDifference(const JftTest& test, int i);

// `kUnit` is the k-Unit setting: 0 cm/sec, 1 m/sec. Never fails: every case
// without a coefficient ends with empty texts and the "－" sign.
JftResult AnalyseJftTest(const JftTest& test, int16_t kUnit);

}  // namespace qz
