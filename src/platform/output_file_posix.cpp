#ifndef _WIN32
// POSIX: the new contents go into an unnamed file of the target's folder
// (O_TMPFILE) that gets a temporary name only once complete and synced, and
// is then renamed over the target; the folder is synced after the rename.
// Where the file system refuses unnamed files, a named temporary file does
// the same work.
#include "platform/output_file.h"
#include "platform/output_file_parts.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qz {

namespace {

using output_file::FolderOf;
using output_file::TemporaryPath;

constexpr int kNameTries = 100;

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

std::optional<std::string> WriteInPlace(const std::filesystem::path& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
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

// Removes the temporary files that killed writes of this target left: only
// regular files of the target's own pattern, belonging to this user, and
// old enough that no write in progress can own them.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::filesystem::path& target) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return;
    const time_t staleBefore = std::time(nullptr) - static_cast<time_t>(kStaleTemporaryMinutes) * 60;
    const uid_t user = ::geteuid();
    while (const dirent* entry = ::readdir(listing)) {
        if (!IsTemporaryNameOf(entry->d_name, target)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(listing), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != user || st.st_mtime >= staleBefore) continue;
        ::unlinkat(::dirfd(listing), entry->d_name, 0);
    }
    ::closedir(listing);
}

// New contents being written: `name` stays empty while the file is unnamed.
struct Temporary {
    int fd = -1;
    std::filesystem::path name;
};

bool OpenUnnamed(const std::filesystem::path& folder, Temporary& temporary) {
#ifdef O_TMPFILE
    temporary.fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    return temporary.fd >= 0;
#else
    (void)folder;
    (void)temporary;
    return false;
#endif
}

std::optional<std::string> OpenNamed(const std::filesystem::path& target, Temporary& temporary) {
    for (int tries = 0; tries < kNameTries; ++tries) {
        temporary.name = TemporaryPath(target);
        temporary.fd = ::open(temporary.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (temporary.fd >= 0) return std::nullopt;
        if (errno != EEXIST) break;
    }
    return "cannot create a file in the folder " + FolderOf(target).string() + ": " + Reason();
}

// Gives the complete unnamed file a temporary name beside the target.
bool NameUnnamed(const std::filesystem::path& target, Temporary& temporary) {
    const std::string self = "/proc/self/fd/" + std::to_string(temporary.fd);
    for (int tries = 0; tries < kNameTries; ++tries) {
        const std::filesystem::path name = TemporaryPath(target);
        int linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
#ifdef AT_EMPTY_PATH
        // Without /proc a privileged process may still link the descriptor itself.
        if (linked != 0 && errno == ENOENT) linked = ::linkat(temporary.fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);
#endif
        if (linked == 0) {
            temporary.name = name;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

// A replaced file keeps its permission bits (and, where allowed, its owner);
// a new one gets the usual ones.
void TakeOwnerAndMode(int fd, const struct stat* existing) {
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
}

// After the rename the folder holds the new name only in memory until it is
// synced; a power cut before that could lose the file, the old one being gone.
std::optional<std::string> SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int failure = fd < 0 ? errno : 0;
    if (fd >= 0) {
        if (::fsync(fd) != 0) failure = errno;
        ::close(fd);
    }
    // A file system that cannot sync folders at all keeps nothing unsynced there.
    if (failure == 0 || failure == EINVAL || failure == ENOTSUP) return std::nullopt;
    return "written, but the folder " + folder.string() + " could not be synced (" + std::strerror(failure) +
           "); the file may be lost on a power cut";
}

std::optional<std::string> ReplaceRegularFile(const std::filesystem::path& target, const struct stat* existing,
                                              const std::string& bytes) {
    const std::filesystem::path folder = FolderOf(target);
    RemoveStaleTemporaries(folder, target);
    // First as an unnamed file; when that cannot be named, once more as a named one.
    for (bool unnamed : {true, false}) {
        Temporary temporary;
        if (!unnamed || !OpenUnnamed(folder, temporary)) {
            if (auto reason = OpenNamed(target, temporary)) return reason;
        }
        auto fail = [&](std::string reason) -> std::optional<std::string> {
            ::close(temporary.fd);
            if (!temporary.name.empty()) ::unlink(temporary.name.c_str());
            return reason;
        };
        if (!WriteAll(temporary.fd, bytes)) return fail(Reason());
        TakeOwnerAndMode(temporary.fd, existing);
        if (::fsync(temporary.fd) != 0) return fail(Reason());
        if (temporary.name.empty() && !NameUnnamed(target, temporary)) {
            ::close(temporary.fd);
            continue;
        }
        if (::close(temporary.fd) != 0) {
            std::string reason = Reason();
            ::unlink(temporary.name.c_str());
            return reason;
        }
        if (std::rename(temporary.name.c_str(), target.c_str()) != 0) {
            std::string reason = Reason();
            ::unlink(temporary.name.c_str());
            return reason;
        }
        return SyncFolder(folder);
    }
    return "cannot create a file in the folder " + folder.string();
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
    auto followed = output_file::FollowLinks(path);
    if (auto* reason = std::get_if<std::string>(&followed)) return *reason;
    return ReplaceRegularFile(std::get<std::filesystem::path>(followed), nullptr, bytes);
}

bool IsWriteProtected(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // No write permission for anyone: also the superuser, who may write
    // anything, is asked to mean it.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::access(path.c_str(), W_OK) != 0 && errno == EACCES;
}

}  // namespace qz
#endif
