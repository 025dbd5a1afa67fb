#pragma once
// The remarks entries in the remarks column: separator lines at their depths
// and their texts flowed character by character into their boxes.
namespace qz {

struct ChartRun;

// Draws the ten entries between X6 and X7.
void DrawRemarksEntries(ChartRun& run);

}  // namespace qz
