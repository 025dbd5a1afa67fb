/*
 * Fits a straight line to log10 of the head difference over time across the file's chosen points,
 * turns the line's fall per unit time into a coefficient with the shape-factor formula, and fills
 * a JftResult with the line, its slope error, L/D and the coefficient texts. Every failure after
 * the first check goes through Failed, which keeps what was already filled and blanks the
 * coefficient.
 */
#include "fielddata/jft_analysis.h"

#include "common/number_format.h"
#include "fielddata/fit_uncertainty.h"
#include "fielddata/k_result.h"

#include <cmath>
#include <utility>
#include <vector>

namespace qz {

namespace {

// Slope, fit and L/D set before the failure stay in the result; only the coefficient parts are
// reset.
JftResult Failed(JftResult result, std::string cause) {
    result.failure = std::move(cause);
    result.hasK = false;
    result.k = 0;
    result.kMantissa.clear();
    result.kExponent.clear();
    result.powerSign = "－";
    result.powerBase.clear();
    result.fittedCount = kJftFitFailed;
    return result;
}

}  // namespace

JftCoefficientTexts JftCoefficientTextsOf(float k) {
    const double held = k;
    // For k 3.2e-5: log10 is -4.49, its floor -5, so mantissa 3.20 and exponent -5.
    const double exponent = std::floor(std::log10(held));
    return {FormatNumber(held / std::pow(10.0, exponent), "0.00"), FormatNumber(exponent, "0")};
}

float HeadDifference(const JftTest& test, int i) {
    // Points are numbered from 1; the gauge depth is scaled by 100, the head subtracted and the
    // offset added before the absolute value.
    return std::fabs(100.0f * test.gaugeDepth - test.points[i - 1].head + test.headOffset);
}

JftResult AnalyseJftTest(const JftTest& test, int16_t kUnit) {
    JftResult result;
    // Returns without Failed, so fittedCount and the power texts keep their defaults.
    if (test.firstPoint == 0) {
        result.failure = "the first point is 0: the test is not analysed";
        return result;
    }

    const int first = test.firstPoint, last = test.lastPoint;
    const int n = static_cast<int>(test.points.size());
    // firstPoint and lastPoint are 1-based and inclusive.
    if (first < 1 || last > n || last < first)
        return Failed(std::move(result), "the fitted points " + std::to_string(first) + " to " + std::to_string(last) +
                                             " are not among the " + std::to_string(n) + " points of the file");

    double sx = 0, sy = 0, sxx = 0, sxy = 0, syy = 0;
    std::vector<std::pair<double, double>> fitted;
    for (int i = first; i <= last; ++i) {
        const float h = HeadDifference(test, i);
        // Also catches NaN, since log10 needs a positive value.
        if (!(h > 0))
            return Failed(std::move(result), "the head difference of point " + std::to_string(i) + " is 0");
        const double x = test.points[i - 1].time;
        const double y = std::log10(static_cast<double>(h));
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
        syy += y * y;
        fitted.emplace_back(x, y);
    }
    // Least squares from the running sums; a spread of 0 means every fitted time is the same.
    const double m = last - first + 1;
    const double spread = sxx - sx * sx / m;
    if (!(spread > 0)) return Failed(std::move(result), "the fitted points have only one distinct time");
    const double b = (sxy - sx * sy / m) / spread;
    const double a = sy / m - b * sx / m;
    result.slope = b;
    result.intercept = a;
    result.fittedCount = static_cast<int16_t>(last - first + 1);
    result.fit = LineFit{first, last, b, a, DeterminationOf(spread, sxy - sx * sy / m, syy - sy * sy / m)};
    SetSlopeError(*result.fit, fitted);

    // The decay rate is the fall of the line between the first and the last
    // fitted time; a test whose last fitted time is not after its first has none.
    const double xFirst = test.points[first - 1].time, xLast = test.points[last - 1].time;
    if (!(xLast > xFirst)) return Failed(std::move(result), "the last fitted time is not after the first");
    // Equals |b|, the fall of log10 head per unit time.
    const double r = std::fabs((a + b * xFirst) - (a + b * xLast)) / (xLast - xFirst);

    const double length = std::fabs(static_cast<double>(test.lowerDepth) - test.upperDepth) * 100;
    // Shape factor F is 4 for shapeFlag 0 and 2 otherwise; depths are scaled by 100 like the gauge
    // depth.
    const double shape = test.shapeFlag == 0 ? 4 : 2;
    const double unit = KUnitFactor(kUnit);
    const double d = test.pipeDiameter, hole = test.holeDiameter;
    if (!(length > 0)) return Failed(std::move(result), "the test interval has no length");
    if (!(hole > 0)) return Failed(std::move(result), "the hole diameter is 0");
    // Set before k is checked, so a failed coefficient still carries L/D.
    result.lengthOverDiameter = length / hole;
    // Length 100 with hole 5 and F 4 gives ratio 80, and ln 80 ≈ 4.38.
    const double ratio = shape * length / hole;
    // 0.66125 is 2.3 squared over 8.
    const float k = static_cast<float>(unit * 0.66125 * d * d * std::log(ratio) * r / std::log(10.0) / length);
    // The cause is chosen in order: ratio not above 1, then a zero pipe diameter, then a flat
    // line, else a generic text.
    if (!std::isfinite(k) || !(k > 0))
        return Failed(std::move(result), ratio <= 1 ? "F L / D is not above 1, so ln(F L / D) is not positive"
                                         : !(d != 0) ? "the pipe diameter is 0"
                                         : r == 0    ? "the fitted line is flat (slope 0)"
                                                     : "the coefficient is not a positive number");

    JftCoefficientTexts texts = JftCoefficientTextsOf(k);
    result.hasK = true;
    result.k = k;
    result.kMantissa = texts.mantissa;
    result.kExponent = texts.exponent;
    result.powerSign = "×";
    result.powerBase = "10";
    return result;
}

}  // namespace qz
