#pragma once
// References that a survey holds (test-file folders, the strata and logging
// files) may be written with "\" or "/", and may be relative: a relative
// reference is taken from the folder of the survey file (the current folder
// for a survey that has not been saved yet).
#include <filesystem>
#include <string>

namespace qz {

std::filesystem::path ResolveReference(const std::string& reference, const std::string& surveyPath);

}  // namespace qz
