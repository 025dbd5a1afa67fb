/*
 * Asks the C runtime whether standard error's descriptor refers to a terminal, with one call for
 * each platform.
 */
#include "platform/terminal.h"

#ifdef _WIN32
#include <cstdio>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace qz {

bool StandardErrorIsTerminal() {
#ifdef _WIN32
    return ::_isatty(_fileno(stderr)) != 0;
#else
    return ::isatty(STDERR_FILENO) != 0;
#endif
}

}  // namespace qz
