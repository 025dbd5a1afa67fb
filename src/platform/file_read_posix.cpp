#ifndef _WIN32
#include "platform/file_read.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qz {

std::variant<std::string, FileReadFailure> ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    // Opened without waiting, so that a FIFO without a writer is refused
    // below instead of blocking; the type and size come from the open file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        std::error_code ec;
        if (error == ENOENT || error == ENOTDIR || error == ELOOP) return FileReadFailure{"file not found"};
        if (!std::filesystem::exists(path, ec)) return FileReadFailure{"file not found"};
        return FileReadFailure{std::strerror(error)};
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    const auto tooLarge = [&] { return FileReadFailure{"the file is larger than " + std::to_string(maxBytes) + " bytes"}; };
    struct stat status {};
    if (::fstat(fd, &status) != 0) return FileReadFailure{std::strerror(errno)};
    if (!S_ISREG(status.st_mode)) return FileReadFailure{"not a regular file"};
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return tooLarge();
    // Read in one piece of the file's size and one byte more: a read of a
    // regular file that comes back short has met its end. A file that grows
    // meanwhile is read on to its end, within the limit.
    std::string bytes(static_cast<size_t>(status.st_size) + 1, '\0');
    size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(bytes.size() * 2);
        const size_t wanted = bytes.size() - used;
        const ssize_t got = ::read(fd, bytes.data() + used, wanted);
        if (got < 0) {
            if (errno == EINTR) continue;
            return FileReadFailure{"read error"};
        }
        used += static_cast<size_t>(got);
        if (used > maxBytes) return tooLarge();
        if (static_cast<size_t>(got) < wanted) break;
    }
    bytes.resize(used);
    return bytes;
}

}  // namespace qz
#endif
