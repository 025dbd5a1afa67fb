/*
 * Runs the program's logging command against survey files written into a temporary folder, and
 * checks what it prints and its exit status. The fixture writes a logging file through
 * test::WriteCp932, with two points and three labelled runs. It then writes a survey that names
 * that file by a relative name, so the command must find the file beside the survey. The tests
 * cover the default CSV output for the survey's own plot kind, the --kind and --format options,
 * and the bundled example survey. They also cover failures, which print nothing and exit with 1
 * for missing or unreadable files and 2 for bad arguments.
 */
#include "support/test_paths.h"
#include "../core/temp_folder.h"
#include "document/survey.h"
#include "document/survey_file.h"
#include "settings/settings.h"

#include "run_program.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace qz {
namespace {

// Two points, runs 0 to 2 labelled.
constexpr const char* kLogging =
    "\"SDC002\"\r\n\"KB-1\",\"2024/05/22\",0,0\r\n\"KB-1\",0,0.25,1\r\n"
    "\"\",\"\"\r\n\"\",\"\"\r\n\"\",\"\"\r\n"
    "-1,0,30,0,0,0,0,0,0,0\r\n"
    "\"投入前\",\"0分\",\"30分\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
    "3.5,10,1,4,0,0,0,0,0,0,0\r\n"
    "3.75,8,0.5,6.5,0,0,0,0,0,0,0\r\n";

class LoggingCommand : public ::testing::Test {
protected:
    void SetUp() override {
        test::WriteCp932(folder / "log.SDT", kLogging);
        WriteSurvey("KB-1.GWA", "log.SDT");
    }
    // Writes a survey for boring KB-1, depth 25 and plot kind 0, naming loggingFile relative to
    // the folder, and returns its full path. An empty loggingFile gives a survey that names no
    // logging file. EXPECT_FALSE requires WriteSurveyFile to report no error.
    std::string WriteSurvey(const std::string& name, const std::string& loggingFile) {
        Settings settings;
        Survey survey;
        survey.bvno = "KB-1";
        survey.BVdep = 25;
        survey.loggingFile = loggingFile;
        survey.logging.plotKind = 0;
        EXPECT_FALSE(WriteSurveyFile(folder / name, survey, settings));
        return (folder / name).string();
    }
    test::TempFolder folder;
};

TEST_F(LoggingCommand, PrintsThePlotOfTheSurveysKindWithTheRelativeLoggingFile) {
    // Change plot: runs 0 and 1 as measured, run 2 less run 1 (4 - 1 = 3, 6.5 - 0.5 = 6).
    auto [status, out] = qz::test::RunQuzerin("logging " + (folder / "KB-1.GWA").string());
    // No --kind is given, so the survey's plot kind 0 is used. The maximum 10 is the largest value
    // in the change plot (10, 1, 3, 8, 0.5, 6).
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out,
              "kind,0\nmaximum,10\nunit,kΩ･cm\n"
              "point,depth,投入前,0分,30分\n"
              "0,3.5,10,1,3\n"
              "1,3.75,8,0.5,6\n");
}

TEST_F(LoggingCommand, KindOptionChoosesThePlotAndJsonListsRuns) {
    // Recovery rate over run 0: 1 / 10, 4 / 10 and 0.5 / 8, 6.5 / 8; maximum 1.
    auto [status, out] = qz::test::RunQuzerin("logging " + (folder / "KB-1.GWA").string() + " --kind 2 --format json");
    EXPECT_EQ(status, 0);
    // The JSON lists the plot kind, maximum and unit first. The runs array pairs each run number
    // with the label read from the logging file's label row.
    EXPECT_NE(out.find("\"kind\": 2, \"maximum\": 1, \"unit\": \"ratio\""), std::string::npos) << out;
    EXPECT_NE(out.find("\"runs\": [{\"run\": 0, \"label\": \"投入前\"}, {\"run\": 1, \"label\": \"0分\"}, "
                       "{\"run\": 2, \"label\": \"30分\"}]"),
              std::string::npos)
        << out;
    // Run 0 is listed as 0 rather than 10 / 10. Runs 1 and 2 are 1 / 10 = 0.1 and 4 / 10 = 0.4 for
    // point 0, and 0.5 / 8 = 0.0625 and 6.5 / 8 = 0.8125 for point 1.
    EXPECT_NE(out.find("{\"point\": 0, \"depth\": 3.5, \"values\": [0, 0.1, 0.4]}"), std::string::npos) << out;
    EXPECT_NE(out.find("{\"point\": 1, \"depth\": 3.75, \"values\": [0, 0.0625, 0.8125]}"), std::string::npos) << out;
}

// Reads the bundled example survey. The header must list its eight run labels in order, starting
// at point 0 with depth 0. The text "\n100,25," looks for a row for point 100 at depth 25.
TEST(LoggingCommandExample, ExampleSurveyListsItsEightRunsOverTheBorehole) {
    auto [status, out] = qz::test::RunQuzerin("logging " + std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA");
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("\npoint,depth,投入前,0分,10分,30分,60分,120分,180分,240分\n0,0,"), std::string::npos) << out;
    EXPECT_NE(out.find("\n100,25,"), std::string::npos) << out;
}

TEST_F(LoggingCommand, FailsClearlyWithoutAReadableLoggingFile) {
    // A logging file holding only the header line and a boring name, used for the case of a file
    // cut short.
    test::WriteBytes(folder / "bad.SDT", "\"SDC002\"\r\n\"KB-1\"\r\n");
    struct Case {
        const char* what;
        std::string args;
        int status;
    } cases[] = {
        {"no logging file named", "logging " + WriteSurvey("none.GWA", ""), 1},
        {"logging file missing", "logging " + WriteSurvey("missing.GWA", "gone.SDT"), 1},
        {"logging file cut short", "logging " + WriteSurvey("bad.GWA", "bad.SDT"), 1},
        {"survey missing", "logging " + (folder / "nothing.GWA").string(), 1},
        {"kind out of range", "logging " + (folder / "KB-1.GWA").string() + " --kind 3", 2},
        {"unknown format", "logging " + (folder / "KB-1.GWA").string() + " --format xml", 2},
        {"no survey given", "logging", 2},
    };
    // For every failure, the output RunQuzerin captures must be empty. The status tells the
    // failures apart: 1 when a file cannot be found or read, 2 when the command line itself is
    // wrong.
    for (const Case& c : cases) {
        auto [status, out] = qz::test::RunQuzerin(c.args);
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_EQ(out, "") << c.what;
    }
}

}  // namespace
}  // namespace qz
