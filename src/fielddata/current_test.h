#pragma once
// The current test: the one pumping, injection or steady-state test record
// that the readers fill and the analysis and the chart read.
#include "common/file_warning.h"
#include "fielddata/fit_checks.h"
#include "fielddata/line_fit.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qz {

// Table capacities. A file whose tables would not fit is unreadable.
inline constexpr int kPumpTableRows = 101;       // pumping rows 0 to 100
inline constexpr int kMaxRecoveryRows = 100;     // recovery rows 1 to 100 (row 0 is the curve start)

// Marks "no coefficient" in FitWindow: the test is drawn with "k: －".
inline constexpr float kNoFitWindow = 999;

struct CurrentTest {
    float TopDepth = 0;      // upper end of the tested interval, m below GL
    float BottomDepth = 0;   // lower end, m below GL
    float StaticLevel = 0;   // level before the test, GL-m
    float PumpLevel = 0;     // level when pumping (injecting) stopped, GL-m
    float PumpRows = 0;      // after reading: index of the last pumping row (-1 without rows)
    float RecRows = 0;       // number of recovery rows
    int16_t TestKind = 0;    // 0 pumping, 1 injection
    float FitWindow = 0;     // recovery points per regression window
    int16_t Method = 0;      // 0 recovery formula (回復式), 1 simple Jacob (簡易Jacob)
    std::string QText;       // discharge text, e.g. "Q= 12.50"
    std::string KMantissa;   // "0.00" text; empty when the test has no coefficient
    std::string KExponent;   // "0" text

    std::array<float, kPumpTableRows> PumpTime{};     // minutes
    std::array<float, kPumpTableRows> PumpVolume{};   // litres
    std::array<float, kMaxRecoveryRows + 1> RecTime{};    // minutes since pumping stopped
    std::array<float, kMaxRecoveryRows + 1> RecLevel{};   // GL-m
    std::array<int16_t, kMaxRecoveryRows + 1> RecSkip{};  // 1: left out of the regression

    // Set by the analysis (pumping) or the reader (steady state), for the
    // callers that need numbers rather than texts (DXF, results listing):
    float KValue = 0;                  // the coefficient in the unit of k-Unit; 0 when none
    std::optional<float> Discharge;    // the discharge of QText (l/min or l/min/m); none when undefined
    int16_t SteadyKind = 0;            // steady state: the kind as stored (0 pumping, other injection)
    // Pumping: the window whose slope gave the coefficient; x is log10 of the
    // abscissa, y the residual drawdown in cm (slope in cm per decade).
    std::optional<LineFit> recoveryFit;
    // Pumping, with a coefficient: the k of every other window of that size.
    std::optional<WindowSpread> windowSpread;
    // Why the analysis gave no coefficient ("" with one), for the listings.
    // `notAnalysed`: the file itself asks for none (FitWindow 999).
    std::string noCoefficientReason;
    bool notAnalysed = false;
    // Steady state: the step table as stored and the inputs of the formula.
    struct SteadyStep {
        float time = 0, rate = 0, level = 0;   // the file's units; levels negative below ground
    };
    std::vector<SteadyStep> steadySteps;
    struct SteadyInputs {
        bool metres = false;   // CST002: Q in m³/s and lengths in m; CST001: cm³/s and cm
        double Q = 0, m = 0, L = 0, r = 0, s = 0;
    };
    std::optional<SteadyInputs> steadyInputs;
    // Texts of the file cut where they were read, one per field.
    std::vector<FileWarning> warnings;

    bool hasCoefficient() const { return !KMantissa.empty(); }
    int pumpRowCount() const;   // rows 0 .. PumpRows
    int recoveryRowCount() const;

    // What the chart loop clears before each file: the numbers TopDepth to
    // FitWindow and the four tables; Method and the texts stay.
    void ClearForNextFile();
};

// Why the chart passes over a test that was read, or "" when it draws it:
// an interval of 0 to 0, and for pumping tests an interval starting below the
// drilled depth.
std::string ChartSkipReason(const CurrentTest& test, bool pumpingTest, float BVdep);

}  // namespace qz
