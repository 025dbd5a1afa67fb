// `results` and `logging` as Excel workbooks, and csv with a byte-order mark.
// The workbooks are read back with Python's openpyxl; without it the tests
// that need it are skipped.
#include "support/test_paths.h"
#include "../core/temp_folder.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <string>

namespace qz {
namespace {

// Runs the program with a settings folder of its own that holds no settings, so the listings do
// not depend on settings made elsewhere; the pair is the exit status and the output with standard
// error after it.
std::pair<int, std::string> RunXlsxQuzerin(const std::string& args) {
    return test::RunQuzerinWithoutSettings(args, "quzerin-xlsx-no-settings");
}

// Both the openpyxl check and the compare scripts use the interpreter at this fixed path.
constexpr const char* kPython = "/usr/bin/python3";

// True only when the interpreter exits 0 after importing openpyxl; its error output is dropped. A
// missing interpreter also gives a nonzero status, so the workbook tests are skipped then too.
bool HaveOpenpyxl() {
    return test::RunCommandLine(std::string(kPython) + " -c 'import openpyxl' 2>/dev/null").first == 0;
}

// Compares the workbook with the json of the same listing, cell by cell:
// every json number a number cell of the same value, every null a blank
// cell, every text a text, every list its items joined; prints OK or the
// differences.
constexpr const char* kCompareResults = R"PY(
import json, sys, openpyxl
tests = json.load(open(sys.argv[1], encoding="utf-8"))["tests"]
sheet = openpyxl.load_workbook(sys.argv[2]).active
rows = [[c.value for c in r] for r in sheet.iter_rows()]
problems = []
if sheet.freeze_panes != "A2": problems.append("frozen at %s" % sheet.freeze_panes)
if rows[0][:3] != ["調査", "試験", "番号"]: problems.append("headings %s" % rows[0][:3])
if len(rows) != len(tests) + 1: problems.append("%d rows for %d tests" % (len(rows) - 1, len(tests)))
keys = list(tests[0].keys())
formats = {k: sheet.cell(row=2, column=i + 1).number_format for i, k in enumerate(keys)}
if formats["k"] != "0.00E+00" or formats["top"] != "0.00": problems.append("formats %s" % formats)
for test, row in zip(tests, rows[1:]):
    for key, cell in zip(keys, row):
        value = test[key]
        if isinstance(value, list):
            # A list (the checks) is one text cell, its items joined; blank when empty.
            if cell != ("; ".join(value) or None): problems.append("%s %s: %r for %r" % (test["path"], key, cell, value))
        elif value is None or value == "":
            if cell is not None: problems.append("%s %s: %r for null" % (test["path"], key, cell))
        elif isinstance(value, (int, float)):
            if isinstance(cell, bool) or not isinstance(cell, (int, float)) or abs(cell - value) > 1e-12 * max(1, abs(value)):
                problems.append("%s %s: %r for %r" % (test["path"], key, cell, value))
        elif not isinstance(cell, str):
            problems.append("%s %s: %r for text %r" % (test["path"], key, cell, value))
print("OK" if not problems else "\n".join(problems))
)PY";

// The rows are zipped with the points, so zip stops at the shorter list; that is why the row count
// is checked on its own. Every cell and expected value is compared as a float, so the point name
// must also be numeric.
constexpr const char* kCompareLogging = R"PY(
import json, sys, openpyxl
data = json.load(open(sys.argv[1], encoding="utf-8"))
sheet = openpyxl.load_workbook(sys.argv[2]).active
rows = [[c.value for c in r] for r in sheet.iter_rows()]
problems = []
if sheet.freeze_panes != "A2": problems.append("frozen at %s" % sheet.freeze_panes)
if rows[0][1] != "深度(m)": problems.append("heading %r" % rows[0][1])
if sheet.cell(row=2, column=2).number_format != "0.00": problems.append("depth format")
for point, row in zip(data["points"], rows[1:]):
    expected = [point["point"], point["depth"]] + point["values"]
    if [float(v) for v in row] != [float(v) for v in expected]: problems.append("%r for %r" % (row, expected))
if len(rows) != len(data["points"]) + 1: problems.append("%d rows" % len(rows))
print("OK" if not problems else "\n".join(problems))
)PY";

