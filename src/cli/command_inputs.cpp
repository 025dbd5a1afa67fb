#include "cli/command_inputs.h"

#include "common/same_file.h"
#include "common/text_file.h"
#include "document/survey_file.h"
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
                                          const std::vector<std::string>& surveyPaths, const Settings& settings) {
    AddSettingsFolder(settingsFolder);
    for (const std::string& surveyPath : surveyPaths) {
        Add(NativePath(surveyPath));
        // Only the references are wanted here; a survey that cannot be read
        // is named by its own step later.
        Survey survey;
        if (!ReadSurveyFile(NativePath(surveyPath), survey, settings)) AddSurvey(survey, surveyPath, false);
    }
}

namespace {

// The name a file has or would have, with "." and "..", links of the folders
// and of the file itself resolved as far as they stand.
std::filesystem::path ResolvedName(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path name = std::filesystem::weakly_canonical(std::filesystem::absolute(file, ec), ec);
    return ec ? std::filesystem::path() : name;
}

}  // namespace

std::optional<std::string> CommandInputs::Refusal(const std::filesystem::path& output) const {
    const std::filesystem::path outputName = ResolvedName(output);
    for (const std::filesystem::path& input : files_) {
        if (SameFile(output, input) || (!outputName.empty() && ResolvedName(input) == outputName))
            return Utf8FromPath(output) + " is an input of this command; choose another output";
    }
    return std::nullopt;
}

}  // namespace qz::cli
