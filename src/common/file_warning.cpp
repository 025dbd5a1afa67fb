/*
 * Merges warning lists so that a warning equal in file, text and notDrawn to one already held is
 * not added twice.
 */
#include "common/file_warning.h"

#include <algorithm>

namespace qz {

void AddWarningsOnce(std::vector<FileWarning>& warnings, const std::vector<FileWarning>& more) {
    for (const FileWarning& warning : more)
        if (std::find(warnings.begin(), warnings.end(), warning) == warnings.end()) warnings.push_back(warning);
}

}  // namespace qz
