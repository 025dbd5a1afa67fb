// The slope, its standard error and the 95 % interval of k of every fitted
// test of KB-1 and of the heavy survey, against scipy's linregress and
// t.ppf (Debian's python3-scipy, which scripts/install-deps.sh installs).
#include "document/survey.h"
#include "document/survey_file.h"
#include "common/number_format.h"
#include "common/text_escape.h"
#include "fielddata/test_results.h"
#include "heavy_survey.h"
#include "settings/settings.h"
#include "support/test_paths.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace qz {
namespace {

// Writes an absent value as the JSON literal null, so the checking script can tell a missing
// standard error or bound from a number.
std::string NumberOrNull(const std::optional<double>& value) { return value ? FormatDouble(*value) : "null"; }

// One line for the checking script per test with a coefficient from a line.
std::string FittedTestLines(const std::vector<TestResultRow>& rows, int& count) {
    // Builds JSON Lines, one object per line. The caller's count is only incremented, never reset,
    // so it must start at zero.
    std::string lines;
    for (const TestResultRow& row : rows) {
        // Rows that lack a fit or a k are skipped and left out of the count, so the count covers
        // only tests with both.
        if (!row.fit || !row.k) continue;
        std::string xs, ys;
        for (const PlotReading& p : row.plot.points) {
            // Only readings inside the fitted window are written, so the script refits exactly the
            // points the program fitted.
            if (!p.fitted) continue;
            xs += (xs.empty() ? "" : ",") + FormatDouble(p.x);
            ys += (ys.empty() ? "" : ",") + FormatDouble(p.y);
        }
        // The proportional flag is true only for the "jft" set, where k follows |slope|. The other
        // sets take k ∝ 1/|slope|, so the script must turn slope bounds into k bounds the other
        // way round.
        lines += "{\"name\":" + JsonString(row.path) + ",\"x\":[" + xs + "],\"y\":[" + ys +
                 "],\"slope\":" + FormatDouble(row.fit->slope) + ",\"se\":" + NumberOrNull(row.fit->slopeError) +
                 ",\"k\":" + FormatDouble(*row.k) +
                 ",\"k_low\":" + NumberOrNull(row.kInterval ? std::optional(row.kInterval->low) : std::nullopt) +
                 ",\"k_high\":" + NumberOrNull(row.kInterval ? row.kInterval->high : std::nullopt) +
                 ",\"proportional\":" + (row.set == "jft" ? "true" : "false") + "}\n";
        ++count;
    }
    return lines;
}

// Pumping-set rows come first and the JFT rows are appended, both computed with default settings.
std::vector<TestResultRow> Listing(const Survey& survey) {
    std::vector<TestResultRow> rows = PumpingSetResults(survey, Settings{});
    for (TestResultRow& row : JftSetResults(survey, Settings{})) rows.push_back(std::move(row));
    return rows;
}

TEST(FitIntervalScipy, EveryFittedTestOfKB1AndTheHeavySurveyAgreesWithScipy) {
#ifdef _WIN32
    GTEST_SKIP() << "scipy runs on the Linux build machine only";
#else
    // This gives a nonzero status when python3 or scipy.stats is missing, so the test skips rather
    // than fails.
    if (std::system("/usr/bin/python3 -c 'import scipy.stats' 2>/dev/null") != 0)
        GTEST_SKIP() << "python3-scipy is not installed";
    test::TempFolder folder;
    Survey kb1;
    ASSERT_FALSE(ReadSurveyFile(std::filesystem::path(QUZERIN_EXAMPLES) / "KB-1.GWA", kb1, Settings{}));
    const Survey heavy = bench::WriteHeavySurvey(folder.path() / "heavy", QUZERIN_EXAMPLES, bench::HeavySizes());

    int kb1Count = 0, heavyCount = 0;
    // Each survey keeps its own count, so each expected total can be checked on its own.
    const std::string lines = FittedTestLines(Listing(kb1), kb1Count) + FittedTestLines(Listing(heavy), heavyCount);
    EXPECT_EQ(kb1Count, 6);      // four pumping and injection tests, two JFT tests
    EXPECT_EQ(heavyCount, 200);  // every test of both sets
    test::WriteBytes(folder / "fits.jsonl", lines);

    // The file path is single-quoted for the shell, and stderr goes into the pipe, so the script's
    // errors appear in the failure message below.
    const std::string command = "/usr/bin/python3 " + std::string(QUZERIN_TEST_DATA) + "/../tools/check_fit_interval.py '" +
                                (folder / "fits.jsonl").string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    std::array<char, 4096> buffer;
    // Reads in 4096-byte chunks until fread returns 0, collecting the whole output.
    for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), n);
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0) << out;
    // The script must print exactly one line, "checked N", with N the number of lines written; a
    // skipped line or any extra output fails.
    EXPECT_EQ(out, "checked " + std::to_string(kb1Count + heavyCount) + "\n");
#endif
}

}  // namespace
}  // namespace qz
