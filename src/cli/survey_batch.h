#pragma once
// Several surveys in one command: each is processed in argument order, a
// survey that fails is named on standard error and the others still go on.
// While more than one survey is processed and standard error is a terminal,
// one progress line ("3/20 KB-3.GWA") is kept up to date there.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qz::cli {

// Returns the failure ("FILE: reason") of one survey (the `index`th given),
// or nothing when it was done.
using SurveyStep = std::function<std::optional<std::string>(size_t index, const std::string& surveyPath)>;

// Runs `step` for every survey; exit status kOk when all were done, else kFailed.
int ForEachSurvey(const std::string& command, const std::vector<std::string>& surveyPaths, const SurveyStep& step);

// Whether "-o" names a folder for one file per survey: it ends in a slash or
// names an existing folder. Several surveys need one (a name like OUT.DXF is
// more likely a slip than a folder to make).
bool OutputIsFolder(const std::string& output);

// The file of a survey in the output folder: the survey's own name with `extension`.
std::filesystem::path FileInFolder(const std::filesystem::path& folder, const std::string& surveyPath,
                                   const std::string& extension);

// Makes the output folder when it is missing; the problem when it cannot be made.
std::optional<std::string> PrepareOutputFolder(const std::filesystem::path& folder);

// Per survey: whether its file in the output folder would carry the same
// name as an earlier survey's ("KB-1.GWA" and "other/KB-1.GWA"). Writing both
// would silently lose the first, so the later ones are refused.
std::vector<bool> CollidingNames(const std::vector<std::string>& surveyPaths);

}  // namespace qz::cli
