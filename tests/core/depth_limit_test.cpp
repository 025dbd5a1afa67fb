// Every reader refuses a number that is not finite and a depth or level
// beyond ±100 000 m, naming the field: such values only come from damaged
// files, and the drawings step through depths metre by metre.
#include "document/strata_file.h"
#include "document/survey_file.h"
#include "fielddata/jft_file.h"
#include "fielddata/level_store.h"
#include "fielddata/logging_file.h"
#include "fielddata/pump_test.h"
#include "fielddata/steady_test.h"
#include "settings/settings.h"
#include "temp_folder.h"
#include "test_file_fixtures.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// Gives the error's reason, or "read" when the file was read, so a success shows up as a word in
// the failure message.
std::string ReasonOf(const std::variant<CurrentTest, ReadError>& result) {
    return std::holds_alternative<ReadError>(result) ? std::get<ReadError>(result).reason : "read";
}

// Each row is month, day, after-work flag, casing depth, hole depth and level. The limit is
// inclusive: 100 000 and −100 000 are read. Table rows are numbered from 0 in messages. A value
// that overflows a float is refused as not a survey file, not by the depth limit.
TEST(DepthLimit, SurveyTableAndDepthWithinTheLimitReadAndBeyondItDoNot) {
    const struct {
        const char* rows;
        const char* reason;
    } cases[] = {
        {"5,1,0,0,100000,999\r\n5,2,0,-100000,10,-100000\r\n", ""},
        {"5,1,0,0,10,2\r\n5,2,0,100001,10,2\r\n", "the casing depth of table row 1 100001 m is beyond ±100000 m"},
        {"5,1,0,0,-3.2E+06,2\r\n", "the hole depth of table row 0 -3200000 m is beyond ±100000 m"},
        {"5,1,0,0,10,1E+38001\r\n",
         "not a survey file (the water level of a table row is out of range: \"1E+38001\")"},
    };
    for (const auto& c : cases) {
        test::TempFolder folder;
        // A header line with scale 200 comes first, then the rows under test.
        test::WriteBytes(folder / "s.GWA", std::string("\"B\",\"\",\"\",200,0,0\r\n") + c.rows);
        Settings settings;
        Survey survey;
        auto error = ReadSurveyFile(folder / "s.GWA", survey, settings);
        // An empty reason stands for a survey that was read.
        EXPECT_EQ(error ? error->reason : "", c.reason) << c.rows;
    }
}

// Strata entries are numbered from 1 in messages. 1E+999 is reported as not finite rather than by
// its size.
TEST(DepthLimit, StrataFilesRefuseHugeAndOverflowingDepths) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"2.5,\"粘土\"\r\n100000,\"砂\"\r\n", ""},
        {"2.5,\"粘土\"\r\n2E+05,\"砂\"\r\n", "the depth of entry 2 200000 m is beyond ±100000 m"},
        {"1E+999,\"粘土\"\r\n", "the depth of entry 1 is not a finite number"},
    };
    for (const auto& c : cases) {
        test::TempFolder folder;
        test::WriteCp932(folder / "b.CLM", c.text);
        StrataList strata{};
        auto result = ReadStrataFile(folder / "b.CLM", strata);
        EXPECT_EQ(std::holds_alternative<ReadError>(result) ? std::get<ReadError>(result).reason : "", c.reason)
            << c.text;
    }
}

// The pump, steady and JFT readers each name the depth field that passes the limit, with its value
// in metres.
TEST(DepthLimit, TestAndLoggingFilesRefuseIntervalsAndDepthsBeyondTheLimit) {
    Settings settings;
    LevelStore levels;
    test::AqtFixture pump;
    pump.top = 1e6;
    EXPECT_EQ(ReasonOf(ParsePumpTest(test::Aqt002(pump), "p", settings, levels)), "TopDepth 1000000 m is beyond ±100000 m");
    EXPECT_EQ(ReasonOf(ParseSteadyTest(test::Cst002(6, 2e5, 1, 2), "s", settings)),
              "the bottom depth -200000 m is beyond ±100000 m");

    test::JftFixture jft;
    jft.upper = -150000;
    jft.points = {{0, 100}, {10, 90}, {20, 80}};
    auto jftResult = ParseJftTest(test::Jft001(jft), "j", levels);
    ASSERT_TRUE(std::holds_alternative<ReadError>(jftResult));
    EXPECT_EQ(std::get<ReadError>(jftResult).reason, "the upper depth -150000 m is beyond ±100000 m");

    // The old logging layout gives the survey its drilled depth.
    Survey survey;
    // The drilled depth 1E+06 is refused and BVdep stays 0, so the survey is left as it was.
    auto logging = ParseLoggingFile("\"t\",\"B\",1E+06,1,1,1,0\r\n\"0分\",5\r\n", "l", survey);
    ASSERT_TRUE(std::holds_alternative<ReadError>(logging));
    EXPECT_EQ(std::get<ReadError>(logging).reason, "the drilled depth 1000000 m is beyond ±100000 m");
    EXPECT_EQ(survey.BVdep, 0);
}

}  // namespace
}  // namespace qz
