/*
 * Checks PumpingSetResults, which lists each test file of a survey's pumping or steady set in
 * number order with its status, reason, coefficient and plot data. Files are written into a fresh
 * folder for each test, and the fixture file is built so its coefficient can be worked by hand.
 * Other cases cover tests skipped for their interval, unreadable files and fits that give no
 * coefficient. The example surveys are read too, including a survey file that must be written
 * again byte for byte.
 */
#include "support/test_paths.h"
#include "fielddata/test_results.h"
#include "fielddata/result_reasons.h"
#include "document/survey.h"
#include "document/survey_file.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace qz {
namespace {

// Each test gets an empty folder named by the process id, made in SetUp and removed in TearDown.
class TestResultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("quzerin_test_results-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void Write(const std::string& name, const std::string& text) {
        // Binary mode keeps the CRLF line ends exactly as written.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    std::filesystem::path dir_;
};

// 1-3 m test: V = 8 × 10 l, T = 40 min, simple Jacob, drawdowns 100 and 90 cm
// at 1 and 10 min: b = -10 cm per decade; k = 2.3 × 33.333 / (12.56636 × 200 × 10) = 3.0505E-3.
std::string ResultsPumpFile(float top, float bottom) {
    // Top and bottom are written with to_string, so 1 becomes 1.000000, and the last field of the
    // second line is the fit window.
    std::string text = "\"AQT002\",\"\",\"\"," + std::to_string(top) + "," + std::to_string(bottom) +
                       "\r\n1,9,9,2,0,2\r\n1,\"\",\"\",\"\"\r\n\"\",\"\",\"\",\"\"\r\n\"\"\r\n0,0\r\n";
    // Eight rows of 10 l at 5 to 40 minutes give 80 l in 40 minutes, which matches the expected Q=
    // 2.00.
    for (int i = 1; i <= 8; ++i) text += std::to_string(5 * i) + ",10\r\n";
    // Two recovery readings at 1 and 10 minutes give the 100 and 90 cm drawdowns.
    return text + "1,2.0,0\r\n10,1.9,0\r\n";
}

TEST_F(TestResultsTest, ListsPresentFilesInNumberOrderWithTheChartsVerdict) {
    Write("B00.AQT", ResultsPumpFile(1, 3));
    Write("B01.AQT", ResultsPumpFile(0, 0));
    Write("B05.AQT", ResultsPumpFile(30, 32));    // below the drilled depth
    Write("b07.aqt", ResultsPumpFile(4, 6));      // another letter case
    // TopDepth is x here, so the file cannot be read past it.
    Write("B09.AQT", "\"AQT002\",\"\",\"\",x,2\r\n");
    Survey survey;
    survey.BVdep = 25;
    survey.AqtPath = dir_.string();
    survey.AqtFName = "B";
    survey.ExtTxt = "AQT";
    Settings settings;
    auto rows = PumpingSetResults(survey, settings);
    // Files 00, 01, 05, 07 and 09 are all listed, the skipped and unreadable ones included.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].number, 0);
    EXPECT_EQ(rows[0].set, "pumping");
    EXPECT_EQ(rows[0].status, "ok");
    EXPECT_EQ(rows[0].qText, "Q= 2.00");
    // 3.0505E-3 is split into mantissa 3.05 and exponent -3.
    EXPECT_EQ(rows[0].kMantissa, "3.05");
    EXPECT_EQ(rows[0].kExponent, "-3");
    ASSERT_TRUE(rows[0].k.has_value());
    EXPECT_NEAR(*rows[0].k, 3.0505e-3, 1e-6);
    EXPECT_EQ(rows[0].window, 2);
    EXPECT_EQ(rows[0].method, 1);

    EXPECT_EQ(rows[1].status, "skipped");
    EXPECT_NE(rows[1].reason.find("0 to 0"), std::string::npos);
    EXPECT_EQ(rows[2].number, 5);
    EXPECT_EQ(rows[2].status, "skipped");
    EXPECT_NE(rows[2].reason.find("below the drilled depth"), std::string::npos);
    // A skipped test carries no coefficient text or value.
    EXPECT_EQ(rows[2].kMantissa, "");
    EXPECT_FALSE(rows[2].k.has_value());
    EXPECT_EQ(rows[3].number, 7);
    EXPECT_EQ(rows[3].status, "ok");
    // The unreadable file's reason names TopDepth, and its top stays empty.
    EXPECT_EQ(rows[4].status, "unreadable");
    EXPECT_NE(rows[4].reason.find("TopDepth"), std::string::npos);
    EXPECT_FALSE(rows[4].top.has_value());
}

TEST_F(TestResultsTest, NoCoefficientGivesNullAndAnUnknownExtensionListsNothing) {
    std::string flat = ResultsPumpFile(1, 3);
    flat.replace(flat.rfind("1.9"), 3, "2.0");   // both drawdowns 100 cm: no slope
    Write("B00.AQT", flat);
    // A file with another extension is not part of the AQT set.
    Write("B00.TXT", ResultsPumpFile(1, 3));
    Survey survey;
    survey.BVdep = 25;
    survey.AqtPath = dir_.string();
    survey.AqtFName = "B";
    survey.ExtTxt = "AQT";
    auto rows = PumpingSetResults(survey, Settings{});
    ASSERT_EQ(rows.size(), 1u);
    // No coefficient is never "ok": the status and the reason say why.
    EXPECT_EQ(rows[0].status, "fit_failed");
    EXPECT_EQ(rows[0].reason, "every window of 2 points is flat (slope 0)");
    EXPECT_EQ(rows[0].kMantissa, "");
    EXPECT_FALSE(rows[0].k.has_value());
    // TXT is no known set kind and an empty base name means no set, so both list nothing.
    survey.ExtTxt = "TXT";
    EXPECT_TRUE(PumpingSetResults(survey, Settings{}).empty());
    survey.ExtTxt = "AQT";
    survey.AqtFName = "";
    EXPECT_TRUE(PumpingSetResults(survey, Settings{}).empty());
}

TEST_F(TestResultsTest, EveryPumpingTestWithoutCoefficientSaysWhy) {
    // The header takes the line after the first as an argument, so each case changes only the
    // window or, for the dry file, the volumes.
    auto header = [](const char* line3) {
        return std::string("\"AQT002\",\"\",\"\",1,3\r\n") + line3 + "\r\n1,\"\",\"\",\"\"\r\n\"\",\"\",\"\",\"\"\r\n\"\"\r\n0,0\r\n";
    };
    std::string volumes;
    for (int i = 1; i <= 8; ++i) volumes += std::to_string(5 * i) + ",10\r\n";
    const std::string recovery = "1,2.0,0\r\n10,1.9,0\r\n";
    std::string dry = header("1,9,9,2,0,2");
    // The dry file pumps 0 l in every row, so the fit still runs but no coefficient follows.
    for (int i = 1; i <= 8; ++i) dry += std::to_string(5 * i) + ",0\r\n";
    struct Case {
        const char* file;
        const char* status;
        const char* reason;
        bool fit;
    } cases[] = {
        {"B00.AQT", "not_analysed", "FitWindow is 999: the file asks for no coefficient", false},
        {"B01.AQT", "fit_failed", "only 2 usable recovery points for a window of 4", false},
        {"B02.AQT", "no_coefficient", "no volume was pumped in pumping rows 1 to 8", true},
    };
    Write(cases[0].file, header("1,9,9,2,0,999") + volumes + recovery);
    Write(cases[1].file, header("1,9,9,2,0,4") + volumes + recovery);
    Write(cases[2].file, dry + recovery);
    Survey survey;
    survey.BVdep = 25;
    survey.AqtPath = dir_.string();
    survey.AqtFName = "B";
    survey.ExtTxt = "AQT";
    auto rows = PumpingSetResults(survey, Settings{});
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].status, cases[i].status) << cases[i].file;
        EXPECT_EQ(rows[i].reason, cases[i].reason) << cases[i].file;
        EXPECT_EQ(rows[i].fit.has_value(), cases[i].fit) << cases[i].file;
        EXPECT_FALSE(rows[i].k.has_value()) << cases[i].file;
        // Every reason must have a Japanese text.
        EXPECT_NE(JapaneseResultReason(rows[i].reason), "") << cases[i].file;
        // The readings are still there to be plotted.
        EXPECT_EQ(rows[i].plot.kind, PlotKind::kRecovery);
        EXPECT_EQ(rows[i].plot.points.size(), 2u) << cases[i].file;
    }
}

