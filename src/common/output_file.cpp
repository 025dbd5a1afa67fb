// The one routine that puts bytes into an output file the user named. A
// regular file is replaced atomically (a temporary file beside it, renamed
// over it), so that a failed write leaves the old file whole; but a device, a
// FIFO or a socket is written in place, since renaming over it would replace
// the device node with a plain file, and a symbolic link is followed so that
// the link stays and its target gets the new content.
#include "common/text_file.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qz {

namespace {

std::string Reason() { return std::strerror(errno); }

bool WriteAll(int fd, const std::string& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

// Follows a chain of symbolic links to the name that finally stands for a
// file (or for none yet: a dangling link creates its target). A relative link
// counts from the folder that holds it.
std::variant<std::filesystem::path, std::string> FollowLinks(std::filesystem::path path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::vector<char> target(PATH_MAX + 1);
        ssize_t n = ::readlink(path.c_str(), target.data(), PATH_MAX);
        if (n < 0) return Reason();
        std::filesystem::path next(std::string(target.data(), static_cast<size_t>(n)));
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::string("too many levels of symbolic links");
}

std::optional<std::string> WriteInPlace(const std::filesystem::path& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY);
    if (fd < 0) return "cannot open it for writing: " + Reason();
    bool ok = WriteAll(fd, bytes);
    std::string reason = ok ? std::string() : Reason();
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = Reason();
    }
    if (!ok) return reason;
    return std::nullopt;
}

std::optional<std::string> ReplaceRegularFile(const std::filesystem::path& target, const struct stat* existing,
                                              const std::string& bytes) {
    std::filesystem::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    std::string pattern = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) return "cannot create a file in the folder " + dir.string() + ": " + Reason();
    auto fail = [&](std::string reason) -> std::optional<std::string> {
        ::close(fd);
        ::unlink(name.data());
        return reason;
    };
    if (!WriteAll(fd, bytes)) return fail(Reason());
    // mkstemp makes the file private: a replaced file keeps its permission
    // bits (and, where allowed, its owner); a new one gets the usual ones.
    if (existing) {
        if (::fchown(fd, existing->st_uid, existing->st_gid) != 0) {
            // Only the owner's privileges allow this; the file then belongs to the writer.
        }
        ::fchmod(fd, existing->st_mode & 07777);
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    if (::fsync(fd) != 0) return fail(Reason());
    if (::close(fd) != 0) {
        std::string reason = Reason();
        ::unlink(name.data());
        return reason;
    }
    if (std::rename(name.data(), target.c_str()) != 0) {
        std::string reason = Reason();
        ::unlink(name.data());
        return reason;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> WriteBytesAtomically(const std::filesystem::path& path, const std::string& bytes) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return std::string("is a folder");
        // Devices, FIFOs and sockets (also through a link such as /dev/stdout).
        if (!S_ISREG(st.st_mode)) return WriteInPlace(path, bytes);
        // The file the links end at is the one replaced; the links stay.
        char* real = ::realpath(path.c_str(), nullptr);
        if (!real) return Reason();
        const std::filesystem::path target(real);
        std::free(real);
        return ReplaceRegularFile(target, &st, bytes);
    }
    // The name cannot even be looked up (a plain file where a folder should
    // be, a folder that may not be searched): say that the file cannot be made.
    if (errno != ENOENT) return "cannot create the file: " + Reason();
    // Nothing there yet; a link to a file not yet made gets that file.
    auto followed = FollowLinks(path);
    if (auto* reason = std::get_if<std::string>(&followed)) return *reason;
    return ReplaceRegularFile(std::get<std::filesystem::path>(followed), nullptr, bytes);
}

}  // namespace qz
