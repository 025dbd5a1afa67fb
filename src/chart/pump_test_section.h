#pragma once
// The permeability-test columns: lines and headings, the pumping-test or steady-state files with their intervals, discharges, coefficients and recovery curves, and the closing interval line.
namespace qz {

struct ChartRun;

void DrawPumpTestSection(ChartRun& run);

}  // namespace qz
