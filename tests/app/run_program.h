#pragma once
// Runs a shell command line (the built program with its arguments and
// redirections) and gives back its exit status and standard output.
#include "support/test_paths.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

namespace qz::test {

inline std::pair<int, std::string> RunCommandLine(const std::string& commandLine) {
    FILE* pipe = popen(commandLine.c_str(), "r");
    if (!pipe) return {-1, {}};
    std::string out;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    int status = pclose(pipe);
    return {WEXITSTATUS(status), out};
}

// The built program with `args`; its standard error is dropped.
inline std::pair<int, std::string> RunQuzerin(const std::string& args) {
    return RunCommandLine(std::string(QUZERIN_BINARY) + " " + args + " 2>/dev/null");
}

// The same with a settings folder of its own that holds no settings
// (QUZERIN_HOME under the temporary folder), standard error after the output.
inline std::pair<int, std::string> RunQuzerinWithoutSettings(const std::string& args, const char* homeName) {
    const std::string home = (std::filesystem::temp_directory_path() / homeName).string();
    return RunCommandLine("QUZERIN_HOME=" + home + " " + std::string(QUZERIN_BINARY) + " " + args + " 2>&1");
}

}  // namespace qz::test
