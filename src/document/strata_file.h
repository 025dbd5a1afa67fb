#pragma once
// The strata file (.CLM, 20 lines of depth and name) and the import of the
// strata from borehole-log files (TPJ and GTJ layouts, told apart by their
// first line).
#include "common/text_file.h"
#include "document/survey.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qz {

enum class StrataLoad {
    Loaded,          // the list now holds the file's strata
    NoFile,          // nothing at the path: the list is unchanged
    NotRecognised,   // not a .CLM file and no known borehole-log layout: unchanged
};

// Loads the strata list from `file`: a .CLM file (the extension compared in
// upper case) or a borehole-log file. On an error the list is unchanged.
// Names longer than kMaxTextFieldBytes are cut there; `cutTexts` then
// receives the one warning naming the field.
std::variant<StrataLoad, ReadError> ReadStrataFile(const std::filesystem::path& file, StrataList& strata,
                                                   std::vector<std::string>* cutTexts = nullptr);

// Whether `file` names a .CLM file by its extension.
bool HasStrataExtension(const std::filesystem::path& file);

// Why the .CLM layout must not be written to `file`, if it must not: the name
// has another extension (so the file would not be read back as strata), or an
// existing file there is not a strata file (a borehole-log file, or anything
// else). Nothing is returned when writing is safe.
std::optional<std::string> StrataWriteRefusal(const std::filesystem::path& file);

// The 20 entries as the .CLM text (UTF-8, CR LF).
std::string StrataFileText(const StrataList& strata);

// Writes the 20 entries to `file` (atomically) unless StrataWriteRefusal
// objects; returns the reason when nothing was written.
std::optional<std::string> WriteStrataFile(const std::filesystem::path& file, const StrataList& strata);

}  // namespace qz
