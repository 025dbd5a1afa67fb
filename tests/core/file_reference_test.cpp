// References of a survey saved into another folder still name the same files.
#include "document/file_reference.h"
#include "document/survey.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// Each case gives a reference, the survey path before and after the move, whether it names a
// folder, and the expected result. A relative reference stays relative while the new folder lies
// above the file, gaining the folders in between in the reference's own separator style; otherwise
// it becomes absolute. Folder results end with a separator. An empty folder reference, which
// stands for the survey's folder, becomes that folder unless the new path resolves to the same
// place.
TEST(MovedReference, RelativeReferencesFollowTheSurveyToItsNewFolder) {
    const struct {
        const char* reference;
        const char* from;
        const char* to;
        bool folder;
        const char* moved;
    } cases[] = {
        {"KB-1.CLM", "/d/site/KB-1.GWA", "/d/site/copy.GWA", false, "KB-1.CLM"},         // same folder
        {"/abs/KB-1.CLM", "/d/site/KB-1.GWA", "/e/KB-1.GWA", false, "/abs/KB-1.CLM"},  // absolute
        {"", "/d/site/KB-1.GWA", "/e/KB-1.GWA", false, ""},                            // no file
        {"KB-1.CLM", "", "/e/KB-1.GWA", false, "KB-1.CLM"},                            // never saved
        {"KB-1.CLM", "/d/site/KB-1.GWA", "/e/KB-1.GWA", false, "/d/site/KB-1.CLM"},    // not below: absolute
        {"data\\KB-1.SDT", "/d/site/KB-1.GWA", "/d/KB-1.GWA", false, "site\\data\\KB-1.SDT"},  // below, style kept
        {"../logs/KB-1.SDT", "/d/site/KB-1.GWA", "/d/KB-1.GWA", false, "logs/KB-1.SDT"},
        {"", "/d/site/KB-1.GWA", "/e/KB-1.GWA", true, "/d/site/"},                     // the survey's folder
        {"tests\\", "/d/site/KB-1.GWA", "/d/KB-1.GWA", true, "site\\tests\\"},
        {"tests", "/d/site/KB-1.GWA", "/e/x/KB-1.GWA", true, "/d/site/tests/"},
        {"", "/d/site/KB-1.GWA", "/d/site/sub/../KB-1.GWA", true, ""},                 // same folder, spelt otherwise
        {"C:\\aq\\", "/d/site/KB-1.GWA", "/e/KB-1.GWA", true, "C:\\aq\\"},          // from another machine
        {"\\\\srv\\aq\\", "/d/site/KB-1.GWA", "/e/KB-1.GWA", true, "\\\\srv\\aq\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MovedReference(c.reference, c.from, c.to, c.folder), c.moved) << c.reference << " " << c.to;
}

// Moves every reference of the survey at once. AqtPath is empty but AqtFName is set, so it becomes
// the old folder; JFTpath stays empty because no JFT set is named. The strata and logging files do
// not lie below /e, so they become absolute.
TEST(MovedReference, EveryReferenceOfTheSurveyMovesAndEmptyTestFoldersOnlyForNamedSets) {
    Survey survey;
    survey.surveyPath = "/d/site/KB-1.GWA";
    survey.AqtPath = "";
    survey.AqtFName = "KB1P";
    survey.JFTpath = "";
    survey.JFTFname = "";
    survey.strataFile = "KB-1.CLM";
    survey.loggingFile = "KB-1.SDT";
    MoveReferences(survey, "/e/KB-1.GWA");
    EXPECT_EQ(survey.AqtPath, "/d/site/");
    EXPECT_EQ(survey.JFTpath, "");
    EXPECT_EQ(survey.strataFile, "/d/site/KB-1.CLM");
    EXPECT_EQ(survey.loggingFile, "/d/site/KB-1.SDT");
}

}  // namespace
}  // namespace qz
