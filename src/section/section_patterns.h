#pragma once
// The soil patterns of the strata columns: the one table that says which
// stratum name gets which pattern (README shows it). The first row whose
// word the name holds decides; a name that holds none has no pattern.
#include <string>
#include <string_view>
#include <vector>

namespace qz {

enum class SoilPattern { kNone, kBrick, kCrossHatch, kCircles, kDots, kHorizontalLines };

struct SoilPatternRow {
    SoilPattern pattern;
    const char* kind;                 // "rock", as README names it
    std::vector<const char*> words;   // the name holds one of these
};

// In the order of the rule: rock, fill, gravel, sand, clay and silt.
const std::vector<SoilPatternRow>& SoilPatternTable();
SoilPattern SoilPatternOf(std::string_view stratumName);

}  // namespace qz
