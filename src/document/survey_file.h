#pragma once
// The survey file (.GWA): written as QZR004; QZR000 to QZR004 and the untagged
// layout are read and upgraded.
#include "common/text_file.h"
#include "document/survey.h"
#include "settings/settings.h"

#include <filesystem>
#include <optional>
#include <string>

namespace qz {

// Reads the file into `survey` (which the caller has reset when it wants a
// clean document) and then loads the strata file it names. On failure the
// reason is returned and `survey` is left as a new survey without path.
std::optional<ReadError> ReadSurveyFile(const std::filesystem::path& path, Survey& survey, const Settings& settings);

// Writes `survey` as QZR004 (atomically), then its strata file where that is
// safe. Returns the reason when the survey file cannot be written.
std::optional<std::string> WriteSurveyFile(const std::filesystem::path& path, Survey& survey, const Settings& settings);

// The QZR004 text of `survey` (UTF-8, CR LF).
std::string SurveyFileText(const Survey& survey, const Settings& settings);

}  // namespace qz
