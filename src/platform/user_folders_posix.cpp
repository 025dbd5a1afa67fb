/*
 * Finds the program folder through /proc and the settings folder through environment variables. On
 * request it also points XDG_RUNTIME_DIR at a private folder under /tmp.
 */
#ifndef _WIN32
#include "platform/user_folders.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace qz {

std::filesystem::path ProgramFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When /proc/self/exe cannot be read, the working folder is returned instead; that path is
    // empty if it fails too.
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

std::filesystem::path UserSettingsFolder() {
    // An empty variable counts as unset, so the next source is tried.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "quzerin";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".config" / "quzerin";
    return {};
}

void PrepareRuntimeFolder() {
    if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir) return;
    const std::string folder = "/tmp/runtime-" + std::to_string(::getuid());
    // An existing folder is accepted here, but only if it passes the ownership check below.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return;
    struct stat info {};
    // The folder is used only when this user owns it and no group or other permission bits are
    // set; otherwise the variable stays unset.
    if (::stat(folder.c_str(), &info) != 0 || info.st_uid != ::getuid() || (info.st_mode & 0077) != 0) return;
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

}  // namespace qz
#endif
