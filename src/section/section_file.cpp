/*
 * Reads and writes the section file. PlanOf checks the tag, the quoted title, the two whole scales
 * and the level choice on the first four lines, then takes each further non-blank line as a
 * borehole path with an optional distance. Every refusal is thrown as a SectionFileRefusal from
 * inside the checks and becomes a ReadError naming the file only in ParseSectionText.
 * SectionFileText writes the same layout back, so a plan written and read again keeps its title
 * (line breaks turned to spaces), scales, level choice and entries.
 */
#include "section/section_file.h"

#include "common/number_format.h"
#include "common/text_record.h"
#include "document/file_reference.h"
#include "platform/path_text.h"

#include <charconv>
#include <cmath>

namespace qz {
namespace {

// Farther than any section reaches; beyond it a distance is a typing slip.
constexpr double kLargestDistance = 1e6;

// A line break inside the title would end its record.
std::string SectionTitleLine(std::string text) {
    // Each CR or LF becomes a space, so "a\r\nb" is written as "a  b" and the title stays one
    // record.
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

// std::from_chars takes no leading '+', so one is dropped first; the whole text must be used and
// the value must be finite, so "12m", "" and "+" give none, while "1e3" gives 1000.
std::optional<double> StrictNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Thrown by FieldsOf and PlanOf and caught only in ParseSectionText, which turns its reason into a
// ReadError.
struct SectionFileRefusal {
    std::string reason;
};

// The fields of one line, each as written (quotes removed).
std::vector<std::string> FieldsOf(const std::string& line, int lineNumber) {
    std::vector<std::string> fields;
    TextRecordReader in(line);
    while (!in.atEnd()) fields.emplace_back(in.field());
    // "x", (a comma and nothing) leaves an empty field the reader does not list.
    if (!line.empty() && line.find_last_not_of(" \t") != std::string::npos &&
        line[line.find_last_not_of(" \t")] == ',')
        fields.emplace_back();
    if (in.truncated()) throw SectionFileRefusal{"line " + std::to_string(lineNumber) + " ends inside a quoted text"};
    return fields;
}

SectionPlan PlanOf(const std::vector<std::string>& lines) {
    // The first line must be exactly one field equal to the tag; an empty text or any other first
    // line is "not a section file".
    if (lines.empty() || FieldsOf(lines[0], 1) != std::vector<std::string>{kSectionFileTag})
        throw SectionFileRefusal{"not a section file"};
    if (lines.size() < 4) throw SectionFileRefusal{"the file ends before its level choice"};
    SectionPlan plan;
    const auto title = FieldsOf(lines[1], 2);
    if (title.size() != 1) throw SectionFileRefusal{"line 2 is not one quoted title"};
    plan.title = title[0];
    const auto scales = FieldsOf(lines[2], 3);
    // A scale must be whole and at most 1e9 in size, so the cast to int cannot overflow: "500" and
    // "5e2" both give 500, "500.5" gives none; which scales are usable is left to
    // SectionScaleProblem.
    auto scaleOf = [](const std::string& text) -> std::optional<int> {
        const auto value = StrictNumber(text);
        if (!value || *value != std::floor(*value) || std::fabs(*value) > 1e9) return std::nullopt;
        return static_cast<int>(*value);
    };
    const auto horizontal = scales.size() == 2 ? scaleOf(scales[0]) : std::nullopt;
    const auto vertical = scales.size() == 2 ? scaleOf(scales[1]) : std::nullopt;
    if (!horizontal || !vertical) throw SectionFileRefusal{"line 3 is not two whole scales (horizontal, vertical)"};
    plan.horizontalScale = *horizontal;
    plan.verticalScale = *vertical;
    if (auto problem = SectionScaleProblem(plan)) throw SectionFileRefusal{*problem};
    const auto level = FieldsOf(lines[3], 4);
    const auto choice = level.size() == 1 ? ParseLevelChoice(level[0]) : std::nullopt;
    if (!choice) throw SectionFileRefusal{"line 4 is no level choice (last, first, M/D, M/D:before or M/D:after)"};
    plan.level = *choice;
    for (size_t i = 4; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        // Lines of only spaces and tabs are skipped, so trailing blank lines do not become
        // entries.
        if (lines[i].find_first_not_of(" \t") == std::string::npos) continue;
        const auto fields = FieldsOf(lines[i], number);
        // An entry is a non-empty path with at most one distance field; an empty second field
        // leaves the distance unset.
        if (fields.empty() || fields.size() > 2 || fields[0].empty())
            throw SectionFileRefusal{"line " + std::to_string(number) + " is not a borehole file and its distance"};
        SectionEntry entry{fields[0], std::nullopt};
        if (fields.size() == 2 && !fields[1].empty()) {
            entry.distance = StrictNumber(fields[1]);
            if (!entry.distance || std::fabs(*entry.distance) > kLargestDistance)
                throw SectionFileRefusal{"line " + std::to_string(number) + ": the distance \"" + fields[1] +
                              "\" is not a number of metres from -1000000 to 1000000"};
        }
        plan.boreholes.push_back(entry);
    }
    return plan;
}

}  // namespace

std::string SectionFileText(const SectionPlan& plan) {
    TextRecordWriter out;
    out.text(kSectionFileTag).endLine();
    out.text(SectionTitleLine(plan.title)).endLine();
    std::string text = out.str();
    text += std::to_string(plan.horizontalScale) + "," + std::to_string(plan.verticalScale) + "\r\n";
    TextRecordWriter rest;
    rest.text(LevelChoiceText(plan.level)).endLine();
    text += rest.str();
    for (const SectionEntry& entry : plan.boreholes) {
        TextRecordWriter line;
        line.text(entry.path);
        // Every entry line ends in a comma, with nothing after it when the distance is unset; on
        // reading, that gives an empty second field and PlanOf leaves the distance unset, so the
        // entry reads back as it was written.
        text += line.str() + "," + (entry.distance ? FormatDouble(*entry.distance) : std::string()) + "\r\n";
    }
    return text;
}

std::variant<SectionPlan, ReadError> ParseSectionText(const std::string& text, const std::string& fileName) {
    try {
        // Only SectionFileRefusal is caught; every check of the plan throws it, so each refusal
        // comes back as a ReadError naming fileName.
        return PlanOf(SplitLines(text));
    } catch (const SectionFileRefusal& refusal) {
        return ReadError{fileName, refusal.reason};
    }
}

std::variant<SectionPlan, ReadError> ReadSectionFile(const std::filesystem::path& path) {
    auto content = ReadTextFile(path);
    if (auto* error = std::get_if<ReadError>(&content)) return *error;
    return ParseSectionText(std::get<std::string>(content), Utf8FromPath(path));
}

std::optional<std::string> WriteSectionFile(const std::filesystem::path& path, const SectionPlan& plan) {
    return WriteTextFileAtomically(path, SectionFileText(plan));
}

std::filesystem::path ResolveSectionEntry(const std::string& entryPath, const std::filesystem::path& sectionFile) {
    return ResolveReference(entryPath, Utf8FromPath(sectionFile));
}

}  // namespace qz
