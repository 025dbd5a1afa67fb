#pragma once
// The files that reading and drawing a survey reads: the survey file itself,
// its strata and logging files and every test file of its two sets that is
// there. A command that writes must never write over one of them.
#include <filesystem>
#include <string>
#include <vector>

namespace qz {

struct Survey;

// `surveyPath` is the survey file as named (relative references are taken
// from its folder). The survey file comes first; files named but missing
// are listed too.
std::vector<std::filesystem::path> FilesOfSurvey(const Survey& survey, const std::string& surveyPath);

}  // namespace qz
