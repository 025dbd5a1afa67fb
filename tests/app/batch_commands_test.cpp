// Several surveys in one command: one file each into a folder, one PDF book,
// the results of all, and a survey that cannot be read among them.
#include "support/test_paths.h"
#include "run_program.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

// The examples folder comes from the build, and both surveys are read in place and never changed
// by these tests.
const std::string kExamples = QUZERIN_EXAMPLES;
const std::string kKb1 = kExamples + "/KB-1.GWA";
const std::string kKb2 = kExamples + "/KB-2.GWA";

// Each test gets a fresh temporary directory that holds the outputs and the captured standard
// error, and also serves as the settings folder.
class BatchCommands : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Joins a name onto the temporary directory. A trailing slash is kept, so Path("charts/")
    // gives a folder argument.
    std::string Path(const std::string& name) { return dir.path().toStdString() + "/" + name; }
    // An empty settings folder (the start defaults); standard error into a
    // file so that standard output stays apart.
    std::pair<int, std::string> Run(const std::string& args) {
        // The shell redirects standard error into stderr.txt, so the pair holds the exit status
        // and only what went to standard output. Each call overwrites the file left by the
        // previous one.
        return qz::test::RunCommandLine(std::string(QUZERIN_BINARY) + " " + args + " --settings-dir " +
                                        dir.path().toStdString() + " 2>" + Path("stderr.txt"));
    }
    // Reads the standard error of the latest Run. If the file cannot be opened, the stream is in a
    // failed state and this yields an empty string.
    std::string Errors() {
        std::ifstream in(Path("stderr.txt"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string Unreadable() {
        // Writes a deliberately truncated survey under the name broken.GWA. Each call rewrites the
        // same file and returns the same path.
        std::ofstream(Path("broken.GWA"), std::ios::binary) << "\"QZR004\",\"X\"";   // cut short
        return Path("broken.GWA");
    }
};

// A trailing slash on -o asks for one file per survey, named after the survey's stem with the
// format's extension. The unreadable survey sits between the two good ones, so writing must go on
// past it.
TEST_F(BatchCommands, ChartIntoFolderWritesEachSurveyAndNamesTheUnreadableOne) {
    const std::string broken = Unreadable();
    auto [status, out] = Run("chart " + kKb1 + " " + broken + " " + kKb2 + " -o " + Path("charts/") + " --format svg");
    // Exit status 1 means at least one survey failed even though the others were written.
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("charts/KB-1.svg")));
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("charts/KB-2.svg")));
    EXPECT_FALSE(std::filesystem::exists(Path("charts/broken.svg")));
    // Without a terminal nothing but the error, one line naming the file, and
    // KB-1's first remark, which its box cannot hold.
    const std::string errors = Errors();
    const std::string remark =
        "quzerin chart: warning: " + kKb1 + ": remark 1 (0.00\u20131.20 m) does not fit; 礫混じり is not drawn\n";
    ASSERT_TRUE(errors.starts_with(remark)) << errors;
    // After the warning there must be exactly one more line. It names broken.GWA and gives a
    // non-empty reason after the colon.
    EXPECT_TRUE(std::regex_match(errors.substr(remark.size()), std::regex("quzerin chart: [^\n]*broken\\.GWA: [^\n]+\n")))
        << errors;
    // Charts go to files, so nothing at all may reach standard output.
    EXPECT_EQ(out, "");
}

// The second survey's stem differs from the first only in letter case. Only the first one's output
// may appear, and the second is reported as an error with exit status 1.
TEST_F(BatchCommands, FolderOutputRefusesASecondSurveyOfTheSameName) {
    std::filesystem::create_directories(Path("other"));
    std::filesystem::copy_file(kKb1, Path("other/kb-1.GWA"));
    auto [status, out] = Run("chart " + kKb1 + " " + Path("other/kb-1.GWA") + " -o " + Path("charts/") +
                             " --format jsonl");
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("charts/KB-1.jsonl")));
    EXPECT_FALSE(std::filesystem::exists(Path("charts/kb-1.jsonl")));
    EXPECT_NE(Errors().find("other/kb-1.GWA: "), std::string::npos) << Errors();
}

