// Only this unit depends on where the program is built and installed
// (CMakeLists.txt gives it the folders), so every other object is the same
// in any checkout and is compiled with its neighbours.
#include "app/help/usage_text_folders.h"

namespace qz {

std::vector<std::filesystem::path> BuiltInUsageTextFolders() {
    std::vector<std::filesystem::path> folders;
#ifdef QUZERIN_INSTALL_DATA_DIR
    folders.push_back(std::filesystem::path(QUZERIN_INSTALL_DATA_DIR));
#endif
#ifdef QUZERIN_SOURCE_DIR
    folders.push_back(std::filesystem::path(QUZERIN_SOURCE_DIR) / "share");
#endif
    return folders;
}

}  // namespace qz
