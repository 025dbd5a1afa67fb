#pragma once
// A lock on a file that the operating system holds for this process (flock
// on POSIX, LockFileEx on Windows) and lets go of when the process ends,
// however it ends. Unlike a lock file that records a process number, a lock
// left by a dead process can never be taken for a live one, also where
// process numbers repeat (a container, a sandbox, a new pid namespace).
#include <filesystem>
#include <string>

namespace qz {

class FileLock {
public:
    enum class Open {
        kCreateNew,       // the file must not exist yet: a name of one's own
        kExistingOrNew,   // the file may stand there already
    };
    enum class Outcome { kTaken, kHeldElsewhere, kFailed };

    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    ~FileLock();

    // Tries once, never waits. Only a regular file is locked: a name that is
    // a symbolic link, a FIFO or a device fails without blocking.
    Outcome TryTake(const std::filesystem::path& path, Open open);
    bool Held() const;
    // Why the last TryTake failed (kFailed).
    const std::string& Failure() const { return failure_; }
    // Lets the lock go (the file stays).
    void Release();

private:
    long long handle_ = -1;
    std::string failure_;
};

}  // namespace qz
