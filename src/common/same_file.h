#pragma once
// Whether two names reach one file: the same file on the same device, however
// each is spelled ("./A.GWA", a symbolic link, a hard link).
#include <filesystem>

namespace qz {

// False when either name reaches no file.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace qz
