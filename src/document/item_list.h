#pragma once
// The stratum names that the strata editor offers, most recently used first,
// kept in QZRITEM.TXT in the settings folder (one quoted name per line).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qz {

inline constexpr const char* kItemListFileName = "QZRITEM.TXT";
inline constexpr int kItemListSize = 20;

// The ten names a new item list starts with.
std::vector<std::string> DefaultItemList();

// The names in QZRITEM.TXT, at most 20 (the most recently used; later ones
// are dropped), empty names passed over. A missing file is created with the
// default names first; when that fails the defaults are returned all the same.
std::vector<std::string> LoadItemList(const std::filesystem::path& folder);

// Rewrites QZRITEM.TXT with the non-empty names, at most 20, in their order.
// Returns the reason when it cannot be written.
std::optional<std::string> SaveItemList(const std::filesystem::path& folder, const std::vector<std::string>& names);

}  // namespace qz
