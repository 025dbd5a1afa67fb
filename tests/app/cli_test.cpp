#include "support/test_paths.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

// Runs the built program with `args` and returns its exit status and standard output.
std::pair<int, std::string> RunQuzerin(const std::string& args) {
    std::string command = std::string(QUZERIN_BINARY) + " " + args + " 2>/dev/null";
    return qz::test::RunCommandLine(command);
}

TEST(CommandLine, HelpAndVersionSucceed) {
    auto [helpStatus, help] = RunQuzerin("--help");
    EXPECT_EQ(helpStatus, 0);
    EXPECT_NE(help.find("Usage"), std::string::npos);
    auto [versionStatus, version] = RunQuzerin("--version");
    EXPECT_EQ(versionStatus, 0);
    EXPECT_EQ(version.rfind("quzerin ", 0), 0u);
}

TEST(CommandLine, UnknownOptionIsWrongUsage) {
    EXPECT_EQ(RunQuzerin("--frobnicate").first, 2);
}

TEST(CommandLine, NoDisplayGivesOneLineInsteadOfAnAbort) {
    for (const char* platform : {"", "QT_QPA_PLATFORM=xcb"}) {
        const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ") + platform +
                                    " " + QUZERIN_BINARY + " 2>&1";
        auto [status, output] = qz::test::RunCommandLine(command);
        EXPECT_EQ(status, 1) << platform;
        EXPECT_EQ(output, "cannot open a window: no display; the commands work without one, see quzerin --help\n")
            << platform;
    }
}

}  // namespace
