#pragma once
// The composition list: up to eight surveys whose charts share one printed
// sheet, each at its own place, plus one switch that leaves the remarks
// column out of every chart.
#include <array>
#include <cstdint>
#include <string>

namespace qz {

inline constexpr int kCompositionSlots = 8;

struct CompositionSlot {
    std::string path;     // survey file; empty: the slot is not used
    float x = 0;          // chart's left edge from the paper's left edge, mm
    float y = 0;          // chart's base line above the line 5 mm over the paper's bottom edge, mm
    int16_t legend = 0;   // legend of the water-level diagram: 0 none, 1 lower left, 2 lower right

    bool used() const { return !path.empty(); }
    bool operator==(const CompositionSlot&) const = default;
};

struct CompositionList {
    std::array<CompositionSlot, kCompositionSlots> entries{};
    // The box "備考欄なし(&B)": checked leaves the remarks column out.
    bool noRemarks = false;

    // The remarks switch every chart of the list is drawn with.
    int16_t BikouranSW() const { return noRemarks ? 0 : 1; }
    bool operator==(const CompositionList&) const = default;
};

}  // namespace qz
