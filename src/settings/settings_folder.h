#pragma once
#include "platform/user_folders.h"

#include <filesystem>

namespace qz {

// The folder that holds QZRSET.INI, QZRDXF.INI, QZRITEM.TXT, QZRPFILE.DAT and
// qzrreadme.txt: $QUZERIN_HOME when set; else the program's own folder when a
// QZRSET.INI stands there; else the user's settings folder (UserSettingsFolder:
// ~/.config/quzerin, or $XDG_CONFIG_HOME/quzerin). The folder is created when
// it does not exist yet, unless `create` is false (for readers only).
std::filesystem::path SettingsFolder(const std::filesystem::path& programFolder, bool create = true);

}  // namespace qz
