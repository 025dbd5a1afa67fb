#ifndef _WIN32
#include "platform/file_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qz {

void FileLock::Release() {
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
    handle_ = -1;
}

FileLock::Outcome FileLock::TryTake(const std::filesystem::path& path, Open open) {
    Release();
    failure_.clear();
    const int creation = open == Open::kCreateNew ? O_CREAT | O_EXCL : O_CREAT;
    // Not following a link and not waiting for a FIFO's writer.
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | creation, 0600);
    if (fd < 0) {
        failure_ = std::strerror(errno);
        return Outcome::kFailed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        failure_ = "not a regular file";
        ::close(fd);
        return Outcome::kFailed;
    }
    // An flock lock belongs to the open file: another open of the same file,
    // also in this process, does not get it while this one holds it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Outcome::kHeldElsewhere;
        failure_ = std::strerror(error);
        return Outcome::kFailed;
    }
    handle_ = fd;
    return Outcome::kTaken;
}

}  // namespace qz
#endif
