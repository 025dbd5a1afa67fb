#pragma once
// What every sub-command does before its own work: the settings as the
// program would start with them, and a survey read as Open reads it.
#include "cli/options.h"
#include "common/file_warning.h"
#include "common/text_file.h"
#include "document/survey.h"
#include "document/survey_file.h"
#include "settings/settings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qz::cli {

// The start defaults, then QZRSET.INI of --settings-dir (which must exist) or
// of the settings folder. Returns the problem when --settings-dir is no folder.
// `folder` receives the folder used.
std::optional<std::string> LoadCommandSettings(const ParsedArgs& parsed, Settings& settings,
                                               std::filesystem::path* folder = nullptr);

// A new survey taking the start settings, then the file read into it; texts
// cut on the way are named on standard error.
std::optional<ReadError> LoadCommandSurvey(const std::string& path, const Settings& settings, Survey& survey);

// Names on standard error the texts of the survey file that were cut.
void WarnCutTexts(const std::string& command, const SurveyReadInfo& info, const std::string& surveyPath);

// Names on standard error what the files an output was drawn from had to
// give up, one line each ("quzerin NAME: warning: FILE: ...").
void PrintFileWarnings(const std::string& command, const std::vector<FileWarning>& warnings);

// Names on standard error, once each, the strata file, logging file and
// test-file sets the survey refers to that are not there ("quzerin NAME:
// warning: ..."). The command goes on without them.
void WarnMissingReferences(const std::string& command, const Survey& survey, const std::string& surveyPath);

}  // namespace qz::cli