// The book keeps the order of the arguments and skips the unreadable survey. So KB-2 is page 1,
// KB-1 is page 2, and there are exactly two pages.
TEST_F(BatchCommands, BookHasOnePagePerReadableSurveyInArgumentOrder) {
    const std::string broken = Unreadable();
    auto [status, out] = Run("chart " + kKb2 + " " + broken + " " + kKb1 + " --book " + Path("site.pdf") +
                             " --paper A3 --landscape");
    EXPECT_EQ(status, 1);
    EXPECT_NE(Errors().find("broken.GWA"), std::string::npos);
    // pdfinfo with -l 2 also prints the size of each page from 1 to 2, which the regex below
    // counts.
    auto [infoStatus, info] = qz::test::RunCommandLine("pdfinfo -l 2 " + Path("site.pdf"));
    ASSERT_EQ(infoStatus, 0) << info;
    // pdfinfo pads the page count with spaces, so the match includes them.
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
    // Every page A3 landscape.
    const std::regex a3Landscape("size: +119[01](\\.[0-9]+)? x 84[12](\\.[0-9]+)? pts");
    // Exactly two matches are required, one size line per page.
    EXPECT_EQ(std::distance(std::sregex_iterator(info.begin(), info.end(), a3Landscape), std::sregex_iterator()), 2)
        << info;
    // Extracts the text of one page; "-" sends it to standard output, which is taken from the
    // pair.
    auto pageText = [&](int page) {
        return qz::test::RunCommandLine("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " " +
                                        Path("site.pdf") + " -").second;
    };
    EXPECT_NE(pageText(1).find("KB-2"), std::string::npos);
    // Page 1 must not also carry KB-1, so each page holds a single survey.
    EXPECT_EQ(pageText(1).find("KB-1"), std::string::npos);
    EXPECT_NE(pageText(2).find("KB-1"), std::string::npos);
}

// When no survey can be read, no empty book is left behind.
TEST_F(BatchCommands, BookOfOnlyUnreadableSurveysIsNotWritten) {
    auto [status, out] = Run("chart " + Unreadable() + " --book " + Path("site.pdf"));
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(std::filesystem::exists(Path("site.pdf")));
}

// Each line is a misuse that must exit with 2: a folder and a book at once, a book not named .pdf,
// an unknown format, a .pdf file asked to hold png, and two surveys into a single file.
TEST_F(BatchCommands, WrongBatchUsage) {
    for (const std::string& args : {"chart " + kKb1 + " " + kKb2 + " -o x/ --book b.pdf",
                                   "chart " + kKb1 + " --book b.png", "chart " + kKb1 + " -o x/ --format doc",
                                   "chart " + kKb1 + " -o x.pdf --format png",
                                   "chart " + kKb1 + " " + kKb2 + " -o x.pdf"})
        EXPECT_EQ(Run(args).first, 2) << args;
}

// The DXF outputs get an upper-case .DXF extension and the sheets get .pdf. With every survey
// readable, the exit status is 0.
TEST_F(BatchCommands, DxfAndSheetIntoFolder) {
    auto [status, out] = Run("dxf " + kKb1 + " " + kKb2 + " -o " + Path("dxf/"));
    EXPECT_EQ(status, 0) << Errors();
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("dxf/KB-1.DXF")));
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("dxf/KB-2.DXF")));
    auto [sheetStatus, sheetOut] = Run("sheet " + kKb1 + " " + kKb2 + " -o " + Path("sheets/"));
    EXPECT_EQ(sheetStatus, 0) << Errors();
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("sheets/KB-1.pdf")));
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("sheets/KB-2.pdf")));
}

// With several surveys the CSV gains a leading survey column, which holds each path as it was
// given on the command line.
TEST_F(BatchCommands, ResultsOfSeveralSurveysCarryTheSurveyColumn) {
    const std::string broken = Unreadable();
    auto [status, csv] = Run("results " + kKb1 + " " + broken + " " + kKb2 + " --format csv");
    EXPECT_EQ(status, 1);
    EXPECT_NE(Errors().find("broken.GWA"), std::string::npos);
    // rfind with position 0 can only match at the start, so this is a starts-with test.
    EXPECT_EQ(csv.rfind("survey,set,number,", 0), 0u) << csv;
    EXPECT_NE(csv.find("\n" + kKb1 + ",pumping,1,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\n" + kKb1 + ",jft,0,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\n" + kKb2 + ",steady,0,"), std::string::npos) << csv;
    // The rows of the unreadable survey are left out, not written as empty rows.
    EXPECT_EQ(csv.find(broken), std::string::npos);

    auto [textStatus, text] = Run("results " + kKb1 + " " + kKb2);
    // The text table's first column heading must open the output.
    EXPECT_EQ(text.rfind("調査", 0), 0u) << text;
}

