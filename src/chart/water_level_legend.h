#pragma once
// Where the legend of the water-level change diagram stands in its lower
// corner, and which corner leaves every reading of the diagram uncovered.
#include "chart/chart_layout.h"

#include <cstdint>

namespace qz {

struct Settings;
struct Survey;

// The legend's anchor: ax the left edge of its symbols, by the height of the
// casing flanges. The legend reaches from ax - 3 to ax + 26 across and from
// by - 23 to by + 6 upwards.
struct LegendAnchor {
    double ax = 0;
    double by = 0;
};
// OptHIchi 1 is the lower left corner, anything else the lower right.
LegendAnchor WaterLevelLegendAnchor(const ChartLayout& layout, int16_t OptHIchi);

// How many drawn readings (hole, casing, level mark or value) the legend in
// corner OptHIchi (1 or 2) would lie on.
int ReadingsUnderLegend(const Survey& survey, const Settings& settings, int16_t OptHIchi);

// The lower corner for a survey's legend: `preferred` when its legend covers
// no reading, else the other corner when that one covers none, else the one
// covering fewer (`preferred` on a tie). A preferred 0 (no legend) stays 0.
int16_t LegendCornerClearOfReadings(const Survey& survey, const Settings& settings, int16_t preferred);

}  // namespace qz
