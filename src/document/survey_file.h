#pragma once
// The survey file (.GWA): written as QZR004; QZR000 to QZR004 and the untagged
// layout are read and upgraded.
#include "common/text_file.h"
#include "document/survey.h"
#include "settings/settings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qz {

inline constexpr const char* kSurveyFileTag = "QZR004";

// What the reader found beside the document.
struct SurveyReadInfo {
    std::string version;   // "QZR004" to "QZR000", empty for the untagged layout
    // QZR000 and QZR001 files hold ten strata lines of their own; they are kept
    // as the strata list when no strata file replaces them.
    bool strataFromSurveyFile = false;
    // Texts cut to kMaxTextFieldBytes (common/text_field_bound.h), one line per field.
    std::vector<std::string> warnings;
};

// Reads the file into `survey` and then loads the strata file it names
// (relative references are taken from the folder of `path`). Fields that the
// file's version does not store keep their values, so Open resets the survey
// first. On success the survey path and title become `path`. On failure the
// reason is returned and `survey` is left as a new survey without path.
std::optional<ReadError> ReadSurveyFile(const std::filesystem::path& path, Survey& survey, const Settings& settings,
                                        SurveyReadInfo* info = nullptr);

// Writes `survey` as QZR004 with its strata file where that is safe (callers
// saving into another folder first rewrite the references with MoveReferences,
// document/file_reference.h). The strata file is written only when the strata
// list was loaded or edited, only to a .CLM name, and never over an existing
// file that is not a strata file. The two are written as one
// (WriteTextFilesAtomically): when either cannot be written, neither is, and
// an existing pair stays as it was. Returns the reason when the files cannot
// be written; `strataNote` (when given) receives the reason when the strata
// file was due but refused, the survey file being written alone.
std::optional<std::string> WriteSurveyFile(const std::filesystem::path& path, Survey& survey, const Settings& settings,
                                           std::string* strataNote = nullptr);

// The QZR004 text of `survey` (UTF-8, CR LF). The calculation method written is
// the setting in force.
std::string SurveyFileText(const Survey& survey, const Settings& settings);

}  // namespace qz
