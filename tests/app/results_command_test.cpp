/*
 * Runs the quzerin binary's results command through a shell and checks what it prints: JSON and
 * CSV rows with a fixed key order, the aligned Japanese text table, the statuses of skipped and
 * unreadable test files, what a settings folder changes, and the exit statuses (2 for wrong usage,
 * 1 for an unreadable survey or settings folder). RunResults merges stderr into the captured text,
 * so error messages are matched in the same string as the output. Tests that write files use a
 * temporary folder named with the process id and remove it at the end.
 */
#include "support/test_paths.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::pair<int, std::string> RunResults(const std::string& args) {
    // No QZRSET.INI of the machine: the start defaults unless a test names a folder.
    const auto home = std::filesystem::temp_directory_path() / ("quzerin_results_no_settings-" + std::to_string(::getpid()));
    std::string command = "QUZERIN_HOME=" + home.string() + " " + std::string(QUZERIN_BINARY) + " results " + args + " 2>&1";
    return qz::test::RunCommandLine(command);
}

const std::string kSteadySurvey = std::string(QUZERIN_EXAMPLES) + "/KB-2.GWA";

TEST(ResultsCommand, JsonListsTheSteadyStateTestsWithNullsForPumpingOnlyKeys) {
    auto [status, out] = RunResults(kSteadySurvey + " --format json");
    ASSERT_EQ(status, 0) << out;
    // rfind with position 0 can only match at the start, so comparing the result with 0 is a
    // starts-with test.
    EXPECT_EQ(out.rfind("{\"tests\": [", 0), 0u) << out;
    EXPECT_NE(out.find("KB-2.GWA\", \"set\": \"steady\", \"number\": 0, \"path\": \""), std::string::npos) << out;
    // A steady-state test leaves method, window and the fit keys null, while q_text, q and k are
    // filled.
    EXPECT_NE(out.find("KB2S00.CST\", \"status\": \"ok\", \"reason\": \"\", \"top\": 6, \"bottom\": 8, \"kind\": 0, "
                       "\"method\": null, \"window\": null, \"q_text\": \"Q=3.00\", \"q\": 3, \"k_mantissa\": \"8.73\", "
                       "\"k_exponent\": \"-4\", \"k\": 0.00087289, \"fit_first_row\": null,"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("\"q_text\": \"Q'=1.00\""), std::string::npos);
    // The output must end with the closing bracket and brace and one newline.
    EXPECT_EQ(out.substr(out.size() - 3), "]}\n");

    auto [pumpStatus, pumping] = RunResults(std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA --format json");
    ASSERT_EQ(pumpStatus, 0) << pumping;
    EXPECT_NE(pumping.find("KB1P01.AQT\", \"status\": \"ok\", \"reason\": \"\", \"top\": 10, \"bottom\": 12, "
                           "\"kind\": 1, \"method\": 1, \"window\": 3, \"q_text\": \"Q'= 3.00\", \"q\": 3, "
                           "\"k_mantissa\": \"3.89\", \"k_exponent\": \"-4\", \"k\": 0.0003886586, \"fit_first_row\": 6, "
                           "\"fit_last_row\": 8, \"fit_slope\": -117.7"),
              std::string::npos)
        << pumping;
}

TEST(ResultsCommand, CsvHasTheJsonKeysAsHeaderAndOneRowPerTest) {
    auto [status, out] = RunResults(kSteadySurvey + " --format csv");
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(out.rfind("survey,set,number,path,status,reason,top,bottom,kind,method,window,q_text,q,k_mantissa,k_exponent,k,"
                       "fit_first_row,fit_last_row,fit_slope,fit_intercept,fit_r2,fit_slope_se,k_low,k_high,"
                       "k_window_min,k_window_max,k_window_max_first_row,k_window_max_last_row,checks\n", 0),
              0u)
        << out;
    // The steady row leaves method, window and every fit and interval column empty, and the checks
    // column is empty as well.
    EXPECT_NE(out.find("KB2S02.CST,ok,,20,22,1,,,Q'=1.00,1,2.42,-4,0.0002424695,,,,,,,,,,,,,\n"), std::string::npos) << out;
    // Five newlines are the header plus one row for each of the four steady tests, with every line
    // ending in a newline.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 5);
}

TEST(ResultsCommand, TextIsAnAlignedTableWithJapaneseHeadings) {
    auto [status, out] = RunResults(kSteadySurvey);
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(out.rfind("試験  番号  状態  上端(m)", 0), 0u) << out;
    EXPECT_NE(out.find("k(cm/sec)"), std::string::npos);
    // Every row starts its path in the same terminal column as the heading ファイル
    // (full-width characters take two columns).
    EXPECT_NE(out.find("\n定常  3     正常  25.00    27.00    0"), std::string::npos) << out;
    // The coefficient as the chart shows it, in one notation down the column.
    EXPECT_NE(out.find("  8.73E-4  "), std::string::npos) << out;
}

TEST(ResultsCommand, PumpingSetShowsSkippedAndUnreadableFiles) {
    auto dir = std::filesystem::temp_directory_path() / ("quzerin_results_cli-" + std::to_string(::getpid()));
    // A folder left over by an earlier run with the same process id is cleared first, so stale
    // files cannot change the rows.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const char* name : {"KB1P00.AQT", "KB1P01.AQT", "KB1P02.AQT", "KB1P03.AQT"})
        std::filesystem::copy_file(std::filesystem::path(QUZERIN_EXAMPLES) / name, dir / name);
    // KB1P04 holds only its first line, so reading it runs out early, and the row is expected as
    // unreadable.
    std::ofstream(dir / "KB1P04.AQT", std::ios::binary) << "\"AQT001\"\r\n";
    // Drilled to 12 m only: the tests from 15 m down are passed over.
    std::string survey =
        "\"QZR004\",\"KB-1\",12,0\r\n\"\",\"KB1P\",\"AQT\",\"\"\r\n\"\",\"\",\"JFE\",\"\",\"\"\r\n"
        "\"1/200\",40,30,14,1\r\n0,0,0,120\r\n\"\",0,\"1\",\"1\",\"0\",\"0\"\r\n\"\"\r\n0,0,0,0,12\r\n10,1,5,3,0\r\n";
    for (int i = 0; i < 10; ++i) survey += "0,0,2,\"\",6,1\r\n";
    for (int i = 0; i < 10; ++i) survey += "0,0,10\r\n\"\"\r\n";
    std::ofstream(dir / "S.GWA", std::ios::binary) << survey;
    auto [status, out] = RunResults((dir / "S.GWA").string() + " --format csv");
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("pumping,0,"), std::string::npos) << out;
    EXPECT_NE(out.find("KB1P01.AQT,ok,,10,12,1,1,3,Q'= 3.00,3,3.89,-4,"), std::string::npos) << out;
    // A skipped test keeps its interval of 15 to 17 m, and all result columns stay empty.
    EXPECT_NE(out.find("KB1P02.AQT,skipped,the test interval starts below the drilled depth,15,17,0,0,0,,,,,,,,,,,,,,,,,,\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("KB1P04.AQT,unreadable,the file ends before"), std::string::npos) << out;
    std::filesystem::remove_all(dir);
}

TEST(ResultsCommand, SettingsFolderChoosesUnitsSymbolsAndTheDefaultMethod) {
    auto dir = std::filesystem::temp_directory_path() / ("quzerin_results_settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "QZRSET.INI", std::ios::binary) << "k-Unit=1\r\nQ-Unit=1\r\nKeisanShiki=1\r\nKigou2=Qi\r\n";
    // Compared with the default run in the JSON test, KB1P01's Q'= 3.00 becomes 1.50 and k 3.89E-4
    // becomes 3.89E-6.
    auto [status, out] =
        RunResults(std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA --format csv --settings-dir " + dir.string());
    ASSERT_EQ(status, 0) << out;
    // m/s is one hundredth; discharges per metre of the 2 m intervals.
    EXPECT_NE(out.find("KB1P01.AQT,ok,,10,12,1,1,3,Qi= 1.50,1.5,3.89,-6,"), std::string::npos) << out;
    // The untagged file takes the calculation method of the settings.
    EXPECT_NE(out.find("KB1P03.AQT,ok,,20,22,0,1,4,Q= 0.25,0.25,"), std::string::npos) << out;
    auto [textStatus, text] = RunResults(std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA --settings-dir " + dir.string());
    // The unit in the text heading is written with a full-width ｍ.
    EXPECT_NE(text.find("k(ｍ/sec)"), std::string::npos) << text;
    // A settings folder that does not exist fails with 1, not with the usage status 2.
    EXPECT_EQ(RunResults(kSteadySurvey + " --settings-dir /nonexistent/folder").first, 1);
    std::filesystem::remove_all(dir);
}

TEST(ResultsCommand, WrongUsageAndUnreadableSurveys) {
    // Missing arguments, an unknown format and an unknown option all give status 2; a survey that
    // cannot be read gives 1.
    EXPECT_EQ(RunResults("").first, 2);
    EXPECT_EQ(RunResults(kSteadySurvey + " --format xml").first, 2);
    EXPECT_EQ(RunResults(kSteadySurvey + " --frobnicate").first, 2);
    auto [status, out] = RunResults("/nonexistent/survey.GWA");
    EXPECT_EQ(status, 1);
    // Error messages are prefixed with the command's name.
    EXPECT_NE(out.find("quzerin results:"), std::string::npos) << out;
}

}  // namespace
