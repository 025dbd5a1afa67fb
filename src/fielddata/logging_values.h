#pragma once
// The values the logging diagram plots, by plot kind, and their maximum.
#include "fielddata/logging_data.h"

#include <cstdint>
#include <vector>

namespace qz {

inline constexpr int16_t kLoggingChange = 0;      // runs 2 to 9 less run 1
inline constexpr int16_t kLoggingMeasured = 1;    // the measured values
inline constexpr int16_t kLoggingRecovery = 2;    // runs 1 to 9 over run 0

struct LoggingPlot {
    std::vector<LoggingRow> plotted;   // plotted[j][r]; 0 for runs without a label
    float dataMaximum = 1;             // at least 1; always 1 for the recovery rate
};

// Each call starts again from `data`. Runs without a label are left out,
// also of the maximum. A recovery rate where run 0 measured 0 is plotted as
// 0. A plot kind other than 0, 1 and 2 plots the measured values.
LoggingPlot DerivePlottedValues(const LoggingData& data, int16_t plotKind);

}  // namespace qz
