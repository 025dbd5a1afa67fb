/*
 * Compares a fitted line, its window spread and a JFT L/D with the thresholds of the header, and
 * words each failed check as a short Japanese reason.
 */
#include "fielddata/fit_checks.h"

#include "common/number_format.h"

namespace qz {

std::vector<FitCheck> FitChecksOf(const LineFit& fit, const std::optional<WindowSpread>& spread,
                                  std::optional<double> lengthOverDiameter) {
    std::vector<FitCheck> checks;
    // Checks come out in a fixed order: r², points, L/D, spread; an empty vector means all passed.
    if (fit.r2 < kLeastDetermination) checks.push_back({FitCheckKind::kLowDetermination, fit.r2});
    if (fit.points < kLeastFittedPoints) checks.push_back({FitCheckKind::kFewPoints, static_cast<double>(fit.points)});
    if (lengthOverDiameter && *lengthOverDiameter < kLeastLengthOverDiameter)
        checks.push_back({FitCheckKind::kShortInterval, *lengthOverDiameter});
    // Factor is 0 when kMin is not positive, so there is no spread check then; kMin 2e-5 with kMax
    // 8e-5 gives 4, above 3.
    if (spread && spread->Factor() > kGreatestWindowSpread)
        checks.push_back({FitCheckKind::kWindowSpread, spread->Factor(), spread->maxFirstRow, spread->maxLastRow});
    return checks;
}

std::string FitCheckText(const FitCheck& check) {
    switch (check.kind) {
    case FitCheckKind::kLowDetermination:
        // Four decimals where two would round up to the threshold itself.
        return "直線性が低い r²=" + FormatNumber(check.value, "0.00##");
    case FitCheckKind::kFewPoints:
        return "近似点 " + FormatNumber(check.value, "0") + " 点のため信頼区間なし";
    case FitCheckKind::kShortInterval:
        return "L/D=" + FormatNumber(check.value, "0.0#") + " が " + FormatNumber(kLeastLengthOverDiameter, "0") +
               " 未満";
    case FitCheckKind::kWindowSpread:
        return "区間の選び方で k が " + FormatNumber(check.value, "0.0") + " 倍（行 " + std::to_string(check.firstRow) +
               "–" + std::to_string(check.lastRow) + "）";
    }
    // Reached only for a kind outside the four named.
    return {};
}

}  // namespace qz
