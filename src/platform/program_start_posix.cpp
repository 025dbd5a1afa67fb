/*
 * Here the arguments are copied from argv unchanged, and setenv replaces any value the variable
 * already has.
 */
#ifndef _WIN32
#include "platform/program_start.h"

#include <cstdlib>

namespace qz {

std::vector<std::string> ProgramArguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

void SetEnvironmentValue(const char* name, const char* value) { ::setenv(name, value, 1); }

}  // namespace qz
#endif
