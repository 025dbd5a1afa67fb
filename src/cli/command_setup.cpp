/*
 * Loads the settings and surveys that every sub-command works from, and prints each warning on
 * standard error as "quzerin COMMAND: warning: ...". Reading problems of the settings file are not
 * reported here; a survey's read error goes back to the caller to name.
 */
#include "cli/command_setup.h"

#include "cli/command.h"
#include "document/survey_file.h"
#include "fielddata/missing_references.h"
#include "settings/settings_file.h"
#include "settings/settings_folder.h"

#include <iostream>

namespace qz::cli {

std::optional<std::string> LoadCommandSettings(const ParsedArgs& parsed, Settings& settings,
                                               std::filesystem::path* folder) {
    std::filesystem::path settingsFolder;
    // An explicit --settings-dir must be an existing folder; with the error_code overload a
    // missing or unreadable path gives this message instead of throwing.
    if (auto dir = parsed.value("settings-dir")) {
        settingsFolder = NativePath(*dir);
        std::error_code ec;
        if (!std::filesystem::is_directory(settingsFolder, ec)) return *dir + ": settings folder not found";
    } else {
        // A command only reads settings: it never creates the folder.
        settingsFolder = SettingsFolder(ProgramFolder(), false);
    }
    // Defaults come first and the result of ReadSettingsFile is ignored, so the command runs on
    // whatever settings the read leaves.
    settings = StartDefaults();
    ReadSettingsFile(settingsFolder, settings);
    // `folder` may be null when the caller needs no input check.
    if (folder) *folder = settingsFolder;
    return std::nullopt;
}

std::optional<ReadError> LoadCommandSurvey(const std::string& path, const Settings& settings, Survey& survey) {
    // Clearing first keeps nothing of a survey read earlier into the same object.
    survey = Survey{};
    survey.TakeStartSettings(settings);
    survey.Reset(settings);
    SurveyReadInfo info;
    auto error = ReadSurveyFile(NativePath(path), survey, settings, &info);
    // Warnings are printed only after a successful read; on failure the caller reports the error.
    if (!error) WarnCutTexts(RunningCommand(), info, path);
    return error;
}

void WarnCutTexts(const std::string& command, const SurveyReadInfo& info, const std::string& surveyPath) {
    for (const std::string& warning : info.warnings)
        std::cerr << "quzerin " << command << ": warning: " << surveyPath << ": " << warning << "\n";
}

void PrintFileWarnings(const std::string& command, const std::vector<FileWarning>& warnings) {
    for (const FileWarning& warning : warnings)
        std::cerr << "quzerin " << command << ": warning: " << warning.Text() << "\n";
}

void WarnMissingReferences(const std::string& command, const Survey& survey, const std::string& surveyPath) {
    for (const std::string& missing : MissingReferences(survey, surveyPath))
        std::cerr << "quzerin " << command << ": warning: " << missing << "\n";
}

}  // namespace qz::cli
