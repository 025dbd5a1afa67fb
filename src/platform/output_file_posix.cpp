#ifndef _WIN32
// POSIX: the new contents go into an unnamed file of the target's folder
// (O_TMPFILE) that gets a temporary name only once complete and synced, and
// is then renamed over the target; the folder is synced after the rename.
// Where the file system refuses unnamed files, a named temporary file does
// the same work.
#include "platform/output_file.h"
#include "platform/output_file_faults.h"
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
        if (CurrentOutputFileFaults().failFolderSync) failure = EIO;
        ::close(fd);
    }
    // A file system that cannot sync folders at all keeps nothing unsynced there.
    if (failure == 0 || failure == EINVAL || failure == ENOTSUP) return std::nullopt;
    return "written, but the folder " + folder.string() + " could not be synced (" + std::strerror(failure) +
           "); the file may be lost on a power cut";
}

// New contents made ready under a temporary name (or, for a device or FIFO,
// to be written in place), waiting to take the target's name.
struct Prepared {
    std::filesystem::path target;
    std::filesystem::path temporary;   // empty: written in place
    const std::string* bytes = nullptr;
    bool existed = false;
};

// Writes, syncs and names the new contents of a regular file; the target
// keeps its name until Commit.
std::optional<std::string> PrepareRegularFile(const std::filesystem::path& target, const struct stat* existing,
                                              const std::string& bytes, Prepared& prepared) {
    const std::filesystem::path folder = FolderOf(target);
    const OutputFileFaults& faults = CurrentOutputFileFaults();
    RemoveStaleTemporaries(folder, target);
    // First as an unnamed file; when that cannot be named, once more as a named one.
    for (bool unnamed : {true, false}) {
        Temporary temporary;
        if (!unnamed || faults.refuseUnnamedFiles || !OpenUnnamed(folder, temporary)) {
            if (auto reason = OpenNamed(target, temporary)) return reason;
        }
        auto fail = [&](std::string reason) -> std::optional<std::string> {
            ::close(temporary.fd);
            if (!temporary.name.empty()) ::unlink(temporary.name.c_str());
            return reason;
        };
        if (!faults.diskFullFor.empty() && target.filename() == faults.diskFullFor) return fail(std::strerror(ENOSPC));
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
        prepared.target = target;
        prepared.temporary = temporary.name;
        prepared.existed = existing != nullptr;
        return std::nullopt;
    }
    return "cannot create a file in the folder " + folder.string();
}

// Makes `path` ready to be written. `follow`: a link is followed and the file
// it ends at replaced, a device or FIFO written in place; otherwise the name
// itself gets the new file, whatever stands there.
std::optional<std::string> Prepare(const std::filesystem::path& path, const std::string& bytes, bool follow,
                                   Prepared& prepared) {
    prepared.bytes = &bytes;
    struct stat st {};
    if ((follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) == 0) {
        if (S_ISDIR(st.st_mode)) return std::string("is a folder");
        if (!follow) return PrepareRegularFile(path, nullptr, bytes, prepared);
        // Devices, FIFOs and sockets (also through a link such as /dev/stdout).
        if (!S_ISREG(st.st_mode)) {
            prepared.target = path;
            prepared.existed = true;
            return std::nullopt;
        }
        // The file the links end at is the one replaced; the links stay.
        char* real = ::realpath(path.c_str(), nullptr);
        if (!real) return Reason();
        const std::filesystem::path target(real);
        std::free(real);
        return PrepareRegularFile(target, &st, bytes, prepared);
    }
    // The name cannot even be looked up (a plain file where a folder should
    // be, a folder that may not be searched): say that the file cannot be made.
    if (errno != ENOENT) return "cannot create the file: " + Reason();
    if (!follow) return PrepareRegularFile(path, nullptr, bytes, prepared);
    // Nothing there yet; a link to a file not yet made gets that file.
    auto followed = output_file::FollowLinks(path);
    if (auto* reason = std::get_if<std::string>(&followed)) return *reason;
    return PrepareRegularFile(std::get<std::filesystem::path>(followed), nullptr, bytes, prepared);
}

void Discard(const Prepared& prepared) {
    if (!prepared.temporary.empty()) ::unlink(prepared.temporary.c_str());
}

// The new contents take the target's name, and the folder is synced.
std::optional<std::string> Commit(const Prepared& prepared) {
    if (prepared.temporary.empty()) return WriteInPlace(prepared.target, *prepared.bytes);
    if (std::rename(prepared.temporary.c_str(), prepared.target.c_str()) != 0) {
        std::string reason = Reason();
        Discard(prepared);
        return reason;
    }
    return SyncFolder(FolderOf(prepared.target));
}

std::optional<std::string> WriteOne(const std::filesystem::path& path, const std::string& bytes, bool follow) {
    Prepared prepared;
    if (auto reason = Prepare(path, bytes, follow, prepared)) return reason;
    return Commit(prepared);
}

}  // namespace

std::optional<std::string> WriteBytesAtomically(const std::filesystem::path& path, const std::string& bytes) {
    return WriteOne(path, bytes, true);
}

std::optional<std::string> WriteOwnFileAtomically(const std::filesystem::path& path, const std::string& bytes) {
    return WriteOne(path, bytes, false);
}

std::optional<OutputFailure> WriteFilesAtomically(const std::vector<OutputContents>& files) {
    std::vector<Prepared> prepared(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        if (auto reason = Prepare(files[i].path, *files[i].bytes, true, prepared[i])) {
            for (size_t k = 0; k < i; ++k) Discard(prepared[k]);
            return OutputFailure{files[i].path, *reason};
        }
    }
    // The first file names the others: it takes its name last.
    for (size_t i = files.size(); i-- > 0;) {
        if (auto reason = Commit(prepared[i])) {
            for (size_t k = 0; k < i; ++k) Discard(prepared[k]);
            // A file made new by this write is not left without its partner.
            for (size_t k = i + 1; k < files.size(); ++k)
                if (!prepared[k].existed) ::unlink(prepared[k].target.c_str());
            return OutputFailure{files[i].path, *reason};
        }
    }
    return std::nullopt;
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
