#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

// Runs the built program with `args` and returns its exit status and standard output.
std::pair<int, std::string> RunQuzerin(const std::string& args) {
    std::string command = std::string(QUZERIN_BINARY) + " " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    int status = pclose(pipe);
    return {WEXITSTATUS(status), out};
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
