#pragma once
// The files a command reads, gathered as it reads them, so that an output
// naming one of them is refused before anything is written: "-o KB-1.GWA"
// on a drawing command would otherwise replace the survey it draws.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qz {
struct Settings;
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
    // The settings files and every survey named on the command line with
    // every file it refers to, before the first output is written: an output
    // may not replace a file that a later step of the run still reads.
    void AddSettingsAndSurveys(const std::filesystem::path& settingsFolder, const std::vector<std::string>& surveyPaths,
                               const Settings& settings);

    // "OUTPUT is an input of this command; choose another output" when
    // `output` is the same file as one of the inputs, by file identity or,
    // for a file that is not there yet (a later survey's logging file that
    // this run would make), by name.
    std::optional<std::string> Refusal(const std::filesystem::path& output) const;

private:
    std::vector<std::filesystem::path> files_;
};

}  // namespace qz::cli
