// README's command lines, taken from README itself, run as written: in a
// folder that is not the source tree, with `quzerin` found on PATH and the
// examples beside them, as the steps README gives leave a newcomer.
#include "run_program.h"
#include "core/temp_folder.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qz {
namespace {

namespace fs = std::filesystem;

std::string Trimmed(const std::string& line) {
    const size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : line.substr(first);
}

// Every line starting with "quzerin" in a code block: a fenced one, or one
// indented by four blanks or more (also inside a list item). The synopsis
// block (fenced as "synopsis") names placeholders, not files, and is left out.
std::vector<std::string> ExampleCommandLines(const std::string& markdown) {
    std::vector<std::string> commands;
    std::istringstream in(markdown);
    std::string line;
    bool fenced = false, synopsis = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string text = Trimmed(line);
        if (text.starts_with("```")) {
            fenced = !fenced;
            synopsis = fenced && Trimmed(text.substr(3)) == "synopsis";
            continue;
        }
        const bool inCode = fenced ? !synopsis : line.starts_with("    ");
        if (inCode && (text.starts_with("quzerin ") || text == "quzerin")) commands.push_back(text);
    }
    return commands;
}

// The files a command line says it writes: after -o, --book or ">"
// ("-" is standard output).
std::vector<std::string> NamedOutputs(const std::string& commandLine) {
    std::vector<std::string> words;
    std::istringstream in(commandLine);
    for (std::string word; in >> word;) words.push_back(word);
    std::vector<std::string> outputs;
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if ((words[i] == "-o" || words[i] == "--output" || words[i] == "--book" || words[i] == ">") &&
            words[i + 1] != "-")
            outputs.push_back(words[i + 1]);
    return outputs;
}

bool HoldsSomething(const fs::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return !fs::is_empty(path, ec);
    return fs::is_regular_file(path, ec) && fs::file_size(path, ec) > 0;
}

std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

TEST(ReadmeExamples, ExtractsTheExampleLinesButNotTheSynopsis) {
    const std::string markdown =
        "Intro quzerin text\n\n```synopsis\nquzerin chart SURVEY.GWA -o OUT.png\n```\n\n"
        "    quzerin nup a.CMB -o b.pdf\n    ./run.sh\n\n- item:\n\n      quzerin dxf x/*.GWA -o d/\n\n"
        "```\nquzerin results a.GWA > r.csv\n```\n";
    EXPECT_EQ(ExampleCommandLines(markdown),
              (std::vector<std::string>{"quzerin nup a.CMB -o b.pdf", "quzerin dxf x/*.GWA -o d/",
                                        "quzerin results a.GWA > r.csv"}));
    EXPECT_EQ(NamedOutputs("quzerin results a.GWA --format csv > r.csv"), std::vector<std::string>{"r.csv"});
    EXPECT_EQ(NamedOutputs("quzerin chart a.GWA --book s.pdf"), std::vector<std::string>{"s.pdf"});
    EXPECT_TRUE(NamedOutputs("quzerin convert a.GWA -o -").empty());
}

TEST(ReadmeExamples, EveryCommandLineRunsAsWrittenFromAnotherFolder) {
    const fs::path readme = fs::path(QUZERIN_EXAMPLES).parent_path() / "README.md";
    std::ifstream file(readme, std::ios::binary);
    ASSERT_TRUE(file) << readme;
    std::stringstream markdown;
    markdown << file.rdbuf();
    const std::vector<std::string> commands = ExampleCommandLines(markdown.str());
    ASSERT_FALSE(commands.empty()) << "README shows no example command line";

    // The examples beside the commands, `quzerin` on PATH (as `export
    // PATH=...` or an install leaves it) and settings of its own.
    test::TempFolder scratch;
    const fs::path work = scratch / "work";
    fs::create_directories(work);
    fs::copy(QUZERIN_EXAMPLES, work / "examples", fs::copy_options::recursive);
    fs::create_directories(scratch / "bin");
    fs::create_symlink(fs::absolute(QUZERIN_BINARY), scratch / "bin" / "quzerin");
    const std::string environment = "cd " + ShellQuoted(work.string()) + " && PATH=" +
                                    ShellQuoted((scratch / "bin").string()) + ":\"$PATH\" QUZERIN_HOME=" +
                                    ShellQuoted((scratch / "home").string()) + " QT_QPA_PLATFORM=offscreen ";

    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        const auto [status, out] = test::RunCommandLine(environment + "sh -c " + ShellQuoted(command) + " 2>&1");
        EXPECT_EQ(status, 0) << out;
        for (const std::string& output : NamedOutputs(command))
            EXPECT_TRUE(HoldsSomething(work / output)) << output << " was not written";
    }
}

}  // namespace
}  // namespace qz
