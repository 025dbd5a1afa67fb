#pragma once
// The readings of one test in the units of its fit plot, so that a listing
// can show each test's data with the line its coefficient came from.
#include "fielddata/current_test.h"

#include <optional>
#include <vector>

namespace qz {

enum class PlotKind {
    kNone,       // nothing to plot (skipped or unreadable)
    kRecovery,   // pumping or injection: x log10 of the time abscissa, y residual drawdown in cm
    kJft,        // x time in seconds, y log10 of the head difference in cm
    kSteady,     // x elapsed time, y water level (GL-m); no line
};

struct PlotReading {
    double x = 0, y = 0;
    int row = 0;           // recovery row, JFT point or step row number, from 1
    bool fitted = false;   // one of the points the line was fitted to
};

struct PlotReadings {
    PlotKind kind = PlotKind::kNone;
    int method = 0;                    // recovery: 0 recovery formula, 1 simple Jacob
    std::vector<PlotReading> points;
    int unplotted = 0;                 // readings with no logarithm (a time or head difference of 0)
    std::optional<CurrentTest::SteadyInputs> steady;
    double staticLevel = 0;            // steady state: the natural level, GL-m
};

}  // namespace qz
