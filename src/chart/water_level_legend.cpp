#include "chart/water_level_legend.h"

#include "common/depth_limit.h"
#include "document/survey.h"

#include <algorithm>

namespace qz {
namespace {

constexpr double kReadingColumnWidth = 5;
constexpr double kSmallTextHeight = 2.2;   // a 6 pt value under a hole or a mark

bool SpansOverlap(double low1, double high1, double low2, double high2) { return low1 < high2 && low2 < high1; }

}  // namespace

LegendAnchor WaterLevelLegendAnchor(const ChartLayout& layout, int16_t OptHIchi) {
    return {OptHIchi == 1 ? layout.X5 + 6 : layout.X6 - 31, layout.Y0 + 25};
}

int ReadingsUnderLegend(const Survey& survey, const Settings& settings, int16_t OptHIchi) {
    Survey placed = survey;
    placed.OptHIchi = OptHIchi;
    const ChartLayout l = ComputeLayout(placed, settings);
    const LegendAnchor a = WaterLevelLegendAnchor(l, OptHIchi);
    const double left = a.ax - 3, right = a.ax + 26, bottom = a.by - 23, top = a.by + 6;

    int covered = 0, n = 0;
    const DrillingRow* previous = nullptr;
    const int lastRow = std::clamp<int>(survey.lastRowIndex, 0, kMaxRowIndex);
    for (int i = 0; i <= lastRow; ++i) {
        const DrillingRow& row = survey.rows[i];
        if (row.isEmpty() || (survey.Check2 != 0 && row.YuChk == 1)) continue;
        const double cx = l.X5 + kReadingColumnWidth * (n + 1);
        // The lowest point drawn for the reading: its hole (with the depth
        // printed under it) unless the previous reading drew the same hole,
        // and its level mark with the value that may stand below it.
        double lowest = l.Y1;
        const bool sameHole = previous && previous->Bcpdep == row.Bcpdep && previous->Bbdep == row.Bbdep;
        if (!sameHole && IsDrawableDepth(row.Bbdep))
            lowest = std::min(lowest, l.y(row.Bbdep) - (row.Bbdep != survey.BVdep ? kSmallTextHeight : 0));
        if (row.Bwl != kNoLevel && IsDrawableDepth(row.Bwl)) lowest = std::min(lowest, l.y(row.Bwl) - 2 - kSmallTextHeight);
        if (SpansOverlap(cx - 1.5, cx + kReadingColumnWidth, left, right) && SpansOverlap(lowest, l.Y1, bottom, top)) ++covered;
        previous = &row;
        ++n;
    }
    return covered;
}

int16_t LegendCornerClearOfReadings(const Survey& survey, const Settings& settings, int16_t preferred) {
    if (preferred != 1 && preferred != 2) return preferred;
    const int16_t other = preferred == 1 ? 2 : 1;
    const int onPreferred = ReadingsUnderLegend(survey, settings, preferred);
    if (onPreferred == 0) return preferred;
    return ReadingsUnderLegend(survey, settings, other) < onPreferred ? other : preferred;
}

}  // namespace qz
