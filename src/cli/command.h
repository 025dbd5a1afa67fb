#pragma once
// Sub-commands of the quzerin program. Each command file registers itself:
//   static const qz::cli::Registration reg{"convert", "IN.GWA -o OUT.GWA", "...", &RunConvert};
#include <string>
#include <vector>

namespace qz::cli {

// Exit codes shared by all sub-commands.
inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;   // input unreadable, output not written
inline constexpr int kUsage = 2;    // wrong usage

using CommandFunction = int (*)(const std::vector<std::string>& args);

struct Command {
    std::string name;
    std::string usage;     // arguments, shown after the name
    std::string summary;   // one line
    CommandFunction run;
};

std::vector<Command>& Commands();

struct Registration {
    Registration(std::string name, std::string usage, std::string summary, CommandFunction run) {
        Commands().push_back({std::move(name), std::move(usage), std::move(summary), run});
    }
};

// Prints "quzerin NAME: MESSAGE" on standard error and returns `code`. Wrong
// usage (kUsage) ends with "(usage: quzerin NAME USAGE)" unless MESSAGE has it.
int Fail(const std::string& command, const std::string& message, int code = kFailed);

// The name of the sub-command being run, for messages of the pieces that
// every command shares ("quzerin chart: warning: ...").
const std::string& RunningCommand();

}  // namespace qz::cli
