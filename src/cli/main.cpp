// quzerin: without a sub-command (or with a survey file only) it opens the
// main window; sub-commands work headless.
#include "cli/command.h"
#include "common/text_file.h"
#include "platform/program_start.h"
#include "platform/user_folders.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <new>

namespace qz::cli {

std::vector<Command>& Commands() {
    static std::vector<Command> commands;
    return commands;
}

namespace {
std::string runningCommand;
}

const std::string& RunningCommand() { return runningCommand; }

int Fail(const std::string& command, const std::string& message, int code) {
    std::cerr << "quzerin " << command << ": " << message;
    // Wrong usage ends with the command's usage line, so the fix is in sight.
    if (code == kUsage && message.find("(usage: ") == std::string::npos) {
        for (const Command& c : Commands())
            if (c.name == command) std::cerr << " (usage: quzerin " << c.name << " " << c.usage << ")";
    }
    std::cerr << "\n";
    return code;
}

namespace {

void PrintHelp() {
    std::cout << "Usage: quzerin [SURVEY.GWA]           open the main window\n"
                 "       quzerin COMMAND [ARGS...]      work without a window\n\nCommands:\n";
    for (const Command& c : Commands())
        std::cout << "  " << c.name << " " << c.usage << "\n      " << c.summary << "\n";
    std::cout << "\nOptions:\n  --help      show this help\n  --version   show the version\n";
}

// A command that runs out of memory, or meets any other failure it did not
// foresee, ends with one line and exit status 1 instead of an abort: nothing
// is written before the command's checks have passed.
int RunGuarded(const Command& command, const std::vector<std::string>& args) {
    runningCommand = command.name;
    try {
        return command.run(args);
    } catch (const std::bad_alloc&) {
        return Fail(command.name, "out of memory; nothing more is done");
    } catch (const std::exception& error) {
        return Fail(command.name, std::string("unexpected failure: ") + error.what());
    }
}

// Output written to a full disk or a closed stream fails only when it is
// flushed: a command that printed its result is a success only when the
// result arrived.
int CheckStandardOutput(const std::string& command, int code) {
    const bool failed = !std::cout.flush() || std::fflush(stdout) != 0 || std::ferror(stdout);
    if (!failed || code != kOk) return code;
    std::cerr << "quzerin" << (command.empty() ? "" : " " + command) << ": standard output: write error\n";
    return kFailed;
}

}  // namespace
}  // namespace qz::cli

// Provided by the window front end.
int RunMainWindow(int argc, char** argv);

int main(int argc, char** argv) {
    using namespace qz::cli;
    const std::vector<std::string> args = qz::ProgramArguments(argc, argv);
    if (args.size() >= 2) {
        const std::string& first = args[1];
        if (first == "--help" || first == "-h") {
            PrintHelp();
            return CheckStandardOutput("", kOk);
        }
        if (first == "--version") {
            std::cout << "quzerin " << QUZERIN_VERSION << "\n";
            return CheckStandardOutput("", kOk);
        }
        for (const Command& c : Commands()) {
            if (c.name == first) {
                qz::SetEnvironmentValue("QT_QPA_PLATFORM", "offscreen");
                qz::PrepareRuntimeFolder();
                return CheckStandardOutput(c.name, RunGuarded(c, std::vector<std::string>(args.begin() + 2, args.end())));
            }
        }
        if (!first.empty() && first[0] == '-') {
            std::cerr << "quzerin: unknown option " << first << " (see quzerin --help)\n";
            return kUsage;
        }
        if (args.size() > 2) {
            std::cerr << "quzerin: unknown command " << first << " (see quzerin --help)\n";
            return kUsage;
        }
        // A word that names no command and no file is a mistyped command:
        // say so here rather than open a window that cannot read it.
        std::error_code ec;
        if (!std::filesystem::exists(qz::NativePath(first), ec)) {
            std::cerr << "quzerin: unknown command or file: " << first
                      << " (usage: quzerin [SURVEY.GWA] or quzerin COMMAND [ARGS...]; see quzerin --help)\n";
            return kUsage;
        }
    }
    qz::PrepareRuntimeFolder();
    return RunMainWindow(argc, argv);
}
