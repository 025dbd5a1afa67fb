#pragma once
// The water readings taken while drilling, joined with the drilling progress
// of the same days, become rows of the drilling water-level table.
#include "document/survey.h"

#include <compare>
#include <optional>
#include <vector>

namespace qz {

struct CalendarDate {
    int year = 0, month = 0, day = 0;
    auto operator<=>(const CalendarDate&) const = default;
};

struct WaterReading {
    enum class Level { Measured, NoWater, Unknown };

    CalendarDate date;
    int16_t YuChk = 1;                 // 0 before work, 1 after work
    std::optional<float> holeDepth;    // given with the reading (the oldest layout); else joined
    Level kind = Level::Unknown;
    float level = 0;                   // m below ground, negative above; only for Measured
};

// The hole and casing depth reached at the end of a dated day.
struct DrillingProgress {
    CalendarDate date;
    float holeDepth = 0;
    float casingDepth = 0;
};

// Date order; readings of one day keep the order they were given in.
void SortReadingsByDate(std::vector<WaterReading>& readings);

// One row per reading, in the order given (sort first). A reading without its
// own hole depth takes the progress of the latest day strictly before its own
// when taken before work, of its own day or else the latest before it when
// taken after work; before any progress the hole and casing depth are 0. A
// "no water" reading stands at the bottom of the hole (the dry-hole
// convention), or has no level when the hole has no depth yet.
std::vector<DrillingRow> DrillingRowsFrom(const std::vector<WaterReading>& sortedReadings,
                                          std::vector<DrillingProgress> progress);

}  // namespace qz
