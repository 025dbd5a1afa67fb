#pragma once
// The JFT tests of the permeability-test section (depth marks, interval box,
// coefficient and recovery curve), the JFT column heading, the leader lines of
// all tests and the steady-state legend.
namespace qz {

struct ChartRun;

void DrawJftSection(ChartRun& run);

}  // namespace qz
