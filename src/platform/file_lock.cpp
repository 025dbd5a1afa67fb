// What the lock's owner does the same way on every system: handing the lock
// on, and letting it go at the end. Taking and releasing it are the system's
// (file_lock_posix.cpp, file_lock_windows.cpp).
#include "platform/file_lock.h"

#include <utility>

namespace qz {

FileLock::FileLock(FileLock&& other) noexcept : handle_(other.handle_), failure_(std::move(other.failure_)) {
    other.handle_ = -1;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        Release();
        handle_ = other.handle_;
        failure_ = std::move(other.failure_);
        other.handle_ = -1;
    }
    return *this;
}

FileLock::~FileLock() { Release(); }

bool FileLock::Held() const { return handle_ != -1; }

}  // namespace qz
