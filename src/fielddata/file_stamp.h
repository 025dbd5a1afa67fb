#pragma once
// What tells one version of a file or folder from another without reading
// it: size, modification and change times, inode. The caches of field files
// and folder listings keep a copy only while its stamp stays the same.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace qz {

struct FileStamp {
    std::uintmax_t size = 0;
    std::int64_t modified = 0, changed = 0;   // nanoseconds
    std::uint64_t inode = 0, device = 0;
    bool regular = false;   // a plain file, not a folder or a device
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Nothing when the path cannot be examined.
std::optional<FileStamp> StampOf(const std::filesystem::path& path);

// A file system stamps times with a coarse clock: a second change within the
// same tick leaves the time as it was. A stamp is trusted to tell that a kept
// copy is current only once its modification lies this far back.
inline constexpr std::int64_t kSettledNanoseconds = 3'000'000'000;
bool Settled(const FileStamp& stamp);

}  // namespace qz
