/*
 * POSIX StampOf fills the stamp from stat, which follows symbolic links, so it describes the
 * link's target; times become nanoseconds since the epoch.
 */
#ifndef _WIN32
#include "platform/file_stamp.h"

#include <sys/stat.h>

namespace qz {

namespace {

// E.g. 2 s and 5 ns give 2000000005.
std::int64_t NanosecondsOf(const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; }

}  // namespace

std::optional<FileStamp> StampOf(const std::filesystem::path& path) {
    struct stat s {};
    if (::stat(path.c_str(), &s) != 0) return std::nullopt;
    FileStamp stamp;
    stamp.size = static_cast<std::uintmax_t>(s.st_size);
    stamp.modified = NanosecondsOf(s.st_mtim);
    stamp.changed = NanosecondsOf(s.st_ctim);
    stamp.inode = s.st_ino;
    stamp.device = s.st_dev;
    stamp.regular = S_ISREG(s.st_mode);
    return stamp;
}

}  // namespace qz
#endif
