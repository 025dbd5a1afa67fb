#pragma once
// What the program takes from the system when it starts: its arguments and
// its environment.
#include <string>
#include <vector>

namespace qz {

// The command-line arguments as UTF-8 texts, the program's name first. On
// Windows they are read from the wide command line: `argv` there is in the
// ANSI code page, which has no room for most Japanese file names.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Sets a variable of the program's environment, for itself and the programs
// it starts.
void SetEnvironmentValue(const char* name, const char* value);

}  // namespace qz