// The header's tail names every fit column, in this order.
TEST_F(BatchCommands, ResultsShowTheFittedLineOfEachAnalysedTest) {
    auto [status, csv] = Run("results " + kKb1 + " " + kKb2 + " --format csv");
    ASSERT_EQ(status, 0) << Errors();
    EXPECT_NE(csv.find(",k,fit_first_row,fit_last_row,fit_slope,fit_intercept,fit_r2,fit_slope_se,k_low,k_high,"
                       "k_window_min,k_window_max,k_window_max_first_row,k_window_max_last_row,checks\n"),
              std::string::npos)
        << csv;
    // Pumping tests with a coefficient end in the window's rows, the line, an
    // r² of at most 1, the slope's standard error, the interval of k (its upper
    // bound may be open), the k of the windows with the rows of the greatest,
    // and the checks; steady-state tests fit no line.
    const std::regex fitted(",[0-9]+,[0-9]+,-?[0-9.e-]+,-?[0-9.e-]+,(0\\.[0-9]+|1),[0-9.eE+-]+,[0-9.eE+-]+,[0-9.eE+-]*,"
                            "[0-9.eE+-]+,[0-9.eE+-]+,[0-9]+,[0-9]+,[^,]*$");
    // Walks the CSV line by line so each row is checked on its own.
    std::istringstream lines(csv);
    int fittedRows = 0;
    for (std::string line; std::getline(lines, line);) {
        // Only pumping rows that contain ",ok," are held to the fitted pattern.
        if (line.find(",pumping,") != std::string::npos && line.find(",ok,") != std::string::npos) {
            EXPECT_TRUE(std::regex_search(line, fitted)) << line;
            ++fittedRows;
        }
        if (line.find(",steady,") != std::string::npos) {
            // From fit_first_row to checks there are 13 columns, so a steady-state row ends in 13
            // empty fields, that is, 13 commas.
            EXPECT_TRUE(line.ends_with(",,,,,,,,,,,,,")) << line;
        }
    }
    // This guards against the loop passing with no fitted row at all.
    EXPECT_GT(fittedRows, 0);

    // In JSON the same columns are null and checks is an empty array. The spacing after colons and
    // commas must match exactly.
    auto [jsonStatus, json] = Run("results " + kKb2 + " --format json");
    EXPECT_NE(json.find("\"fit_first_row\": null, \"fit_last_row\": null, \"fit_slope\": null, "
                        "\"fit_intercept\": null, \"fit_r2\": null, \"fit_slope_se\": null, \"k_low\": null, \"k_high\": null, "
                        "\"k_window_min\": null, \"k_window_max\": null, \"k_window_max_first_row\": null, "
                        "\"k_window_max_last_row\": null, \"checks\": []}"),
              std::string::npos)
        << json;

    // The text table stays narrow unless asked.
    auto [plainStatus, plain] = Run("results " + kKb1);
    // Without --fit the r² column is absent. With --fit both the slope heading and r² appear.
    EXPECT_EQ(plain.find("r²"), std::string::npos);
    auto [fitStatus, withFit] = Run("results " + kKb1 + " --fit");
    EXPECT_NE(withFit.find("傾き"), std::string::npos) << withFit;
    EXPECT_NE(withFit.find("r²"), std::string::npos);
}

TEST_F(BatchCommands, ProgressLineOnlyOnATerminal) {
    // `script` gives the command a terminal for standard error.
    if (std::system("command -v script >/dev/null") != 0) GTEST_SKIP() << "no script(1)";
    // Standard output goes to /dev/null inside the quoted command, so the captured screen holds
    // only what was written to the terminal.
    const std::string command = std::string(QUZERIN_BINARY) + " results " + kKb1 + " " + kKb2 +
                                " --format csv --settings-dir " + dir.path().toStdString() + " >/dev/null";
    // With -q, -e and -c, script runs the command quietly on a pseudo-terminal and passes on its
    // exit status. Its typescript file is /dev/null.
    auto [status, screen] = qz::test::RunCommandLine("script -qec '" + command + "' /dev/null");
    EXPECT_EQ(status, 0) << screen;
    // Progress shows the position out of the total and the file name without its folder.
    EXPECT_NE(screen.find("1/2 KB-1.GWA"), std::string::npos) << screen;
    EXPECT_NE(screen.find("2/2 KB-2.GWA"), std::string::npos) << screen;
}

}  // namespace
