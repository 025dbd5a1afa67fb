/*
 * Works out each edit of the section window as a new plan made from a copy of the current one,
 * leaving plan_ untouched until the window calls SetPlan. Added, the typed edits and
 * WithComputedDistances give no plan when the copy equals the current plan, so no empty step
 * reaches the undo stack. Typed texts are parsed, checked against their ranges and, for distances,
 * rounded to the millimetre. PlanForFile and PlanFromFile convert borehole names between relative
 * ones in the file and absolute ones in memory.
 */
#include "app/section/section_window_model.h"

#include "common/number_format.h"
#include "common/typed_number.h"
#include "platform/path_text.h"
#include "section/section_file.h"

#include <algorithm>
#include <cmath>

namespace qz {
namespace {

// Farther than any section reaches, as the section file takes it.
constexpr double kSectionWindowLargestDistance = 1e6;
// Distances are kept to the millimetre, the figures the field shows.
constexpr const char* kSectionDistancePicture = "0.###";

// Rounds to whole millimetres: 12.34567 m gives 12345.67, which rounds to 12346 and so becomes
// 12.346 m.
double RoundedDistance(double metres) { return std::round(metres * 1000) / 1000; }

// Whether `file` lies in `folder` or below it; `relative` is then its name from there.
bool LiesBelow(const std::filesystem::path& file, const std::filesystem::path& folder, std::filesystem::path& relative) {
    // For folder /d, the file /d/sub/a.xml gives sub/a.xml and true, while /e/a.xml gives
    // ../e/a.xml and false; paths with no common root give an empty result and false.
    relative = file.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

// The duplicate check runs against the growing copy, so a file given twice in one call is also
// added once; empty names are skipped, and each new entry starts with no distance.
std::optional<SectionPlan> SectionWindowModel::Added(const std::vector<std::filesystem::path>& files) const {
    SectionPlan plan = plan_;
    for (const auto& file : files) {
        const std::string path = Utf8FromPath(file);
        const bool listed = std::any_of(plan.boreholes.begin(), plan.boreholes.end(),
                                        [&](const SectionEntry& entry) { return entry.path == path; });
        if (!listed && !path.empty()) plan.boreholes.push_back({path, std::nullopt});
    }
    if (plan == plan_) return std::nullopt;
    return plan;
}

// A row outside the list gives no plan.
std::optional<SectionPlan> SectionWindowModel::Removed(int row) const {
    if (row < 0 || row >= static_cast<int>(plan_.boreholes.size())) return std::nullopt;
    SectionPlan plan = plan_;
    plan.boreholes.erase(plan.boreholes.begin() + row);
    return plan;
}

// Swaps the two entries rather than shifting the rows between them; a zero step, or a move past
// either end (row 0 by -1), gives no plan.
std::optional<SectionPlan> SectionWindowModel::Moved(int row, int by) const {
    const int count = static_cast<int>(plan_.boreholes.size());
    const int to = row + by;
    if (row < 0 || row >= count || to < 0 || to >= count || by == 0) return std::nullopt;
    SectionPlan plan = plan_;
    std::swap(plan.boreholes[row], plan.boreholes[to]);
    return plan;
}

// A row outside the list gives neither a plan nor a refusal. An empty text (after conversion to
// ASCII) clears the distance. A number whose magnitude is above 1e6 or a text that does not parse
// is refused; "1.23456" is stored as 1.235.
SectionTyping SectionWindowModel::TypedDistance(int row, std::string_view text) const {
    if (row < 0 || row >= static_cast<int>(plan_.boreholes.size())) return {};
    std::optional<double> distance;
    if (!AsciiTypedText(text).empty()) {
        distance = ParseTypedNumber(text);
        if (!distance || std::fabs(*distance) > kSectionWindowLargestDistance) return {std::nullopt, true};
        distance = RoundedDistance(*distance);
    }
    if (plan_.boreholes[row].distance == distance) return {};
    SectionPlan plan = plan_;
    plan.boreholes[row].distance = distance;
    return {plan, false};
}

// Only whole numbers within the section scale limits are accepted, so "200.5" is refused; typing
// the scale already set gives no plan.
SectionTyping SectionWindowModel::TypedScale(bool horizontal, std::string_view text) const {
    const auto value = ParseTypedScale(text);
    if (!value || *value != std::floor(*value) || *value < kSmallestSectionScale || *value > kLargestSectionScale)
        return {std::nullopt, true};
    SectionPlan plan = plan_;
    (horizontal ? plan.horizontalScale : plan.verticalScale) = static_cast<int>(*value);
    if (plan == plan_) return {};
    return {plan, false};
}

SectionTyping SectionWindowModel::TypedTitle(std::string_view text) const {
    if (text == plan_.title) return {};
    SectionPlan plan = plan_;
    plan.title = std::string(text);
    return {plan, false};
}

// For picks other than a day, the month, day and time keep LevelChoice's defaults, so any leftover
// day text is ignored.
SectionTyping SectionWindowModel::TypedLevel(LevelChoice::Pick pick, std::string_view dayText,
                                             LevelChoice::Time time) const {
    LevelChoice choice;
    choice.pick = pick;
    if (pick == LevelChoice::Pick::kDay) {
        // The day is read by the section file's own rule, so the window takes no day the file would refuse.
        auto day = ParseLevelChoice(AsciiTypedText(dayText));
        // The time of day has its own list: a day field holds the day alone.
        if (!day || day->pick != LevelChoice::Pick::kDay || day->time != LevelChoice::Time::kAny)
            return {std::nullopt, true};
        choice.month = day->month;
        choice.day = day->day;
        choice.time = time;
    }
    if (choice == plan_.level) return {};
    SectionPlan plan = plan_;
    plan.level = choice;
    return {plan, false};
}

// at() throws for a row outside the list; a missing distance shows as an empty field, and the
// picture gives at most three decimals.
std::string SectionWindowModel::DistanceText(int row) const {
    const auto& distance = plan_.boreholes.at(row).distance;
    return distance ? FormatNumber(*distance, kSectionDistancePicture) : std::string();
}

std::string SectionWindowModel::ScaleText(bool horizontal) const {
    return std::to_string(horizontal ? plan_.horizontalScale : plan_.verticalScale);
}

std::string SectionWindowModel::DayText() const {
    if (plan_.level.pick != LevelChoice::Pick::kDay) return {};
    // Month, then day, with no leading zeros, for example "7/12".
    return std::to_string(plan_.level.month) + "/" + std::to_string(plan_.level.day);
}

SectionPlan SectionWindowModel::PlanForFile(const std::filesystem::path& file) const {
    SectionPlan plan = plan_;
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    for (SectionEntry& entry : plan.boreholes) {
        std::filesystem::path relative;
        const std::filesystem::path full = NativePath(entry.path);
        // Names that are already relative are kept as they are; relative names are written with
        // '/' separators.
        if (full.is_absolute() && LiesBelow(full, folder, relative)) entry.path = Utf8FromPath(relative.generic_string());
    }
    return plan;
}

SectionPlan SectionWindowModel::PlanFromFile(SectionPlan read, const std::filesystem::path& file) {
    for (SectionEntry& entry : read.boreholes)
        entry.path = Utf8FromPath(ResolveSectionEntry(entry.path, std::filesystem::absolute(file)).lexically_normal());
    return read;
}

std::optional<SectionPlan> SectionWindowModel::WithComputedDistances(const SectionData& data) const {
    // The reading must be of this plan: the same count and the same file at each position,
    // otherwise none; only missing distances are filled, and typed distances are kept.
    if (!data.distancesComputed || data.boreholes.size() != plan_.boreholes.size()) return std::nullopt;
    SectionPlan plan = plan_;
    for (size_t i = 0; i < plan.boreholes.size(); ++i) {
        if (data.boreholes[i].file != plan.boreholes[i].path) return std::nullopt;
        if (!plan.boreholes[i].distance) plan.boreholes[i].distance = RoundedDistance(data.boreholes[i].distance);
    }
    if (plan == plan_) return std::nullopt;
    return plan;
}

}  // namespace qz
