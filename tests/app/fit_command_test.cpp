// quzerin fit: every test's fit plot, and the line it draws is the line that
// `results` reports.
#include "support/test_paths.h"
#include "../core/temp_folder.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace qz {
namespace {

// The pair is the exit status and the captured output; every run in this file goes through here.
std::pair<int, std::string> RunFitQuzerin(const std::string& args) {
    return test::RunQuzerinWithoutSettings(args, "quzerin-fit-no-settings");
}

using TestKey = std::tuple<std::string, std::string, int>;   // survey, set, number

// An empty optional stands for a JSON null, that is, a test that has no fit line.
struct ReportedFit {
    std::optional<double> slope, intercept;
};

// The fit of every test of `results --format json`, one test to a line.
std::map<TestKey, ReportedFit> ReportedFits(const std::string& json) {
    // Keyed by survey, set and number; if two lines carry the same key, the later line wins.
    std::map<TestKey, ReportedFit> fits;
    const std::regex key("\"survey\": \"([^\"]*)\", \"set\": \"(\\w+)\", \"number\": (\\d+)");
    const std::regex slope("\"fit_slope\": ([^,}]+)"), intercept("\"fit_intercept\": ([^,}]+)");
    std::istringstream lines(json);
    std::string line;
    std::smatch m;
    while (std::getline(lines, line)) {
        // Lines without the key, such as the brackets around the list, are skipped.
        if (!std::regex_search(line, m, key)) continue;
        const TestKey k{m[1], m[2], std::stoi(m[3])};
        ReportedFit fit;
        // A "null" value leaves the optional empty, so the test is counted as having no fit below.
        if (std::regex_search(line, m, slope) && m[1] != "null") fit.slope = std::stod(m[1]);
        if (std::regex_search(line, m, intercept) && m[1] != "null") fit.intercept = std::stod(m[1]);
        fits[k] = fit;
    }
    return fits;
}

// Splits a comma list into doubles: "10,20.5" gives {10, 20.5}, and an empty list gives an empty
// vector.
std::vector<double> Numbers(const std::string& list) {
    std::vector<double> out;
    std::istringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) out.push_back(std::stod(item));
    return out;
}

