/*
 * Reads the arguments from the wide command line and converts each one to UTF-8; the environment
 * is set through the C runtime.
 */
#ifdef _WIN32
#include "platform/program_start.h"
#include "platform/windows_support.h"

#include <shellapi.h>

#include <cstdlib>
#include <cwchar>

namespace qz {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    // When the system cannot split the command line, the ANSI argv is used as it stands.
    if (!wide) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    arguments.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) arguments.push_back(windows::Utf8FromWide(wide[i], std::wcslen(wide[i])));
    ::LocalFree(wide);
    return arguments;
}

void SetEnvironmentValue(const char* name, const char* value) { ::_putenv_s(name, value); }

}  // namespace qz
#endif
