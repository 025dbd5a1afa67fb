/*
 * Lists the survey file first, then its strata and logging files as named, then each test file of
 * the two named sets that the finder locates.
 */
#include "fielddata/files_of_survey.h"

#include "common/text_file.h"
#include "document/file_reference.h"
#include "document/survey.h"
#include "fielddata/test_file_set.h"

namespace qz {

std::vector<std::filesystem::path> FilesOfSurvey(const Survey& survey, const std::string& surveyPath) {
    std::vector<std::filesystem::path> files{NativePath(surveyPath)};
    if (!survey.strataFile.empty()) files.push_back(ResolveReference(survey.strataFile, surveyPath));
    if (!survey.loggingFile.empty()) files.push_back(ResolveReference(survey.loggingFile, surveyPath));
    TestFileFinder finder;
    for (const TestFileSet& set : {PumpingSetOf(survey), JftSetOf(survey)}) {
        if (!set.named()) continue;
        for (int number = 0; number < kTestFileNumbers; ++number)
            if (auto found = finder.Find(set.FilePath(number, surveyPath))) files.push_back(*found);
    }
    return files;
}

}  // namespace qz
