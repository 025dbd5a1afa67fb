/*
 * Gathers, in a fixed order, each named set's folder stamp and then those of all its numbered test
 * files, then the logging file's; equal vectors mean the chart would read the same inputs.
 */
#include "fielddata/field_file_stamps.h"

#include "document/file_reference.h"
#include "document/survey.h"
#include "fielddata/test_file_set.h"

namespace qz {

std::vector<std::optional<FileStamp>> FieldFileStamps(const Survey& survey) {
    std::vector<std::optional<FileStamp>> stamps;
    for (const TestFileSet& set : {PumpingSetOf(survey), JftSetOf(survey)}) {
        if (!set.named()) continue;
        const std::filesystem::path first = set.FilePath(0, survey.surveyPath);
        // The folder of file 0 stands for the set's folder.
        stamps.push_back(StampOf(first.parent_path()));
        for (int number = 0; number < kTestFileNumbers; ++number)
            stamps.push_back(StampOf(set.FilePath(number, survey.surveyPath)));
    }
    if (!survey.loggingFile.empty()) stamps.push_back(StampOf(ResolveReference(survey.loggingFile, survey.surveyPath)));
    return stamps;
}

}  // namespace qz
