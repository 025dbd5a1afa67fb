#include "fielddata/fit_uncertainty.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qz {

namespace {

// The continued fraction of the regularised incomplete beta function
// (modified Lentz), which converges fast for x < (a + 1) / (a + b + 2).
double BetaContinuedFraction(double a, double b, double x) {
    constexpr double kTiny = 1e-300;
    constexpr double kEpsilon = 1e-16;
    auto guarded = [](double v) { return std::fabs(v) < kTiny ? kTiny : v; };
    double c = 1, d = 1 / guarded(1 - (a + b) * x / (a + 1));
    double h = d;
    for (int m = 1; m <= 500; ++m) {
        const double m2 = 2.0 * m;
        double step = m * (b - m) * x / ((a + m2 - 1) * (a + m2));
        d = 1 / guarded(1 + step * d);
        c = guarded(1 + step / c);
        h *= d * c;
        step = -(a + m) * (a + b + m) * x / ((a + m2) * (a + m2 + 1));
        d = 1 / guarded(1 + step * d);
        c = guarded(1 + step / c);
        const double change = d * c;
        h *= change;
        if (std::fabs(change - 1) < kEpsilon) break;
    }
    return h;
}

// I_x(a, b), the regularised incomplete beta function.
double RegularisedBeta(double a, double b, double x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    const double front =
        std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x));
    if (x < (a + 1) / (a + b + 2)) return front * BetaContinuedFraction(a, b, x) / a;
    return 1 - front * BetaContinuedFraction(b, a, 1 - x) / b;
}

}  // namespace

double StudentTQuantile(double p, int degrees) {
    if (!(p > 0 && p < 1) || degrees < 1) return std::numeric_limits<double>::quiet_NaN();
    if (p == 0.5) return 0;
    // P(|T| > t) = I_x(ν/2, 1/2) with x = ν / (ν + t²); I falls as t grows,
    // so x is found by bisection and t follows from it.
    const double tail = 2 * std::min(p, 1 - p);
    const double nu = degrees;
    double low = 0, high = 1;
    for (int i = 0; i < 200 && high - low > 0; ++i) {
        const double middle = (low + high) / 2;
        if (middle == low || middle == high) break;
        (RegularisedBeta(nu / 2, 0.5, middle) < tail ? low : high) = middle;
    }
    const double x = (low + high) / 2;
    const double t = std::sqrt(nu * (1 - x) / x);
    return p < 0.5 ? -t : t;
}

void SetSlopeError(LineFit& fit, const std::vector<std::pair<double, double>>& fitted) {
    const int n = static_cast<int>(fitted.size());
    fit.points = n;
    fit.slopeError.reset();
    if (n == 0) return;
    double sx = 0, sy = 0;
    for (const auto& [x, y] : fitted) {
        sx += x;
        sy += y;
    }
    fit.meanX = sx / n;
    fit.meanY = sy / n;
    if (n < 3) return;
    // Centred sums and the residuals of the line itself, so that nearly
    // straight data lose no digits to cancellation.
    double Sxx = 0, residuals = 0;
    for (const auto& [x, y] : fitted) {
        Sxx += (x - fit.meanX) * (x - fit.meanX);
        const double r = y - (fit.intercept + fit.slope * x);
        residuals += r * r;
    }
    if (!(Sxx > 0)) return;
    fit.slopeError = std::sqrt(residuals / (n - 2) / Sxx);
}

std::optional<SlopeBounds> SlopeInterval(const LineFit& fit) {
    if (!fit.slopeError) return std::nullopt;
    const double half = StudentTQuantile(0.5 + kIntervalConfidence / 2, fit.points - 2) * *fit.slopeError;
    return SlopeBounds{fit.slope - half, fit.slope + half};
}

std::optional<KInterval> KIntervalOf(double k, const LineFit& fit, bool proportionalToSlope) {
    const std::optional<SlopeBounds> bounds = SlopeInterval(fit);
    const double b = std::fabs(fit.slope);
    if (!bounds || !(b > 0) || !(k > 0)) return std::nullopt;
    const double half = (bounds->high - bounds->low) / 2;
    // The steepest and the flattest |slope| the interval allows; 0 when it
    // reaches across a flat line.
    const double steepest = b + half;
    const double flattest = std::max(0.0, b - half);
    if (proportionalToSlope) return KInterval{k * flattest / b, k * steepest / b};
    KInterval interval{k * b / steepest, std::nullopt};
    if (flattest > 0) interval.high = k * b / flattest;
    return interval;
}

}  // namespace qz
