#pragma once
// The folders this build knows of where the usage text may stand: the
// installed data folder and the source tree's share folder.
#include <filesystem>
#include <vector>

namespace qz {

std::vector<std::filesystem::path> BuiltInUsageTextFolders();

}  // namespace qz
