/*
 * Reads and writes the level-choice text and checks a plan's scales. ParseLevelChoice accepts the
 * keywords or a month/day with an optional time suffix, and LevelChoiceText writes the same forms
 * back. SectionScaleProblem names the first scale outside the allowed range.
 */
#include "section/section_plan.h"

#include <charconv>

namespace qz {
namespace {

std::string_view WithoutBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::optional<int> WholeNumberOf(std::string_view text) {
    int value = 0;
    // from_chars takes no leading blank or plus sign and must consume the whole text, so "7 ",
    // "+7" and "7a" all give nothing.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// February 29 is a day of some years, so it is taken.
bool IsDayOfYear(int month, int day) {
    constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before kDays is indexed, so the index always stays within 0 to 11.
    return month >= 1 && month <= 12 && day >= 1 && day <= kDays[month - 1];
}

}  // namespace

std::optional<LevelChoice> ParseLevelChoice(std::string_view text) {
    // Blanks are trimmed only around the whole text, so "7/ 12" fails because " 12" is not a whole
    // number.
    text = WithoutBlanks(text);
    LevelChoice choice;
    if (text == "last") return choice;
    if (text == "first") {
        choice.pick = LevelChoice::Pick::kFirst;
        return choice;
    }
    choice.pick = LevelChoice::Pick::kDay;
    // The time suffix is split off first, so "7/12:before" leaves "7/12"; any other suffix,
    // including an empty one after the colon, rejects the text.
    if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
        const std::string_view time = text.substr(colon + 1);
        if (time == "before") choice.time = LevelChoice::Time::kBeforeWork;
        else if (time == "after") choice.time = LevelChoice::Time::kAfterWork;
        else return std::nullopt;
        text = text.substr(0, colon);
    }
    // "7/12" gives month 7 and day 12; "2/30" fails the day check, and "12" fails for want of a
    // slash.
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const auto month = WholeNumberOf(text.substr(0, slash));
    const auto day = WholeNumberOf(text.substr(slash + 1));
    if (!month || !day || !IsDayOfYear(*month, *day)) return std::nullopt;
    choice.month = *month;
    choice.day = *day;
    return choice;
}

std::string LevelChoiceText(const LevelChoice& choice) {
    switch (choice.pick) {
        case LevelChoice::Pick::kLast: return "last";
        case LevelChoice::Pick::kFirst: return "first";
        case LevelChoice::Pick::kDay: break;
    }
    std::string text = std::to_string(choice.month) + "/" + std::to_string(choice.day);
    if (choice.time == LevelChoice::Time::kBeforeWork) text += ":before";
    if (choice.time == LevelChoice::Time::kAfterWork) text += ":after";
    return text;
}

std::optional<std::string> SectionScaleProblem(const SectionPlan& plan) {
    // The range is inclusive: 1/10 and 1/100000 are taken, while 1/9 is not.
    auto outside = [](int n) { return n < kSmallestSectionScale || n > kLargestSectionScale; };
    const std::string range = "from 1/" + std::to_string(kSmallestSectionScale) + " to 1/" +
                              std::to_string(kLargestSectionScale);
    // The horizontal scale is checked first, so when both scales are out of range only it is
    // reported.
    if (outside(plan.horizontalScale))
        return "the horizontal scale 1/" + std::to_string(plan.horizontalScale) + " is not " + range;
    if (outside(plan.verticalScale))
        return "the vertical scale 1/" + std::to_string(plan.verticalScale) + " is not " + range;
    return std::nullopt;
}

}  // namespace qz
