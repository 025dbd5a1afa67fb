/*
 * Holds up to 99 level readings for each of five sources in fixed arrays, numbered from 1, with a
 * running count and a count of dropped readings per source. Slot 0 of each source is never
 * written.
 */
#include "fielddata/level_store.h"

namespace qz {

namespace {
bool ValidSource(int source) { return source >= 0 && source < kLevelSources; }
const LevelReading kNoReading{};
}  // namespace

void LevelStore::Clear() {
    for (auto& source : readings_) source.fill(LevelReading{});
    counts_.fill(0);
    dropped_.fill(0);
}

void LevelStore::StartSource(int source) {
    // Sources outside 0 to 4 are ignored here, in Append and in every getter.
    if (!ValidSource(source)) return;
    // Old readings stay in their slots, but Reading only returns numbers up to the count, so they
    // can no longer be reached.
    counts_[source] = 0;
    dropped_[source] = 0;
}

bool LevelStore::Append(int source, float upperDepth, float lowerDepth, float direction, float level) {
    if (!ValidSource(source)) return false;
    if (counts_[source] >= kMaxReadingsPerSource) {
        ++dropped_[source];
        return false;
    }
    // Pre-incrementing puts the first reading at 1. At count 98 the reading goes to 99, and the
    // next one is dropped.
    readings_[source][++counts_[source]] = {upperDepth, lowerDepth, direction, level};
    return true;
}

int LevelStore::Count(int source) const { return ValidSource(source) ? counts_[source] : 0; }

const LevelReading& LevelStore::Reading(int source, int number) const {
    // Out-of-range requests get a shared default: zeros, and direction kNoDirection.
    if (!ValidSource(source) || number < 1 || number > counts_[source]) return kNoReading;
    return readings_[source][number];
}

int LevelStore::DroppedCount(int source) const { return ValidSource(source) ? dropped_[source] : 0; }

}  // namespace qz
