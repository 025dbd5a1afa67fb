#pragma once
// The section file (.SEC): a section plan as text records in CP932 with CR LF
// line ends, like the composition file (docs/section.md):
//   "QZRSEC1"
//   "title"
//   horizontal scale, vertical scale
//   "level choice"
//   one line per borehole: "file", distance (empty when not given)
#include "common/text_file.h"
#include "section/section_plan.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace qz {

inline constexpr const char* kSectionFileTag = "QZRSEC1";
inline constexpr const char* kDefaultSectionFileName = "SECTION.SEC";

// The file's text (UTF-8, CR LF).
std::string SectionFileText(const SectionPlan& plan);
// Reads the text of a section file (UTF-8); `fileName` goes into the reason.
std::variant<SectionPlan, ReadError> ParseSectionText(const std::string& text, const std::string& fileName);
// Reads the file; a file that is no section file or ends early is refused.
std::variant<SectionPlan, ReadError> ReadSectionFile(const std::filesystem::path& path);
// Writes the whole file or leaves the old one; returns the reason on failure.
std::optional<std::string> WriteSectionFile(const std::filesystem::path& path, const SectionPlan& plan);

// A borehole's file as the section file names it: "\" or "/", relative to
// the folder of the section file (the current folder when `sectionFile` is empty).
std::filesystem::path ResolveSectionEntry(const std::string& entryPath, const std::filesystem::path& sectionFile);

}  // namespace qz
