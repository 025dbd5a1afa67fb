#pragma once
// What a groundwater section is made from: its title, the two scales, which
// water level of each borehole it shows, and the boreholes in order with
// their distances along the section. The section file (section_file.h)
// stores it; the command line and the section window build it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

inline constexpr const char* kDefaultSectionTitle = "地下水位断面図";
// Scales 1/N are taken from 1/10 to 1/100000.
inline constexpr int kSmallestSectionScale = 10;
inline constexpr int kLargestSectionScale = 100000;

// Which reading of the drilling table gives a borehole's level.
struct LevelChoice {
    enum class Pick { kLast, kFirst, kDay };
    enum class Time { kAny, kBeforeWork, kAfterWork };
    Pick pick = Pick::kLast;
    int month = 0, day = 0;   // kDay only
    Time time = Time::kAny;   // kDay only
    friend bool operator==(const LevelChoice&, const LevelChoice&) = default;
};

// "last", "first", "M/D", "M/D:before" or "M/D:after" (blanks around the text
// allowed, a real day of the year); nothing for anything else.
std::optional<LevelChoice> ParseLevelChoice(std::string_view text);
// The text ParseLevelChoice reads back: "last", "7/12:before", ...
std::string LevelChoiceText(const LevelChoice& choice);

struct SectionEntry {
    std::string path;                 // a .GWA or .XML file, as the section file writes it
    std::optional<double> distance;   // metres along the section; none: from the coordinates
    friend bool operator==(const SectionEntry&, const SectionEntry&) = default;
};

struct SectionPlan {
    std::string title = kDefaultSectionTitle;
    int horizontalScale = 1000;   // 1/N of the distances
    int verticalScale = 200;      // 1/N of the elevations
    LevelChoice level;
    std::vector<SectionEntry> boreholes;
    friend bool operator==(const SectionPlan&, const SectionPlan&) = default;
};

// Why the scales cannot be drawn, or nothing.
std::optional<std::string> SectionScaleProblem(const SectionPlan& plan);

}  // namespace qz
