/*
 * Checks how a test file set builds its file names, how a survey's test folders are normalised,
 * which extensions choose a reader, and how test files are found when their letter case differs.
 * FindTestFile and TestFileFinder must give the same answers, and a shared FolderListings must
 * list a folder again only after that folder changes.
 */
#include "fielddata/test_file_set.h"
#include "document/survey.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>

#include <filesystem>
#include <fstream>

namespace qz {
namespace {

TEST(TestFileSet, NamesAreFolderBaseTwoDigitsAndExtension) {
    // A backslash is added after a folder that lacks one, a trailing slash is kept, an empty
    // folder leaves the bare name, and the number is written with two digits, as in 07.
    TestFileSet set{"C:\\data", "B1-", "AQT"};
    EXPECT_EQ(set.FileName(7), "C:\\data\\B1-07.AQT");
    EXPECT_EQ(set.FileName(99), "C:\\data\\B1-99.AQT");
    EXPECT_EQ(TestFileSet({"", "KB1P", "AQT"}).FileName(0), "KB1P00.AQT");
    EXPECT_EQ(TestFileSet({"data/", "KB1P", "CST"}).FileName(12), "data/KB1P12.CST");
    // A relative folder is taken from the survey's folder.
    EXPECT_EQ(TestFileSet({"tests", "KB1P", "AQT"}).FilePath(3, "/surveys/KB-1.GWA"),
              std::filesystem::path("/surveys/tests/KB1P03.AQT"));
}

TEST(TestFileSet, FolderNormalisationStaysInTheDocument) {
    Survey s;
    s.AqtPath = "C:\\data";
    s.JFTpath = "";
    // A missing backslash is appended, an empty folder stays empty, and a second call changes
    // nothing.
    NormaliseTestFolders(s);
    EXPECT_EQ(s.AqtPath, "C:\\data\\");
    EXPECT_EQ(s.JFTpath, "");
    NormaliseTestFolders(s);
    EXPECT_EQ(s.AqtPath, "C:\\data\\");
}

TEST(TestFileSet, ExtensionTellsTheReader) {
    EXPECT_EQ(TestSetKindOf("AQT"), TestSetKind::Pumping);
    EXPECT_EQ(TestSetKindOf("AQ1"), TestSetKind::Pumping);
    EXPECT_EQ(TestSetKindOf("CST"), TestSetKind::Steady);
    EXPECT_EQ(TestSetKindOf("TXT"), TestSetKind::None);
    // The match is case-sensitive: lower-case aqt gives None.
    EXPECT_EQ(TestSetKindOf("aqt"), TestSetKind::None);
    EXPECT_EQ(TestSetKindOf("A"), TestSetKind::None);
}

TEST(TestFileSet, PresentFilesAreFoundAlsoWhenOnlyTheirLetterCaseDiffers) {
    auto dir = std::filesystem::temp_directory_path() / ("quzerin_test_file_set-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "KB1P00.AQT") << "x";
    std::ofstream(dir / "kb1p01.aqt") << "x";
    std::ofstream(dir / "KB1P02.aqt") << "x";
    std::ofstream(dir / "kb1p02.AQT") << "x";
    // A folder named like a test file must not be taken for one.
    std::filesystem::create_directories(dir / "KB1P03.AQT");
    // Links are judged by their target: a link to a file counts, and a link to a folder does not,
    // also when the link's name differs in case.
    std::filesystem::create_symlink(dir / "KB1P00.AQT", dir / "KB1P06.AQT");
    std::filesystem::create_directory_symlink(dir / "KB1P03.AQT", dir / "KB1P07.AQT");
    std::filesystem::create_symlink(dir / "KB1P00.AQT", dir / "kb1p08.aqt");
    EXPECT_EQ(FindTestFile(dir / "KB1P00.AQT"), dir / "KB1P00.AQT");
    EXPECT_EQ(FindTestFile(dir / "KB1P01.AQT"), dir / "kb1p01.aqt");
    EXPECT_EQ(FindTestFile(dir / "KB1P02.AQT"), std::nullopt);   // two candidates
    EXPECT_EQ(FindTestFile(dir / "KB1P03.AQT"), std::nullopt);   // a folder
    EXPECT_EQ(FindTestFile(dir / "KB1P04.AQT"), std::nullopt);
    EXPECT_EQ(FindTestFile(dir / "KB1P06.AQT"), dir / "KB1P06.AQT");   // a link to a file
    EXPECT_EQ(FindTestFile(dir / "KB1P07.AQT"), std::nullopt);          // a link to a folder
    EXPECT_EQ(FindTestFile(dir / "KB1P08.AQT"), dir / "kb1p08.aqt");
    // A folder that does not exist gives no file and does not stop the test.
    EXPECT_EQ(FindTestFile(dir / "missing" / "KB1P00.AQT"), std::nullopt);

    // One finder over a folder listed once answers every number alike.
    for (int round = 0; round < 2; ++round) {
        // Each round uses a new finder, and the second round runs after fifty unrelated TXT files
        // were added, yet must answer the same.
        TestFileFinder finder;
        for (int n = 0; n < 10; ++n) {
            const auto wanted = dir / ("KB1P0" + std::to_string(n) + ".AQT");
            EXPECT_EQ(finder.Find(wanted), FindTestFile(wanted)) << wanted;
        }
        EXPECT_EQ(finder.Find(dir / "missing" / "KB1P00.AQT"), std::nullopt);
        // Unrelated files in the folder change nothing.
        for (int n = 0; n < 50; ++n) std::ofstream(dir / ("SITE-" + std::to_string(n) + ".TXT")) << "x";
    }

    // Kept listings serve later finders until the folder changes.
    std::filesystem::last_write_time(dir, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    // The folder's write time was set an hour back, so adding kb1p05.aqt below moves it forward;
    // the first two finders share one listing, and the third lists the folder again.
    FolderListings listings;
    EXPECT_EQ(TestFileFinder(&listings).Find(dir / "KB1P01.AQT"), dir / "kb1p01.aqt");
    EXPECT_EQ(TestFileFinder(&listings).Find(dir / "KB1P05.AQT"), std::nullopt);
    EXPECT_EQ(listings.FoldersListed(), 1);
    std::ofstream(dir / "kb1p05.aqt") << "x";
    EXPECT_EQ(TestFileFinder(&listings).Find(dir / "KB1P05.AQT"), dir / "kb1p05.aqt");
    EXPECT_EQ(listings.FoldersListed(), 2);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qz
