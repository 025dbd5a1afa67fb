#pragma once
// The JFT tests of the permeability-test section, the leader lines of all tests and the steady-state legend.
namespace qz {

struct ChartRun;

void DrawJftSection(ChartRun& run);

}  // namespace qz
