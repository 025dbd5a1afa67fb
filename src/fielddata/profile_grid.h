#pragma once
// The water-level profile by depth: a grid of 0.1 m cells holding, per cell,
// the shallowest level seen while the water rose and the deepest level seen
// while it fell, over the readings of the level store.
#include "fielddata/level_store.h"

#include <array>
#include <cstddef>
#include <vector>

namespace qz {

struct Survey;

inline constexpr int kProfileSlots = 6;     // one per source, then the merged result
inline constexpr int kMergedSlot = 5;
// The grid reaches cell floor(BVdep × 200), so that readings running below the
// drilled depth stay inside it, but never beyond this cell (a 1000 m hole).
inline constexpr int kMaxProfileCell = 200000;

// Cell index of a depth: floor(d × 10), the product formed in double
// precision from the single, so 2.3 m (2.2999999523) is cell 22.
long long ProfileCellOf(float depth);

// Appends the before-work rows of the drilling table to source 0 of `store`
// (running count reset first): the scan stops at the first empty row, and at a
// zero casing depth once a reading with a casing depth has been stored.
void AppendDrillingReadings(const Survey& survey, LevelStore& store);

class ProfileGrid {
public:
    // Cells 0 .. floor(BVdep × 200) of all six slots, all zero.
    explicit ProfileGrid(float BVdep = 0);

    // The four steps: initial levels, source 0 from the drilling table, cell
    // states per source, merge. Run once per chart, after every test file.
    void Build(const Survey& survey, LevelStore& store);

    int lastCell() const { return lastCell_; }                // floor(BVdep × 200), capped
    int lastProfileCell() const { return lastProfileCell_; }  // floor(BVdep × 10): cells 1.. are drawn

    // Results of cell k (0 for a cell outside the grid).
    float RisingLevel(int cell) const { return at(kMergedSlot, cell).level; }
    float FallingLevel(int cell) const { return at(kMergedSlot, cell).third; }
    float CellState(int slot, int cell) const { return at(slot, cell).state; }
    float CellLevel(int slot, int cell) const { return at(slot, cell).level; }
    bool Seen(int slot, int cell) const { return at(slot, cell).third != 0; }

private:
    // Per slot: state, level and seen flag; in the merged slot the second and
    // third floats are the rising and falling levels.
    struct Cell {
        float state = 0, level = 0, third = 0;
    };
    const Cell& at(int slot, int cell) const;
    // Cell k of the slot, which holds cells 0 .. k.
    Cell& cell(int slot, int k) { return cells_[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)]; }
    // Makes the slot hold cells 0 .. k (k at most lastCell_).
    void Reach(int slot, int k);

    void InitialiseLevels();
    void ApplySource(int source, const LevelStore& store);
    void Merge();

    int lastCell_ = 0;
    int lastProfileCell_ = 0;
    // The grid reaches far below the drilled depth, but only the cells a
    // reading covers there are ever set: each slot holds the drawn cells and
    // grows to what its readings cover; the cells beyond are zero.
    std::array<std::vector<Cell>, kProfileSlots> cells_;
};

}  // namespace qz
