#pragma once
// The files a survey refers to that are not there: a strata file or logging
// file that does not exist, and a named test-file set of which not one file
// exists. A survey copied without its data files draws without them; the
// command line says so rather than drawing an empty chart in silence.
#include <string>
#include <vector>

namespace qz {

struct Survey;

// One line per missing reference, in English, e.g.
// `strata file not found: /data/KB-1.CLM` or
// `no test file found: /data/KB1P00..99.AQT (folder /data, base name KB1P, extension AQT)`.
// `surveyPath` is the survey file's path (relative references are taken from its folder).
std::vector<std::string> MissingReferences(const Survey& survey, const std::string& surveyPath);

}  // namespace qz
