#include "fielddata/pump_analysis.h"

#include "common/number_format.h"
#include "settings/settings.h"
#include "fielddata/fit_uncertainty.h"
#include "fielddata/k_result.h"

#include <cmath>
#include <vector>

namespace qz {

namespace {

// The recovery formula is the default: any method other than 1 uses it.
bool SimpleJacob(const CurrentTest& test) { return test.Method == 1; }

// Volumes are summed over these pumping rows, whatever the table holds.
constexpr int kFirstVolumeRow = 1;
constexpr int kLastVolumeRow = 8;

// 4π as the coefficient formula has always written it.
constexpr double kFourPi = 12.56636;

struct Point {
    double x;   // log10 of the abscissa
    double y;   // drawdown, cm
    int row;    // recovery row number
};

void SetNoCoefficient(CurrentTest& test) {
    test.KMantissa.clear();
    test.KExponent.clear();
    test.KValue = 0;
    test.recoveryFit.reset();
    test.windowSpread.reset();
    test.noCoefficientReason.clear();
    test.notAnalysed = false;
}

std::string NumberText(double v) { return FormatNumber(v, "0.###"); }

// FitWindow as a whole number of points: a fraction is rounded, and a window
// of 0 or 1 point (the value of files that leave it out) becomes 4.
float NormalisedWindow(float window) {
    float w = std::isfinite(window) ? static_cast<float>(std::round(window)) : 0;
    return w <= 1 ? 4 : w;
}

}  // namespace

RecoveryPoints PrepareRecovery(const CurrentTest& test) {
    RecoveryPoints p;
    for (int i = kFirstVolumeRow; i <= kLastVolumeRow; ++i) p.volume += test.PumpVolume[i];
    const int lastPumpRow = test.pumpRowCount() - 1;
    p.duration = lastPumpRow >= 0 ? test.PumpTime[lastPumpRow] : 0.0;
    const int rows = test.recoveryRowCount();
    for (int i = 1; i <= rows; ++i) {
        const double t = test.RecTime[i];
        p.abscissa[i] = static_cast<float>(SimpleJacob(test) ? t * 10 : (p.duration + t) / t);
        p.drawdown[i] = std::fabs(test.RecLevel[i] - test.StaticLevel);
    }
    return p;
}

void FitRecovery(CurrentTest& test, const RecoveryPoints& points, const Settings& settings) {
    SetNoCoefficient(test);
    test.FitWindow = NormalisedWindow(test.FitWindow);
    if (test.FitWindow == kNoFitWindow) {
        test.notAnalysed = true;
        test.noCoefficientReason = "FitWindow is 999: the file asks for no coefficient";
        return;
    }

    // The kept points; a point whose abscissa has no logarithm (a recovery
    // time of 0 or less) is left out like a point marked in the file.
    const int rows = test.recoveryRowCount();
    std::vector<Point> kept;
    kept.reserve(rows);
    for (int i = 1; i <= rows; ++i) {
        if (test.RecSkip[i] != 0) continue;
        const double a = points.abscissa[i];
        if (!(a > 0) || !std::isfinite(a)) continue;
        kept.push_back({std::log10(a), 100.0 * points.drawdown[i], i});
    }
    const int n = static_cast<int>(kept.size());
    if (test.FitWindow > n) {
        test.noCoefficientReason = "only " + std::to_string(n) + " usable recovery points for a window of " +
                                   NumberText(test.FitWindow);
        return;
    }
    const int w = static_cast<int>(test.FitWindow);

    float b = 0;   // the steepest slope, cm per decade; the first of equal ones wins
    LineFit fit;
    int steepestStart = 0;
    // The flattest window that still has a slope gives the greatest k.
    float flattest = 0;
    int flattestStart = 0, slopedWindows = 0;
    for (int j = 0; j + w <= n; ++j) {
        double sx = 0, sy = 0, sxx = 0, sxy = 0, syy = 0;
        for (int i = j; i < j + w; ++i) {
            sx += kept[i].x;
            sy += kept[i].y;
            sxx += kept[i].x * kept[i].x;
            sxy += kept[i].x * kept[i].y;
            syy += kept[i].y * kept[i].y;
        }
        const double Sxx = sxx - sx * sx / w;
        const double Sxy = sxy - sx * sy / w;
        if (Sxx == 0) continue;   // all abscissae equal: the window has no slope
        const double slope = Sxy / Sxx;
        const float held = static_cast<float>(slope);
        if (held != 0) {
            ++slopedWindows;
            if (flattest == 0 || std::fabs(held) < std::fabs(flattest)) {
                flattest = held;
                flattestStart = j;
            }
        }
        if (std::fabs(slope) > std::fabs(b)) {
            b = static_cast<float>(slope);
            steepestStart = j;
            fit = {kept[j].row, kept[j + w - 1].row, slope, (sy - slope * sx) / w,
                   DeterminationOf(Sxx, Sxy, syy - sy * sy / w)};
        }
    }
    if (b == 0) {
        test.noCoefficientReason = "every window of " + std::to_string(w) + " points is flat (slope 0)";
        return;
    }

    std::vector<std::pair<double, double>> fitted;
    for (int i = steepestStart; i < steepestStart + w; ++i) fitted.emplace_back(kept[i].x, kept[i].y);
    SetSlopeError(fit, fitted);

    const double Q = points.volume * 1000 / (points.duration * 60);   // cm³/s
    const double L = (static_cast<double>(test.BottomDepth) - test.TopDepth) * 100;   // cm
    auto coefficient = [&](float slope) { return KUnitFactor(settings.kUnit) * 2.3 * Q / (kFourPi * L * std::fabs(slope)); };
    const double k = coefficient(b);
    const KResult result = KResultOf(k);
    if (!result.defined()) {
        // The line was fitted; what it cannot be turned into a coefficient with is named.
        test.recoveryFit = fit;
        if (!(points.duration > 0)) test.noCoefficientReason = "the pumping time is 0";
        else if (!(points.volume > 0)) test.noCoefficientReason = "no volume was pumped in pumping rows 1 to 8";
        else if (!(L > 0)) test.noCoefficientReason = "the test interval has no length";
        else test.noCoefficientReason = "the coefficient is not a positive number";
        return;
    }
    test.KMantissa = result.mantissa;
    test.KExponent = result.exponent;
    test.KValue = result.value;
    test.recoveryFit = fit;
    test.windowSpread = WindowSpread{result.value, static_cast<float>(coefficient(flattest)), kept[flattestStart].row,
                                     kept[flattestStart + w - 1].row, slopedWindows};
}

void SetDischargeText(CurrentTest& test, const RecoveryPoints& points, const Settings& settings) {
    double D = points.volume / points.duration;
    if (settings.QUnit == 1) D /= std::fabs(static_cast<double>(test.BottomDepth) - test.TopDepth);
    const std::string& symbol = test.TestKind == 1 ? settings.Kigou2 : settings.Kigou1;
    if (std::isfinite(D)) {
        test.Discharge = static_cast<float>(D);
        test.QText = symbol + "= " + FormatNumber(D, "0.00");
    } else {
        test.Discharge.reset();
        test.QText = symbol + "= －";
    }
}

void AnalysePumpTest(CurrentTest& test, const Settings& settings) {
    const RecoveryPoints points = PrepareRecovery(test);
    FitRecovery(test, points, settings);
    SetDischargeText(test, points, settings);
}

}  // namespace qz
