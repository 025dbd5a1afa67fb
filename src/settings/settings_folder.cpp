#include "settings/settings_folder.h"

#include <cstdlib>
#include <unistd.h>

namespace qz {

std::filesystem::path SettingsFolder(const std::filesystem::path& programFolder, bool create) {
    std::filesystem::path folder;
    if (const char* home = std::getenv("QUZERIN_HOME"); home && *home) {
        folder = home;
    } else if (std::error_code ec; !programFolder.empty() &&
                                   std::filesystem::exists(programFolder / "QZRSET.INI", ec)) {
        folder = programFolder;
    } else if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        folder = std::filesystem::path(xdg) / "quzerin";
    } else if (const char* user = std::getenv("HOME"); user && *user) {
        folder = std::filesystem::path(user) / ".config" / "quzerin";
    } else {
        folder = programFolder;
    }
    std::error_code ec;
    if (create) std::filesystem::create_directories(folder, ec);
    return folder;
}

std::filesystem::path ProgramFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

}  // namespace qz