// Writes the script and the json listing into the temporary folder, runs the script on them and on
// the workbook, and returns everything it printed. Error output is joined in, so a Python
// traceback shows up in the failed expectation in place of "OK\n"; the exit status is not looked
// at.
std::string Compare(const char* script, const test::TempFolder& folder, const std::string& json, const std::string& workbook) {
    test::WriteBytes(folder / "compare.py", script);
    test::WriteBytes(folder / "listing.json", json);
    return test::RunCommandLine(std::string(kPython) + " " + (folder / "compare.py").string() + " " +
                                (folder / "listing.json").string() + " " + workbook + " 2>&1")
        .second;
}

// The json listing of the same two surveys is the reference, so both runs must take the same
// survey arguments.
TEST(ResultsWorkbook, ReadsBackWithTheNumbersOfTheJsonAsNumbers) {
    if (!HaveOpenpyxl()) GTEST_SKIP() << "python3-openpyxl is not installed";
    test::TempFolder folder;
    const std::string surveys = std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA " + std::string(QUZERIN_EXAMPLES) + "/KB-2.GWA";
    // A nonzero status stops the test here and shows the program's output.
    auto [jsonStatus, json] = RunXlsxQuzerin("results " + surveys + " --format json");
    ASSERT_EQ(jsonStatus, 0) << json;
    const std::string workbook = (folder / "results.xlsx").string();
    // With -o the workbook goes to a file; the captured messages are only used as failure text.
    auto [status, messages] = RunXlsxQuzerin("results " + surveys + " --format xlsx -o " + workbook);
    ASSERT_EQ(status, 0) << messages;
    // print adds the newline, hence "OK\n"; any other text is the list of differences.
    EXPECT_EQ(Compare(kCompareResults, folder, json, workbook), "OK\n");
}

// The same pattern with one survey and the logging command.
TEST(ResultsWorkbook, LoggingWorkbookHoldsDepthsAndValuesAsNumbers) {
    if (!HaveOpenpyxl()) GTEST_SKIP() << "python3-openpyxl is not installed";
    test::TempFolder folder;
    const std::string survey = std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA";
    auto [jsonStatus, json] = RunXlsxQuzerin("logging " + survey + " --format json");
    ASSERT_EQ(jsonStatus, 0) << json;
    const std::string workbook = (folder / "logging.xlsx").string();
    auto [status, messages] = RunXlsxQuzerin("logging " + survey + " --format xlsx -o " + workbook);
    ASSERT_EQ(status, 0) << messages;
    EXPECT_EQ(Compare(kCompareLogging, folder, json, workbook), "OK\n");
}

// Needs no openpyxl: only exit statuses, message texts and the first bytes of the csv output are
// checked.
TEST(ResultsWorkbook, UsageOfXlsxAndBom) {
    const std::string survey = std::string(QUZERIN_EXAMPLES) + "/KB-2.GWA";
    // Each args holds one "{}" where the survey path goes; status 2 marks wrong usage, 1 the
    // failure to write into a folder that does not exist, and message is a piece of text the
    // output must contain.
    struct Case {
        const char* args;
        int status;
        const char* message;
    } cases[] = {
        {"results {} --format xlsx", 2, "-o OUT.xlsx"},
        {"results {} --format json -o x.xlsx", 2, "-o is for --format xlsx"},
        {"results {} --bom", 2, "--bom is for --format csv"},
        {"logging {} --format xlsx", 2, "-o OUT.xlsx"},
        {"results {} --format xlsx -o /nonexistent-folder/x.xlsx", 1, "x.xlsx"},
    };
    for (const Case& c : cases) {
        std::string args = c.args;
        // Only the first "{}" is replaced; every case has exactly one.
        args.replace(args.find("{}"), 2, survey);
        auto [status, out] = RunXlsxQuzerin(args);
        EXPECT_EQ(status, c.status) << args << "\n" << out;
        EXPECT_NE(out.find(c.message), std::string::npos) << args << "\n" << out;
    }
    // With --bom the csv written to standard output must start with the UTF-8 byte-order mark, the
    // bytes EF BB BF, right before the heading.
    auto [bomStatus, withBom] = RunXlsxQuzerin("results " + survey + " --format csv --bom");
    ASSERT_EQ(bomStatus, 0) << withBom;
    // rfind from position 0 can only match at the start, so it returns 0 exactly when the output
    // begins with the text.
    EXPECT_EQ(withBom.rfind("\xEF\xBB\xBFsurvey,set,", 0), 0u) << withBom;
    auto [plainStatus, plain] = RunXlsxQuzerin("results " + survey + " --format csv");
    // Without --bom the heading comes first.
    EXPECT_EQ(plain.rfind("survey,set,", 0), 0u) << plain;
}

}  // namespace
}  // namespace qz
