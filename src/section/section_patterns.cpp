/*
 * Holds the pattern table in one static vector and looks a stratum name up in it. Rows and their
 * words are tried in table order, so a name holding words of two rows gets the earlier row's
 * pattern.
 */
#include "section/section_patterns.h"

namespace qz {

const std::vector<SoilPatternRow>& SoilPatternTable() {
    static const std::vector<SoilPatternRow> table = {
        {SoilPattern::kBrick, "rock", {"岩"}},
        {SoilPattern::kCrossHatch, "fill", {"盛土", "埋土", "表土"}},
        {SoilPattern::kCircles, "gravel", {"礫"}},
        {SoilPattern::kDots, "sand", {"砂"}},
        {SoilPattern::kHorizontalLines, "clay and silt", {"粘土", "シルト", "粘性土", "ローム"}},
    };
    return table;
}

SoilPattern SoilPatternOf(std::string_view stratumName) {
    for (const SoilPatternRow& row : SoilPatternTable())
        for (const char* word : row.words)
            if (stratumName.find(word) != std::string_view::npos) return row.pattern;
    return SoilPattern::kNone;
}

}  // namespace qz
