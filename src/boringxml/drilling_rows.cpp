#include "boringxml/drilling_rows.h"

#include <algorithm>

namespace qz {
namespace {

// The last progress entry (in date order, a day's last entry) dated before
// `date`, or on it when `sameDay` counts.
const DrillingProgress* ProgressAt(const std::vector<DrillingProgress>& sorted, const CalendarDate& date, bool sameDay) {
    const DrillingProgress* found = nullptr;
    for (const DrillingProgress& p : sorted) {
        if (p.date < date || (sameDay && p.date == date))
            found = &p;
        else
            break;
    }
    return found;
}

}  // namespace

void SortReadingsByDate(std::vector<WaterReading>& readings) {
    std::stable_sort(readings.begin(), readings.end(),
                     [](const WaterReading& a, const WaterReading& b) { return a.date < b.date; });
}

std::vector<DrillingRow> DrillingRowsFrom(const std::vector<WaterReading>& sortedReadings,
                                          std::vector<DrillingProgress> progress) {
    std::stable_sort(progress.begin(), progress.end(),
                     [](const DrillingProgress& a, const DrillingProgress& b) { return a.date < b.date; });
    std::vector<DrillingRow> rows;
    rows.reserve(sortedReadings.size());
    for (const WaterReading& r : sortedReadings) {
        DrillingRow row;
        row.Bmonth = static_cast<float>(r.date.month);
        row.Bday = static_cast<float>(r.date.day);
        row.YuChk = r.YuChk;
        if (r.holeDepth) {
            row.Bbdep = *r.holeDepth;
        } else if (const DrillingProgress* p = ProgressAt(progress, r.date, r.YuChk != 0)) {
            row.Bbdep = p->holeDepth;
            row.Bcpdep = p->casingDepth;
        }
        switch (r.kind) {
        case WaterReading::Level::Measured:
            row.Bwl = r.level;
            break;
        case WaterReading::Level::NoWater:
            // A dry hole is drawn with its level at the bottom; a hole of no
            // depth would put that level at the surface, where it would read
            // as water standing at ground level.
            row.Bwl = row.Bbdep > 0 ? row.Bbdep : kNoLevel;
            break;
        case WaterReading::Level::Unknown:
            row.Bwl = kNoLevel;
            break;
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace qz
