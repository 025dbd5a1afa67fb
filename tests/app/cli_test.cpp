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

}  // namespace
