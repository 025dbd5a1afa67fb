#pragma once
// The straight line an analysis fitted, kept so that a listing can show how
// well the chosen points lie on it.
#include <cmath>
#include <optional>

namespace qz {

struct LineFit {
    LineFit() = default;
    LineFit(int first, int last, double slope_, double intercept_, double r2_)
        : firstRow(first), lastRow(last), slope(slope_), intercept(intercept_), r2(r2_) {}

    int firstRow = 0;        // first and last row (table row number) of the fitted points
    int lastRow = 0;
    double slope = 0;        // in the units of the analysis' own axes
    double intercept = 0;
    double r2 = 0;           // coefficient of determination, 0 to 1
    // Set by SetSlopeError: the number of fitted points, their centre, and
    // the standard error of the slope (none for two points, which leave no
    // degree of freedom for the scatter).
    int points = 0;
    double meanX = 0, meanY = 0;
    std::optional<double> slopeError;

    bool operator==(const LineFit&) const = default;
};

// r² of a least-squares line from the centred sums of its points: Sxy² / (Sxx Syy).
// Points that all lie at one height lie on the line exactly.
inline double DeterminationOf(double Sxx, double Sxy, double Syy) {
    if (!(Syy > 0) || !(Sxx > 0)) return 1;
    const double r2 = Sxy * Sxy / (Sxx * Syy);
    return std::fmin(r2, 1.0);
}

}  // namespace qz
