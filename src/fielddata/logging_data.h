#pragma once
// Groundwater logging (resistivity) data: up to ten runs measured down the
// borehole at different elapsed times.
#include "common/file_warning.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qz {

inline constexpr int kLoggingMaxPointIndex = 800;   // depth points 0 to 800
inline constexpr int kLoggingRuns = 10;             // runs 0 to 9
inline constexpr float kLoggingMissingRun = 999;    // run number of a run the old format lacks
inline constexpr const char* kDefaultLoggingUnit = "kΩ･cm";

using LoggingRow = std::array<float, kLoggingRuns>;   // one value per run at one depth point

struct LoggingData {
    std::vector<float> depth;        // depth[j], m below ground, for the points j = 0..N
    std::vector<LoggingRow> value;   // value[j][r]: run r at point j
    std::array<std::string, kLoggingRuns> runLabel;   // elapsed time; empty: the run is absent
    std::array<float, kLoggingRuns> runNumber{};
    std::string valueUnit = kDefaultLoggingUnit;
    // Texts of the file cut where they were read (run labels, the value
    // unit, the old layout's boring number), one per field.
    std::vector<FileWarning> warnings;

    // N, the index of the last depth point (-1 without points).
    int lastDepthIndex() const { return static_cast<int>(depth.size()) - 1; }
    bool hasRun(int r) const { return !runLabel[r].empty(); }
};

}  // namespace qz
