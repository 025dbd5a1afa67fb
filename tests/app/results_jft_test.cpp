// The JFT rows of `quzerin results`.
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

std::pair<int, std::string> RunJftResults(const std::string& args) {
    std::string command = std::string(QUZERIN_BINARY) + " results " + args + " 2>&1";
    return qz::test::RunCommandLine(command);
}

// A JFT001 test over `upper`-`upper + 1` m with the gauge at the top, hole 4 cm
// and pipe 2 cm: h = 1000, 100, 10 cm at 0, 10, 20 s. log10 h falls 0.1 per
// second; F L / D = 4 x 100 / 4 = 100, so k = 0.66125 x 2^2 x log10(100) x 0.1 / 100
// = 5.29E-3 cm/s.
std::string Jft001(int upper, int method) {
    const std::string top = std::to_string(upper), bottom = std::to_string(upper + 1);
    return "\"JFT001\"\r\n\"T\",\"\",\"\",\"\",\"\"," + std::to_string(method) + "\r\n" + top + "," + bottom +
           ",0,0\r\n0," + top + ",4,2\r\n0,\"\",0\r\n1,3,1,3\r\n\"\"\r\n0," + std::to_string(upper * 100 - 1000) +
           "\r\n10," + std::to_string(upper * 100 - 100) + "\r\n20," + std::to_string(upper * 100 - 10) + "\r\n";
}

TEST(ResultsJft, JftRowsFollowThePumpingSetWithTheirOwnKeys) {
    auto [status, out] = RunJftResults(std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA --format csv");
    ASSERT_EQ(status, 0) << out;
    const size_t lastPumping = out.rfind(".GWA,pumping,");
    const size_t firstJft = out.find(".GWA,jft,");
    ASSERT_NE(firstJft, std::string::npos) << out;
    EXPECT_LT(lastPumping, firstJft) << out;
    // kind is the method flag, method stays empty, window is the fitted count
    // (n, 999 for a failed fit, 0 when not analysed), and there is no discharge
    // (neither text nor number).
    EXPECT_NE(out.find("KB1J00.JFE,ok,,8,9,0,,11,,,9.15,-5,"), std::string::npos) << out;
    // A test without a coefficient says why: JFT 2 reaches the gauge's head
    // at point 14, JFT 3 asks for no analysis.
    EXPECT_NE(out.find("KB1J02.JFE,fit_failed,the head difference of point 14 is 0,18,19,0,,999,,,,,,,,,,,,,,,,,,\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("KB1J03.JFE,not_analysed,the first point is 0: the test is not analysed,23,24,0,,0,,,,,,,,,,,,,,,,,,\n"),
              std::string::npos)
        << out;
}

TEST(ResultsJft, WorkedTestSkippedAndUnreadableFiles) {
    test::TempFolder folder;
    test::WriteBytes(folder / "T00.JFE", Jft001(8, 1));
    test::WriteBytes(folder / "T03.JFE", Jft001(13, 0));   // starts below the drilled depth of 12 m
    test::WriteBytes(folder / "T05.JFE", "\"JFT004\"\r\n");
    Settings settings;
    Survey survey;
    survey.BVdep = 12;
    survey.JFTFname = "T";
    survey.ExtJft = "JFE";
    ASSERT_FALSE(WriteSurveyFile(folder / "S.GWA", survey, settings));

    auto [status, out] = RunJftResults((folder / "S.GWA").string() + " --format json");
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("T00.JFE\", \"status\": \"ok\", \"reason\": \"\", \"top\": 8, \"bottom\": 9, \"kind\": 1, "
                       "\"method\": null, \"window\": 3, \"q_text\": \"\", \"q\": null, \"k_mantissa\": \"5.29\", "
                       "\"k_exponent\": \"-3\", \"k\": 0.00529"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("T03.JFE\", \"status\": \"skipped\", \"reason\": \"the test interval starts below the drilled "
                       "depth\", \"top\": 13, \"bottom\": 14, \"kind\": 0, \"method\": null, \"window\": null, "
                       "\"q_text\": \"\", \"q\": null, \"k_mantissa\": \"\", \"k_exponent\": \"\", \"k\": null, "
                       "\"fit_first_row\": null, "
                       "\"fit_last_row\": null, \"fit_slope\": null, \"fit_intercept\": null, \"fit_r2\": null, \"fit_slope_se\": null, \"k_low\": null, "
                       "\"k_high\": null, \"k_window_min\": null, \"k_window_max\": null, "
                       "\"k_window_max_first_row\": null, \"k_window_max_last_row\": null, \"checks\": []}"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("T05.JFE\", \"status\": \"unreadable\", \"reason\": \"not a JFT test file"), std::string::npos)
        << out;
    EXPECT_EQ(out.find("\"set\": \"pumping\""), std::string::npos) << out;
}

}  // namespace
}  // namespace qz
