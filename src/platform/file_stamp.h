#pragma once
// What tells one version of a file or folder from another without reading
// it, and which file a name stands for: size, modification and change times,
// and the file's identity (device and inode, or volume and file index).
#include <cstdint>
#include <filesystem>
#include <optional>

namespace qz {

struct FileStamp {
    std::uintmax_t size = 0;
    std::int64_t modified = 0, changed = 0;   // nanoseconds since 1970-01-01 UTC
    std::uint64_t inode = 0, device = 0;      // together: which file it is
    bool regular = false;                     // a plain file, not a folder or a device
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Follows symbolic links. Nothing when the path cannot be examined.
std::optional<FileStamp> StampOf(const std::filesystem::path& path);

}  // namespace qz
