// A test or logging file holding a text far longer than any chart cell or
// box: every command that reads it cuts it at 4 KB, draws at once and says so
// in exactly one line naming the file and the field.
#include "support/sanitizers.h"
#include "support/test_paths.h"
#include "../core/temp_folder.h"

#include "run_program.h"

#include <gtest/gtest.h>

#include "common/cp932.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace qz {
namespace {

const std::string kLongCommandLabel(200 * 1024, 'L');

// The longest run of 'L' in the text: the drawn part of the long label.
size_t LongestRunOfL(const std::string& text) {
    size_t longest = 0, run = 0;
    for (char c : text) {
        run = c == 'L' ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

std::vector<std::string> LinesHolding(const std::string& text, const std::string& part) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find(part) != std::string::npos) found.push_back(line);
    return found;
}

TEST(FieldFileLongTextsCommand, EveryCommandCutsTheLongTextAndNamesItOnce) {
    struct LongTextCommandCase {
        const char* file;       // the example file given a long text
        const char* replaced;   // the quoted text it replaces (UTF-8)
        const char* command;
        const char* args;       // after the survey or list; DIR stands for the folder
        const char* field;
        const char* output;     // the output that draws the label: a file, "-" standard output, "" none
    } cases[] = {
        {"KB-1.SDT", "\"10分\"", "chart", "KB-1.GWA -o DIR/c.jsonl", "a run label", "c.jsonl"},
        {"KB1P00.AQT", "\"Q= 5.00\"", "chart", "KB-1.GWA -o DIR/c.png --dpi 50", "the discharge text", ""},
        {"KB-1.SDT", "\"10分\"", "nup", "KB-ALL.CMB -o DIR/n.jsonl", "a run label", "n.jsonl"},
        {"KB-1.SDT", "\"10分\"", "logging", "KB-1.GWA", "a run label", "-"},
        {"KB-1.SDT", "\"10分\"", "dxf", "KB-1.GWA -o DIR/d.DXF", "a run label", "d.DXF"},
        {"KB1P00.AQT", "\"Q= 5.00\"", "results", "KB-1.GWA", "the discharge text", ""},
        {"KB1P00.AQT", "\"Q= 5.00\"", "fit", "KB-1.GWA -o DIR/f.pdf", "the discharge text", ""},
    };
    for (const LongTextCommandCase& c : cases) {
        test::TempFolder folder;
        const std::string dir = folder.path().string();
        for (const auto& entry : std::filesystem::directory_iterator(QUZERIN_EXAMPLES))
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename().string());
        std::string bytes = test::ReadBytes(folder / c.file);
        const std::string from = *Utf8ToCp932(c.replaced);
        ASSERT_NE(bytes.find(from), std::string::npos) << c.file;
        bytes.replace(bytes.find(from), from.size(), "\"" + kLongCommandLabel + "\"");
        test::WriteBytes(folder / c.file, bytes);

        std::string args = dir + "/" + c.args;
        for (size_t at; (at = args.find("DIR")) != std::string::npos;) args.replace(at, 3, dir);
        const auto started = std::chrono::steady_clock::now();
        const auto [status, out] = test::RunCommandLine(std::string(QUZERIN_BINARY) + " " + c.command + " " + args +
                                                        " --settings-dir " + dir + " 2>" + dir + "/err.txt");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_EQ(status, 0) << c.command << " " << c.file;
        // A speed guard: meaningless in a sanitizer build, which runs several times slower.
        if (!test::kAddressSanitizer) {
            EXPECT_LT(seconds, 2.0) << c.command << " " << c.file;
        }

        const std::string err = test::ReadBytes(folder / "err.txt");
        const std::string line = std::string("quzerin ") + c.command + ": warning: " + dir + "/" + c.file + ": " +
                                 c.field + " is longer than 4096 bytes; it is cut there";
        EXPECT_EQ(LinesHolding(err, "is longer than"), std::vector<std::string>{line}) << err;

        const std::string output = std::string(c.output) == "-" ? out
                                   : *c.output               ? test::ReadBytes(folder / c.output)
                                                             : std::string();
        if (*c.output) {
            EXPECT_EQ(LongestRunOfL(output), 4096u) << c.command;
        }
    }
}

}  // namespace
}  // namespace qz
