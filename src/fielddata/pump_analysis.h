#pragma once
// The permeability coefficient of a pumping or injection test from the
// recovery of the water level (recovery formula or simple Jacob), and the
// discharge the chart shows beside the interval.
#include "fielddata/current_test.h"

#include <array>

namespace qz {

struct Settings;

struct RecoveryPoints {
    double volume = 0;     // V: litres of pumping rows 1 to 8
    double duration = 0;   // T: PumpTime(PumpRows), minutes (0 without pumping rows)
    // Per recovery row i = 1 .. RecRows: the time abscissa and the residual drawdown (m).
    std::array<float, kMaxRecoveryRows + 1> abscissa{};
    std::array<float, kMaxRecoveryRows + 1> drawdown{};
};

// V, T and the abscissa and drawdown of every recovery row.
RecoveryPoints PrepareRecovery(const CurrentTest& test);

// Normalises FitWindow, fits every window of consecutive kept points, takes
// the steepest slope and sets KMantissa, KExponent and KValue. Whenever the
// coefficient is undefined (no pumping time, fewer points than the window,
// only flat windows, an interval without length, no pumped volume) the test
// gets no coefficient: KMantissa empty.
void FitRecovery(CurrentTest& test, const RecoveryPoints& points, const Settings& settings);

// QText and Discharge: "Q= 12.50" (Kigou1, or Kigou2 for an injection test),
// in l/min or, with Q-Unit 1, l/min per metre of interval. An undefined
// discharge shows "－" after the "= ".
void SetDischargeText(CurrentTest& test, const RecoveryPoints& points, const Settings& settings);

// PrepareRecovery, FitRecovery and SetDischargeText, as the chart runs them
// for every pumping test it draws.
void AnalysePumpTest(CurrentTest& test, const Settings& settings);

}  // namespace qz