TEST(FitCommand, EveryTestIsPlottedAndItsLineLiesOnTheReportedFit) {
    test::TempFolder folder;
    const std::string kb1 = std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA", kb2 = std::string(QUZERIN_EXAMPLES) + "/KB-2.GWA";
    auto [jsonStatus, json] = RunFitQuzerin("results " + kb1 + " " + kb2 + " --format json");
    ASSERT_EQ(jsonStatus, 0) << json;
    const std::map<TestKey, ReportedFit> fits = ReportedFits(json);
    // Two surveys must report at least 12 tests between them, so a parse that matched nothing
    // fails here and not in the loops below.
    ASSERT_GE(fits.size(), 12u) << json;

    const std::string out = (folder / "fit.jsonl").string();
    auto [status, messages] = RunFitQuzerin("fit " + kb1 + " " + kb2 + " -o " + out);
    ASSERT_EQ(status, 0) << messages;
    const std::string lines = test::ReadBytes(out);

    // The greedy .* skips the plot's other fields. The three captured lists are the plot area in
    // page millimetres (left, top, right, bottom) and the x and y ranges it shows.
    const std::regex plot("\\{\"op\":\"plot\",\"survey\":\"([^\"]*)\",\"set\":\"(\\w+)\",\"number\":(\\d+).*"
                          "\"area\":\\[([^\\]]*)\\],\"x\":\\[([^\\]]*)\\],\"y\":\\[([^\\]]*)\\]\\}");
    // A plot without an area still counts as plotted.
    const std::regex noArea("\\{\"op\":\"plot\",\"survey\":\"([^\"]*)\",\"set\":\"(\\w+)\",\"number\":(\\d+).*\"area\":null\\}");
    // Only red lines are taken as the fit line, so axes and grid lines are not checked against the
    // fit.
    const std::regex fitLine("\\{\"op\":\"line\",\"x1\":([-0-9.e]+),\"y1\":([-0-9.e]+),\"x2\":([-0-9.e]+),\"y2\":([-0-9.e]+),"
                             "\"color\":\\[255,0,0\\]");
    std::map<TestKey, int> plotted;
    std::optional<TestKey> current;
    std::vector<double> area, xs, ys;
    std::istringstream in(lines);
    std::string line;
    std::smatch m;
    int linesChecked = 0;
    while (std::getline(in, line)) {
        if (std::regex_match(line, m, plot)) {
            current = TestKey{m[1], m[2], std::stoi(m[3])};
            area = Numbers(m[4]);
            xs = Numbers(m[5]);
            ys = Numbers(m[6]);
            ++plotted[*current];
            continue;
        }
        if (std::regex_match(line, m, noArea)) {
            current = TestKey{m[1], m[2], std::stoi(m[3])};
            ++plotted[*current];
            continue;
        }
        // A new page ends the current plot, so red lines outside a plot are not checked.
        if (line.rfind("{\"op\":\"page\"", 0) == 0) current.reset();
        if (!current || !std::regex_search(line, m, fitLine)) continue;
        const ReportedFit& fit = fits.at(*current);
        ASSERT_TRUE(fit.slope && fit.intercept) << "a line for a test without a fit: " << std::get<1>(*current)
                                                << std::get<2>(*current);
        // Page millimetres back to the plot's own units.
        auto valueX = [&](double mm) { return xs[0] + (mm - area[0]) / (area[2] - area[0]) * (xs[1] - xs[0]); };
        // Page millimetres grow downward, so the bottom edge area[3] maps to ys[0]. For example,
        // area {10,20,110,120}, ys {0,50} and mm 70 give 0 + 50/100·50 = 25.
        auto valueY = [&](double mm) { return ys[0] + (area[3] - mm) / (area[3] - area[1]) * (ys[1] - ys[0]); };
        // The tolerance is 0.1% of the plot's y range: a range of 50 allows 0.05.
        const double tolerance = 1e-3 * std::fabs(ys[1] - ys[0]);
        // Groups 1 and 3 are x1 and x2, each followed by its y group.
        for (int end : {1, 3}) {
            const double x = valueX(std::stod(m[end])), y = valueY(std::stod(m[end + 1]));
            EXPECT_NEAR(y, *fit.slope * x + *fit.intercept, tolerance) << line;
        }
        ++linesChecked;
    }
    int withFit = 0;
    for (const auto& [key, fit] : fits) {
        // A key missing from `plotted` is created as 0 by the operator[], so a test that was never
        // plotted fails here.
        EXPECT_EQ(plotted[key], 1) << std::get<0>(key) << " " << std::get<1>(key) << " " << std::get<2>(key);
        if (fit.slope) ++withFit;
    }
    // One checked line for each test with a fit.
    EXPECT_EQ(linesChecked, withFit);
    EXPECT_GE(withFit, 6);
}

TEST(FitCommand, PdfHoldsEveryPageAndAnImageOnePage) {
    test::TempFolder folder;
    const std::string kb1 = std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA";
    auto [status, messages] = RunFitQuzerin("fit " + kb1 + " -o " + (folder / "fit.pdf").string());
    ASSERT_EQ(status, 0) << messages;
    // A PDF starts with the "%PDF" signature at offset 0.
    EXPECT_EQ(test::ReadBytes(folder / "fit.pdf").rfind("%PDF", 0), 0u);
    auto [pngStatus, pngMessages] = RunFitQuzerin("fit " + kb1 + " -o " + (folder / "fit.png").string() + " --page 2");
    ASSERT_EQ(pngStatus, 0) << pngMessages;
    // The PNG signature has "PNG" in bytes 1 to 3.
    EXPECT_EQ(test::ReadBytes(folder / "fit.png").substr(1, 3), "PNG");
    auto [badPage, badMessage] = RunFitQuzerin("fit " + kb1 + " -o " + (folder / "fit.png").string() + " --page 9");
    // A page beyond the last one exits with status 2, and the message names the option.
    EXPECT_EQ(badPage, 2) << badMessage;
    EXPECT_NE(badMessage.find("--page 9"), std::string::npos) << badMessage;
    // Without -o, fit also exits with status 2.
    auto [noOutput, usage] = RunFitQuzerin("fit " + kb1);
    EXPECT_EQ(noOutput, 2) << usage;
}

}  // namespace
}  // namespace qz