// The KB1P examples must all be ok, with k between 1e-6 and 1e-2 and an interval within 3 to 24 m;
// only the second has kind 1 and method 1, and its rate is written Q'.
TEST(ExampleSurveys, PumpingExamplesReadInEveryVersionWithPlausibleCoefficients) {
    Survey survey;
    survey.BVdep = 25;
    survey.AqtPath = QUZERIN_EXAMPLES;
    survey.AqtFName = "KB1P";
    survey.ExtTxt = "AQT";
    auto rows = PumpingSetResults(survey, Settings{});
    ASSERT_EQ(rows.size(), 4u);
    const int kinds[] = {0, 1, 0, 0};
    const int methods[] = {0, 1, 0, 0};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].status, "ok") << rows[i].reason;
        ASSERT_TRUE(rows[i].k.has_value()) << i;
        EXPECT_GT(*rows[i].k, 1e-6) << i;
        EXPECT_LT(*rows[i].k, 1e-2) << i;
        EXPECT_EQ(rows[i].kind, kinds[i]) << i;
        EXPECT_EQ(rows[i].method, methods[i]) << i;
        EXPECT_GE(*rows[i].top, 3);
        EXPECT_LE(*rows[i].bottom, 24);
    }
    EXPECT_EQ(rows[1].qText, "Q'= 3.00");
}

