#include "common/same_file.h"

namespace qz {

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    // `equivalent` compares device and file number (volume and file index
    // on Windows) and follows symbolic links.
    if (!std::filesystem::exists(a, ec) || !std::filesystem::exists(b, ec)) return false;
    const bool same = std::filesystem::equivalent(a, b, ec);
    return !ec && same;
}

}  // namespace qz
