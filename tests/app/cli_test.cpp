/*
 * Runs the built program as a separate process and checks the exit status and text of help,
 * version, wrong usage and output errors. ListedCommands reads the command list from --help, so
 * the usage check covers whatever commands help shows. ErrorsOf captures only standard error, and
 * TempFile makes a plain file whose path, followed by a slash, gives an output location that
 * cannot be created. The last test runs the program with every display variable removed and
 * expects a single explanatory line.
 */
#include "support/test_paths.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Runs the built program with `args` and returns its exit status and standard output.
TEST(CommandLine, HelpAndVersionSucceed) {
    // RunQuzerin gives the exit status and the standard output.
    auto [helpStatus, help] = qz::test::RunQuzerin("--help");
    EXPECT_EQ(helpStatus, 0);
    EXPECT_NE(help.find("Usage"), std::string::npos);
    auto [versionStatus, version] = qz::test::RunQuzerin("--version");
    EXPECT_EQ(versionStatus, 0);
    // The version text must begin with the program name and a space.
    EXPECT_EQ(version.rfind("quzerin ", 0), 0u);
}

TEST(CommandLine, UnknownOptionIsWrongUsage) {
    EXPECT_EQ(qz::test::RunQuzerin("--frobnicate").first, 2);
}

// Declared here so the tests above its definition can call it.
std::pair<int, std::string> ErrorsOf(const std::string& args);

TEST(CommandLine, AWordThatIsNoCommandAndNoFileIsWrongUsage) {
    const auto [status, errors] = ErrorsOf("bogus");
    EXPECT_EQ(status, 2);
    // The message must start with the unknown word followed by the general usage, and it must also
    // point to --help.
    EXPECT_EQ(errors.rfind("quzerin: unknown command or file: bogus (usage: quzerin [SURVEY.GWA]", 0), 0u) << errors;
    EXPECT_NE(errors.find("quzerin --help"), std::string::npos);
}

// Standard error only (standard output thrown away).
std::pair<int, std::string> ErrorsOf(const std::string& args) {
    // The offscreen platform keeps Qt from needing a display. The redirection order matters: 2>&1
    // first points standard error at the captured pipe, then >/dev/null discards only standard
    // output.
    return qz::test::RunCommandLine("QT_QPA_PLATFORM=offscreen " + std::string(QUZERIN_BINARY) + " " + args +
                                    " 2>&1 >/dev/null");
}

// Every command --help lists, with its usage line as listed.
std::vector<std::pair<std::string, std::string>> ListedCommands() {
    std::vector<std::pair<std::string, std::string>> commands;
    std::istringstream help(qz::test::RunQuzerin("--help").second);
    bool inList = false;
    for (std::string line; std::getline(help, line);) {
        // The list runs from the "Commands:" line to the next blank line.
        if (line == "Commands:") inList = true;
        else if (line.empty()) inList = false;
        else if (inList && line.starts_with("  ") && line[2] != ' ') {
            const size_t blank = line.find(' ', 2);
            // The name runs up to the first space after the indent, and the rest is the usage. A
            // line such as "  name ARGS" gives ("name", "ARGS"); a line with no space gives an
            // empty usage.
            commands.emplace_back(line.substr(2, blank - 2), blank == std::string::npos ? "" : line.substr(blank + 1));
        }
    }
    return commands;
}

TEST(CommandLine, WrongUsageOfEveryCommandEndsWithItsUsageLine) {
    const auto commands = ListedCommands();
    ASSERT_FALSE(commands.empty());
    for (const auto& [name, usage] : commands) {
        SCOPED_TRACE(name);
        const auto [status, errors] = ErrorsOf(name + " --no-such-option");
        EXPECT_EQ(status, 2);
        EXPECT_TRUE(errors.ends_with(" (usage: quzerin " + name + " " + usage + ")\n")) << errors;
        // The first and last positions agree only if "(usage:" occurs once, because the check
        // above already proves it occurs.
        EXPECT_EQ(errors.find("(usage:"), errors.rfind("(usage:")) << "the usage line is shown once: " << errors;
    }
}

class TempFile {
public:
    TempFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quzerin-cli-XXXXXX").string();
        // mkstemp replaces the Xs and creates the file. Only the path is needed, so the descriptor
        // is closed at once.
        const int fd = mkstemp(pattern.data());
        if (fd >= 0) close(fd);
        path_ = pattern;
    }
    // Removes the file when the test ends.
    ~TempFile() { std::filesystem::remove(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

TEST(CommandLine, OutputThatCannotBeWrittenIsNamedWithWhatFailed) {
    // Below a plain file nothing can be made, whoever runs the test.
    TempFile file;
    const std::string examples = QUZERIN_EXAMPLES;
    const std::string survey = examples + "/KB-1.GWA";
    // A path below a plain file cannot be created, because a regular file cannot hold entries.
    const std::string blocked = file.path() + "/";
    struct Case {
        std::string args;
        std::string output;
    } cases[] = {
        {"chart " + survey + " -o " + blocked + "x.png", blocked + "x.png"},
        {"chart " + survey + " -o " + blocked + "x.pdf", blocked + "x.pdf"},
        {"chart " + survey + " --book " + blocked + "x.pdf", blocked + "x.pdf"},
        {"chart " + survey + " " + examples + "/KB-2.GWA -o " + blocked + "charts/", blocked + "charts/"},
        {"dxf " + survey + " -o " + blocked + "x.DXF", blocked + "x.DXF"},
        {"sheet " + survey + " -o " + blocked + "x.pdf", blocked + "x.pdf"},
        {"nup " + examples + "/KB-ALL.CMB -o " + blocked + "x.svg", blocked + "x.svg"},
        {"convert " + survey + " -o " + blocked + "x.GWA", blocked + "x.GWA"},
        {"import " + examples + "/BED0001.XML -o " + blocked + "x.GWA", blocked + "x.GWA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const auto [status, errors] = ErrorsOf(c.args);
        EXPECT_EQ(status, 1);
        // The message must name the exact output path given, followed by ": ".
        EXPECT_NE(errors.find(c.output + ": "), std::string::npos) << errors;
        EXPECT_NE(errors.find("cannot"), std::string::npos) << "what failed is said: " << errors;
    }
}

TEST(CommandLine, ResultsPrintNothingWhenNoSurveyCouldBeRead) {
    TempFile notSurvey;
    // The file is readable but holds no survey.
    std::ofstream(notSurvey.path()) << "# not a survey\n";
    for (const char* format : {"text", "csv", "json"}) {
        SCOPED_TRACE(format);
        const auto [status, out] = qz::test::RunQuzerin("results " + notSurvey.path() + " --format " + format);
        EXPECT_EQ(status, 1);
        // In every format, nothing is printed when no survey could be read, not even a header.
        EXPECT_EQ(out, "");
    }
}

TEST(CommandLine, NoDisplayGivesOneLineInsteadOfAnAbort) {
    for (const char* platform : {"", "QT_QPA_PLATFORM=xcb"}) {
        // Removing DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM leaves no display. The second case
        // then asks for xcb explicitly.
        const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ") + platform +
                                    " " + QUZERIN_BINARY + " 2>&1";
        auto [status, output] = qz::test::RunCommandLine(command);
        EXPECT_EQ(status, 1) << platform;
        // Both cases must give exit status 1 and exactly this single line, with nothing else on
        // either stream.
        EXPECT_EQ(output, "cannot open a window: no display; the commands work without one, see quzerin --help\n")
            << platform;
    }
}

}  // namespace
