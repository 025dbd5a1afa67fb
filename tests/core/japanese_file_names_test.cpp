// Japanese file and folder names reach the file system as they are and come
// back into the program's texts (UTF-8) unchanged. On Windows a path made
// from a plain std::string takes the bytes in the ANSI code page, so these
// fail there unless every name goes through PathFromUtf8 and Utf8FromPath.
#include "common/text_file.h"
#include "document/survey_file.h"
#include "fielddata/test_file_set.h"
#include "platform/path_text.h"
#include "settings/settings.h"
#include "temp_folder.h"
#include "test_file_fixtures.h"

#include <gtest/gtest.h>

#include <set>

namespace qz {
namespace {

using test::NamesIn;
using test::TempFolder;
using test::WriteBytes;
using test::WriteCp932;

TEST(JapaneseFileNames, TextsAndPathsConvertBothWaysUnchanged) {
    for (const std::string text : {"", "KB-1.GWA", "地.GWA", "調査/地下水 ＫＢ－１.GWA", "ｶﾅ～①.CLM"}) {
        EXPECT_EQ(Utf8FromPath(PathFromUtf8(text)), text);
        EXPECT_EQ(NativePath(text), PathFromUtf8(text));
    }
    EXPECT_EQ(Utf8FromPath(PathFromUtf8("調査/地下水.GWA").filename()), "地下水.GWA");
    EXPECT_EQ(Utf8FromPath(NativePath("調査\\地下水.GWA").parent_path()), "調査");
}

TEST(JapaneseFileNames, SurveyInAJapaneseFolderReadsItsStrataAndIsSavedUnderItsName) {
    TempFolder dir;
    std::filesystem::create_directories(dir / "調査");
    WriteCp932(dir / "調査/地層.CLM", "4.5,\"砂礫\"\r\n");
    Survey written;
    written.strataFile = "地層.CLM";
    const std::filesystem::path surveyPath = dir / "調査/地下水.GWA";
    WriteCp932(surveyPath, SurveyFileText(written, Settings{}));

    Survey s;
    ASSERT_FALSE(ReadSurveyFile(surveyPath, s, Settings{}));
    EXPECT_EQ(s.surveyPath, Utf8FromPath(surveyPath));
    EXPECT_EQ(Utf8FromPath(NativePath(s.surveyPath).filename()), "地下水.GWA");
    EXPECT_EQ(s.strata[0], (Stratum{4.5f, "砂礫"}));

    ASSERT_FALSE(WriteSurveyFile(dir / "調査/写し.GWA", s, Settings{}));
    EXPECT_EQ(NamesIn(dir / "調査"), (std::set<std::string>{"写し.GWA", "地下水.GWA", "地層.CLM"}));

    // A file that is not there is named in the message as the user named it.
    Survey none;
    const auto error = ReadSurveyFile(dir / "無い.GWA", none, Settings{});
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, Utf8FromPath(dir / "無い.GWA"));
    EXPECT_NE(error->file.find("無い.GWA"), std::string::npos);
}

TEST(JapaneseFileNames, TestFilesAreFoundInAJapaneseFolderNamedRelativeToTheSurvey) {
    TempFolder dir;
    std::filesystem::create_directories(dir / "現場/試験");
    WriteBytes(dir / "現場/試験/揚水00.AQT", test::Aqt002({}));
    Survey survey;
    survey.AqtPath = "試験";
    survey.AqtFName = "揚水";
    survey.ExtTxt = "AQT";
    const std::string surveyPath = Utf8FromPath(dir / "現場/S.GWA");

    const std::filesystem::path first = PumpingSetOf(survey).FilePath(0, surveyPath);
    const auto found = FindTestFile(first);
    ASSERT_TRUE(found) << Utf8FromPath(first);
    EXPECT_EQ(Utf8FromPath(found->filename()), "揚水00.AQT");
    EXPECT_EQ(Utf8FromPath(found->parent_path().filename()), "試験");
    EXPECT_FALSE(FindTestFile(PumpingSetOf(survey).FilePath(1, surveyPath)));
}

}  // namespace
}  // namespace qz
