#pragma once
// The checks a reviewer makes of a fitted coefficient before trusting it:
// are the points straight, are there enough of them, is a JFT interval long
// enough for the shape-factor formula, and does the choice of the window
// move k. A check never takes the coefficient away; it is a short reason
// shown beside it.
#include "fielddata/line_fit.h"

#include <optional>
#include <string>
#include <vector>

namespace qz {

// The thresholds of the checks, and nowhere else (README names them).
inline constexpr double kLeastDetermination = 0.98;      // r² below this: not straight enough
inline constexpr int kLeastFittedPoints = 3;             // fewer: no scatter left, so no interval
inline constexpr double kLeastLengthOverDiameter = 4;    // JFT L / D below this: outside the formula's range
inline constexpr double kGreatestWindowSpread = 3;       // greatest over least k of the windows above this

// How k moves with the window of a pumping or injection test: every window
// of the fitted size that has a slope gives a k. The analysis takes the
// steepest window, so the chosen k is the least.
struct WindowSpread {
    double kMin = 0;                       // the chosen k
    double kMax = 0;                       // the greatest k of a window
    int maxFirstRow = 0, maxLastRow = 0;   // the rows of that window
    int windows = 0;                       // windows with a slope

    double Factor() const { return kMin > 0 ? kMax / kMin : 0; }
    bool operator==(const WindowSpread&) const = default;
};

enum class FitCheckKind {
    kLowDetermination,   // value: r²
    kFewPoints,          // value: the fitted points
    kShortInterval,      // value: L / D
    kWindowSpread,       // value: k_window_max / k_window_min; rows of the greatest
};

struct FitCheck {
    FitCheckKind kind = FitCheckKind::kLowDetermination;
    double value = 0;
    int firstRow = 0, lastRow = 0;

    bool operator==(const FitCheck&) const = default;
};

// The checks a coefficient fails. `lengthOverDiameter`: JFT only, L / D
// without the shape factor.
std::vector<FitCheck> FitChecksOf(const LineFit& fit, const std::optional<WindowSpread>& spread,
                                  std::optional<double> lengthOverDiameter);

// The check as a short Japanese reason: "直線性が低い r²=0.93".
std::string FitCheckText(const FitCheck& check);

}  // namespace qz
