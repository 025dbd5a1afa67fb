/*
 * Picks the settings folder by a fixed order of preference and, unless told not to, creates it. No
 * step throws, because filesystem errors are caught in error codes.
 */
#include "settings/settings_folder.h"

#include "platform/user_folders.h"

#include <cstdlib>

namespace qz {

std::filesystem::path SettingsFolder(const std::filesystem::path& programFolder, bool create) {
    std::filesystem::path folder;
    // An empty value counts as unset.
    if (const char* home = std::getenv("QUZERIN_HOME"); home && *home) {
        folder = home;
    } else if (std::error_code ec; !programFolder.empty() &&
                                   std::filesystem::exists(programFolder / "QZRSET.INI", ec)) {
        folder = programFolder;
    } else if (std::filesystem::path user = UserSettingsFolder(); !user.empty()) {
        folder = user;
    } else {
        folder = programFolder;
    }
    std::error_code ec;
    // A failed creation is ignored, and the path is returned anyway.
    if (create) std::filesystem::create_directories(folder, ec);
    return folder;
}

}  // namespace qz
