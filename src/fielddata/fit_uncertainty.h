#pragma once
// How far the fitted slope, and with it the coefficient, is pinned down by
// the scatter of the fitted points: the standard error of the slope and the
// 95 % interval from Student's t with n − 2 degrees of freedom. The interval
// covers the scatter only, not the errors of the test itself, nor the choice
// of the window.
#include "fielddata/line_fit.h"

#include <optional>
#include <utility>
#include <vector>

namespace qz {

inline constexpr double kIntervalConfidence = 0.95;

// The p quantile (0 < p < 1) of Student's t distribution with `degrees` ≥ 1
// degrees of freedom.
double StudentTQuantile(double p, int degrees);

// Fills points, meanX, meanY and slopeError of `fit` from the fitted points
// (x, y); the line's slope and intercept stay as the analysis found them.
void SetSlopeError(LineFit& fit, const std::vector<std::pair<double, double>>& fitted);

struct SlopeBounds {
    double low = 0, high = 0;   // slope − t·se and slope + t·se
};
// None without a standard error (two points).
std::optional<SlopeBounds> SlopeInterval(const LineFit& fit);

// The 95 % interval of a coefficient. `high` is none when the slope's
// interval reaches 0 and the coefficient, proportional to 1 / |slope|, has no
// upper bound.
struct KInterval {
    double low = 0;
    std::optional<double> high;

    bool operator==(const KInterval&) const = default;
};
// `k` was computed from the fitted slope: proportional to 1 / |slope| for
// the recovery tests, to |slope| (`proportionalToSlope`) for JFT tests. None
// without a slope interval, or for a flat line.
std::optional<KInterval> KIntervalOf(double k, const LineFit& fit, bool proportionalToSlope);

}  // namespace qz
