#pragma once
// References that a survey holds (test-file folders, the strata and logging
// files) may be written with "\" or "/", and may be relative: a relative
// reference is taken from the folder of the survey file (the current folder
// for a survey that has not been saved yet).
#include <filesystem>
#include <string>

namespace qz {

struct Survey;

std::filesystem::path ResolveReference(const std::string& reference, const std::string& surveyPath);

// The reference that names the same file (or folder) for a survey file at
// `newSurveyPath` as `reference` did for one at `oldSurveyPath`: absolute
// references and references of a survey that stays in its folder are kept;
// a relative one becomes relative to the new folder when the file lies below
// it, else absolute. A survey without a path (never saved) keeps them. `folder` marks a test-file folder, where an empty
// reference means the survey's own folder and a trailing separator is kept.
std::string MovedReference(const std::string& reference, const std::string& oldSurveyPath,
                           const std::string& newSurveyPath, bool folder = false);

// Rewrites every reference of `survey` (test-file folders, strata file,
// logging file) for the survey file moving from survey.surveyPath to
// `newSurveyPath`, so that the next drawing finds the same files.
void MoveReferences(Survey& survey, const std::string& newSurveyPath);

}  // namespace qz
