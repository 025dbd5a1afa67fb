#pragma once
// The files a command reads, gathered as it reads them, so that an output
// naming one of them is refused before anything is written: "-o KB-1.GWA"
// on a drawing command would otherwise replace the survey it draws.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qz {
struct Survey;
}

namespace qz::cli {

class CommandInputs {
public:
    void Add(const std::filesystem::path& file);
    // The survey file (unless `withSurveyFile` is false) and every file it
    // refers to: strata, logging and test files.
    void AddSurvey(const Survey& survey, const std::string& surveyPath, bool withSurveyFile = true);
    // The settings files of the folder the command took its settings from.
    void AddSettingsFolder(const std::filesystem::path& folder);
    // The settings files and every survey named on the command line, before
    // any is read: an output may not replace a survey a later step still reads.
    void AddSettingsAndSurveys(const std::filesystem::path& settingsFolder, const std::vector<std::string>& surveyPaths);

    // "OUTPUT is an input of this command; choose another output" when
    // `output` is the same file as one of the inputs, by file identity.
    std::optional<std::string> Refusal(const std::filesystem::path& output) const;

private:
    std::vector<std::filesystem::path> files_;
};

}  // namespace qz::cli
