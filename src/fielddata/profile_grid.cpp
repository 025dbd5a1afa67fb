/*
 * Builds the water-level profile in a fixed sequence. The constructor sizes six slots from the
 * drilled depth. Build then seeds every drawn cell's level with the cell's own depth, appends the
 * drilling table's readings as source 0, marks each source slot's cells from its readings, and
 * merges the sources into the last slot. Slots only grow where a reading reaches, so readings far
 * below the drilled depth cost memory just for the cells they cover.
 */
#include "fielddata/profile_grid.h"

#include "document/survey.h"

#include <algorithm>
#include <cmath>

namespace qz {

namespace {

// floor(depth × factor) held to 0 .. limit; a depth that is not a number gives 0.
int CellIndex(double depth, double factor, int limit) {
    double k = std::floor(depth * factor);
    // Written as !(k >= 0) so that a NaN product is caught along with negative depths.
    if (!(k >= 0)) return 0;
    // For example, a depth of 12.34 at factor 200 gives 2468, while 2000 m gives 400000 and is
    // held to the limit.
    return static_cast<int>(std::min<double>(k, limit));
}

}  // namespace

long long ProfileCellOf(float depth) {
    double k = std::floor(static_cast<double>(depth) * 10.0);
    // An infinite or NaN depth is cell 0; the clamp keeps the conversion to long long defined for
    // huge depths.
    if (!std::isfinite(k)) return 0;
    return static_cast<long long>(std::clamp(k, -1e15, 1e15));
}

void AppendDrillingReadings(const Survey& survey, LevelStore& store) {
    store.StartSource(kDrillingSource);
    bool casingStored = false;
    for (int i = 0; i < kTableRows; ++i) {
        const DrillingRow& row = survey.rows[i];
        if (row.isEmpty()) break;
        // Rows with a zero casing depth are taken until a cased reading has been stored; after
        // that, the first such row ends the scan.
        if (row.Bcpdep == 0 && casingStored) break;
        // A row with YuChk 1 is skipped without ending the scan, and it still serves as the
        // previous row for the row after it.
        if (row.YuChk == 1) continue;
        float direction = kNoDirection;
        if (i > 0) {
            const DrillingRow& previous = survey.rows[i - 1];
            // A direction is given only when a row repeats the previous row's depths: a Bwl equal
            // to or above the previous one is falling, a lower one rising. The first row and any
            // change of depth keep kNoDirection.
            if (previous.Bcpdep == row.Bcpdep && previous.Bbdep == row.Bbdep)
                direction = row.Bwl >= previous.Bwl ? kFalling : kRising;
        }
        store.Append(kDrillingSource, row.Bcpdep, row.Bbdep, direction, row.Bwl);
        if (row.Bcpdep != 0) casingStored = true;
    }
}

ProfileGrid::ProfileGrid(float BVdep) {
    // For example, BVdep 30 gives lastCell_ 6000 and lastProfileCell_ 300; the second index is
    // capped by the first.
    lastCell_ = CellIndex(BVdep, 200.0, kMaxProfileCell);
    lastProfileCell_ = CellIndex(BVdep, 10.0, lastCell_);
    // Only cells 0 to lastProfileCell_ are allocated here; Reach grows a slot for readings that
    // run deeper.
    for (std::vector<Cell>& slot : cells_) slot.assign(static_cast<std::size_t>(lastProfileCell_) + 1, Cell{});
}

void ProfileGrid::Reach(int slot, int k) {
    std::vector<Cell>& cells = cells_[static_cast<std::size_t>(slot)];
    if (cells.size() <= static_cast<std::size_t>(k)) cells.resize(static_cast<std::size_t>(k) + 1, Cell{});
}

const ProfileGrid::Cell& ProfileGrid::at(int slot, int k) const {
    static const Cell kOutside{};
    // Any cell out of range or not yet grown reads as one shared all-zero cell, so queries never
    // index past a slot's vector.
    if (slot < 0 || slot >= kProfileSlots || k < 0 || k > lastCell_) return kOutside;
    const std::vector<Cell>& cells = cells_[static_cast<std::size_t>(slot)];
    return static_cast<std::size_t>(k) < cells.size() ? cells[static_cast<std::size_t>(k)] : kOutside;
}

void ProfileGrid::Build(const Survey& survey, LevelStore& store) {
    InitialiseLevels();
    AppendDrillingReadings(survey, store);
    for (int source = 0; source < kLevelSources; ++source) ApplySource(source, store);
    Merge();
}

void ProfileGrid::InitialiseLevels() {
    for (int k = 1; k <= lastProfileCell_; ++k) {
        // Cell 0 is left at 0; cell k of every slot starts at its own depth, k × 0.1 m.
        for (int slot = 0; slot < kProfileSlots; ++slot) cell(slot, k).level = static_cast<float>(k * 0.1);
        cell(kMergedSlot, k).third = 0;
    }
}

void ProfileGrid::ApplySource(int source, const LevelStore& store) {
    for (int r = 1; r <= store.Count(source); ++r) {
        const LevelReading& reading = store.Reading(source, r);
        // Cells outside the grid (above ground, or below its last cell) are
        // never drawn: the interval is cut to the grid.
        long long first = ProfileCellOf(reading.upperDepth);
        long long last = ProfileCellOf(reading.lowerDepth);
        // A reading is skipped when it is inverted, lies wholly above ground or lies wholly below
        // the last cell; otherwise it is cut to the grid.
        if (first > last || last < 0 || first > lastCell_) continue;
        int from = static_cast<int>(std::max<long long>(first, 0));
        int to = static_cast<int>(std::min<long long>(last, lastCell_));
        // The slot must hold cell `to` before cell() writes to it, because cell() does not check
        // bounds.
        Reach(source, to);
        for (int k = from; k <= to; ++k) {
            Cell& c = cell(source, k);
            // The first reading in a cell sets its state, level and seen flag, whatever its
            // direction.
            if (c.third == 0) {
                c.state = reading.direction;
                c.level = reading.level;
                c.third = 1;
            } else if (reading.direction == kRising) {
                if (c.state == kFalling) {
                    c.state = kRising;
                    c.level = reading.level;
                } else {
                    c.level = std::min(c.level, reading.level);
                }
            } else if (reading.direction == kFalling) {
                if (c.state == kFalling && c.level < reading.level) c.level = reading.level;
            }
        }
    }
}

void ProfileGrid::Merge() {
    for (int source = 0; source < kLevelSources; ++source) {
        // Only the drawn cells 1 to lastProfileCell_ are merged. The rising level is the least of
        // the cell's depth and every rising source level; the falling level is the greatest of 0
        // and every falling one.
        for (int k = 1; k <= lastProfileCell_; ++k) {
            const Cell& c = cell(source, k);
            Cell& merged = cell(kMergedSlot, k);
            if (c.state == kRising) {
                if (c.level < merged.level) merged.level = c.level;
            } else if (c.state == kFalling) {
                if (c.level > merged.third) merged.third = c.level;
            }
        }
    }
}

}  // namespace qz
