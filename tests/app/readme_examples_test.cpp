// README's command lines, taken from README itself, run as written: in a
// folder that is not the source tree, with `quzerin` found on PATH and the
// examples beside them, as the steps README gives leave a newcomer. The
// contributing guide's commands likewise, from a copy of the scripts beside
// the build.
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

// Every line starting with "quzerin" or "mkdir" in a code block: a fenced
// one, or one indented by four blanks or more (also inside a list item). The
// synopsis block (fenced as "synopsis") names placeholders, not files, and is
// left out.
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
        if (inCode && (text.starts_with("quzerin ") || text == "quzerin" || text.starts_with("mkdir ")))
            commands.push_back(text);
    }
    return commands;
}

// The files a command line says it writes: after -o, --book or ">"
// ("-" is standard output).
std::vector<std::string> Words(const std::string& commandLine) {
    std::vector<std::string> words;
    std::istringstream in(commandLine);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::vector<std::string> NamedOutputs(const std::string& commandLine) {
    const std::vector<std::string> words = Words(commandLine);
    std::vector<std::string> outputs;
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if ((words[i] == "-o" || words[i] == "--output" || words[i] == "--book" || words[i] == ">") &&
            words[i + 1] != "-")
            outputs.push_back(words[i + 1]);
    return outputs;
}

// The indented code blocks of a guide, each as its lines in order (a
// block's "cd" holds for the lines after it in the same block).
std::vector<std::vector<std::string>> IndentedBlocks(const std::string& markdown) {
    std::vector<std::vector<std::string>> blocks;
    std::istringstream in(markdown);
    std::string line;
    bool open = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string text = Trimmed(line);
        if (text.empty()) continue;
        if (!line.starts_with("    ")) {
            open = false;
            continue;
        }
        if (!open) blocks.emplace_back();
        open = true;
        blocks.back().push_back(text);
    }
    return blocks;
}

// ./test.sh and a ctest that chooses no tests run the whole suite, which
// this test is part of.
bool RunsTheWholeSuite(const std::string& commandLine) {
    const std::vector<std::string> words = Words(commandLine);
    if (!words.empty() && words[0] == "./test.sh") return true;
    bool ctest = false, chosen = false;
    for (const std::string& word : words) {
        if (word.starts_with("#")) break;
        ctest = ctest || word == "ctest";
        chosen = chosen || word == "-R" || word == "-N" || word == "-L" || word == "-I";
    }
    return ctest && !chosen;
}

std::string FileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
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

    EXPECT_EQ(IndentedBlocks("Text:\n\n    cd build\n    ctest -R X\n\nMore.\n\n      scripts/build.sh\n"),
              (std::vector<std::vector<std::string>>{{"cd build", "ctest -R X"}, {"scripts/build.sh"}}));
    EXPECT_TRUE(RunsTheWholeSuite("./test.sh   # everything"));
    EXPECT_TRUE(RunsTheWholeSuite("QT_QPA_PLATFORM=offscreen ctest -j 2 --timeout 300"));
    EXPECT_FALSE(RunsTheWholeSuite("ctest -R Cp932   # -- the suites whose names match"));
    EXPECT_FALSE(RunsTheWholeSuite("ctest -N"));
    EXPECT_FALSE(RunsTheWholeSuite("tests/core_tests --gtest_filter='Cp932*'"));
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

// The guide's commands from a scratch checkout: a copy of scripts/ and a
// build folder that runs the built tests (its own CTest files, so that its
// ctest never writes into the build this test runs from). The build script
// runs as written with a stand-in for cmake that notes what it was asked;
// the machine's build lock is left to real builds.
TEST(ReadmeExamples, EveryCommandOfTheContributingGuideRunsAsWritten) {
    const fs::path source = fs::path(QUZERIN_EXAMPLES).parent_path();
    const fs::path build = fs::absolute(QUZERIN_BINARY).parent_path();
    const std::vector<std::vector<std::string>> blocks = IndentedBlocks(FileText(source / "docs/contributing.md"));
    ASSERT_FALSE(blocks.empty()) << "the contributing guide shows no command";

    test::TempFolder scratch;
    const fs::path checkout = scratch / "checkout";
    fs::create_directories(checkout / "build/tests");
    fs::copy(source / "scripts", checkout / "scripts", fs::copy_options::recursive);
    fs::copy_file(build / "CTestTestfile.cmake", checkout / "build/CTestTestfile.cmake");
    fs::copy_file(build / "tests/CTestTestfile.cmake", checkout / "build/tests/CTestTestfile.cmake");
    for (const char* program : {"core_tests", "app_tests"})
        fs::create_symlink(build / "tests" / program, checkout / "build/tests" / program);
    fs::create_directories(scratch / "bin");
    const fs::path calls = scratch / "cmake-calls";
    test::WriteBytes(scratch / "bin/cmake", "#!/bin/sh\necho \"$*\" >> " + ShellQuoted(calls.string()) + "\n");
    fs::permissions(scratch / "bin/cmake", fs::perms::owner_all);
    const std::string knownTargets = FileText(build / "build.ninja");

    int run = 0;
    for (const std::vector<std::string>& block : blocks) {
        fs::path folder = checkout;
        for (const std::string& command : block) {
            SCOPED_TRACE(command);
            const std::vector<std::string> words = Words(command);
            if (words.size() >= 2 && words[0] == "cd") {
                folder /= words[1];
                ASSERT_TRUE(fs::is_directory(folder)) << folder;
                continue;
            }
            if (RunsTheWholeSuite(command)) continue;
            fs::remove(calls);
            const auto [status, out] = test::RunCommandLine(
                "cd " + ShellQuoted(folder.string()) + " && PATH=" + ShellQuoted((scratch / "bin").string()) +
                ":\"$PATH\" QUZERIN_BUILD_LOCK=" + ShellQuoted((scratch / "lock").string()) +
                " QT_QPA_PLATFORM=offscreen sh -c " + ShellQuoted(command) + " 2>&1");
            EXPECT_EQ(status, 0) << out;
            ++run;
            if (command.find("scripts/build.sh") == std::string::npos) continue;
            const std::string asked = FileText(calls);
            EXPECT_NE(asked.find("--build "), std::string::npos) << "cmake was asked: " << asked;
            for (size_t i = 0; i + 1 < words.size(); ++i) {
                if (words[i] != "--target") continue;
                EXPECT_NE(knownTargets.find("\nbuild " + words[i + 1] + ":"), std::string::npos)
                    << words[i + 1] << " is no target of the build";
            }
        }
    }
    EXPECT_GE(run, 5) << "fewer of the guide's commands ran than it shows";
}

}  // namespace
}  // namespace qz