TEST(ExampleSurveys, SteadyStateSurveyReadsBackAndListsItsTests) {
    Settings settings;
    Survey survey;
    survey.Reset(settings);
    const std::filesystem::path path = std::filesystem::path(QUZERIN_EXAMPLES) / "KB-2.GWA";
    // A read failure fails the test and shows its reason.
    auto error = ReadSurveyFile(path, survey, settings);
    ASSERT_FALSE(error.has_value()) << error->reason;
    EXPECT_EQ(survey.bvno, "KB-2");
    EXPECT_EQ(survey.ExtTxt, "CST");
    EXPECT_EQ(survey.strata[0].name, "表土");
    EXPECT_EQ(survey.strata[5].depth, 30);
    EXPECT_EQ(survey.FilledRowCount(), 12);

    // The file is exactly what the program itself writes for it.
    auto text = ReadTextFile(path);
    // std::get throws if the read gave an error instead of text, and that also fails the test.
    EXPECT_EQ(SurveyFileText(survey, settings), std::get<std::string>(text));

    auto rows = PumpingSetResults(survey, settings);
    ASSERT_EQ(rows.size(), 4u);
    const char* mantissas[] = {"8.73", "4.85", "2.42", "1.91"};
    // Only the third steady test is written Q'; each steady row has exponent -4 and no fit method.
    const char* qTexts[] = {"Q=3.00", "Q=2.00", "Q'=1.00", "Q=0.60"};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].set, "steady");
        EXPECT_EQ(rows[i].status, "ok") << rows[i].reason;
        EXPECT_EQ(rows[i].kMantissa, mantissas[i]);
        EXPECT_EQ(rows[i].kExponent, "-4");
        EXPECT_EQ(rows[i].qText, qTexts[i]);
        EXPECT_FALSE(rows[i].method.has_value());
    }
}

}  // namespace
}  // namespace qz
