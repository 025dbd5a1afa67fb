#pragma once
// The permeability-test columns: lines and headings, the pumping-test or
// steady-state files with their intervals, discharges, coefficients and
// recovery curves, and the closing interval line. The tests drawn are entered
// in the run's test list for the leader lines of the JFT section.
#include <cstdint>
#include <string>

namespace qz {

struct ChartRun;

void DrawPumpTestSection(ChartRun& run);

// The unit name of permeability coefficients for the k-Unit setting.
std::string KUnitName(int16_t kUnit);

}  // namespace qz
