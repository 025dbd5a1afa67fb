#include "cli/command_inputs.h"

#include "common/same_file.h"
#include "common/text_file.h"
#include "dxf/dxf_settings_file.h"
#include "fielddata/files_of_survey.h"
#include "platform/path_text.h"
#include "settings/settings_file.h"

namespace qz::cli {

void CommandInputs::Add(const std::filesystem::path& file) {
    if (!file.empty()) files_.push_back(file);
}

void CommandInputs::AddSurvey(const Survey& survey, const std::string& surveyPath, bool withSurveyFile) {
    std::vector<std::filesystem::path> files = FilesOfSurvey(survey, surveyPath);
    for (size_t i = withSurveyFile ? 0 : 1; i < files.size(); ++i) Add(files[i]);
}

void CommandInputs::AddSettingsFolder(const std::filesystem::path& folder) {
    Add(folder / kSettingsFileName);
    Add(DxfSettingsFilePath(folder));
}

void CommandInputs::AddSettingsAndSurveys(const std::filesystem::path& settingsFolder,
                                          const std::vector<std::string>& surveyPaths) {
    AddSettingsFolder(settingsFolder);
    for (const std::string& surveyPath : surveyPaths) Add(NativePath(surveyPath));
}

std::optional<std::string> CommandInputs::Refusal(const std::filesystem::path& output) const {
    std::error_code ec;
    // A file that is not there yet is no input.
    if (!std::filesystem::exists(output, ec)) return std::nullopt;
    for (const std::filesystem::path& input : files_)
        if (SameFile(output, input)) return Utf8FromPath(output) + " is an input of this command; choose another output";
    return std::nullopt;
}

}  // namespace qz::cli
