#pragma once
// Naming the strata file of a survey that holds strata but names no strata
// file yet (one started from boring exchange data, or an old survey that kept
// its strata in the survey file itself).
#include "document/survey.h"

#include <filesystem>
#include <optional>
#include <string>

namespace qz {

// The strata file that goes with a survey saved at `surveyPath`: the same name
// with the extension CLM, referred to from the survey's own folder.
std::string StrataReferenceBeside(const std::filesystem::path& surveyPath);

// Before a survey is saved at `surveyPath`: when it holds strata (loaded or
// edited, at least one entry) and names no strata file, the file beside it
// becomes its strata file, so that saving keeps the strata. Returns why that
// cannot be, when the name beside belongs to a file that is not a strata file;
// the reference then stays empty.
std::optional<std::string> NameStrataFileBeside(Survey& survey, const std::filesystem::path& surveyPath);

}  // namespace qz
