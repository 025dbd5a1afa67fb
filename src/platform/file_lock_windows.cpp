/*
 * Takes and releases FileLock on Windows. The lock is an exclusive lock on the file's first byte,
 * held through an open handle kept as an integer in handle_. TryTake drops any earlier lock, opens
 * or creates the file, refuses anything but a plain disk file and locks without waiting.
 */
#ifdef _WIN32
#include "platform/file_lock.h"
#include "platform/windows_support.h"

namespace qz {

namespace {
HANDLE HandleOf(long long value) { return reinterpret_cast<HANDLE>(static_cast<intptr_t>(value)); }
}  // namespace

void FileLock::Release() {
    // Closing the handle lets the lock go with it.
    if (handle_ != -1) ::CloseHandle(HandleOf(handle_));
    handle_ = -1;
}

FileLock::Outcome FileLock::TryTake(const std::filesystem::path& path, Open open) {
    Release();
    failure_.clear();
    const DWORD creation = open == Open::kCreateNew ? CREATE_NEW : OPEN_ALWAYS;
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, creation,
                             FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        failure_ = windows::LastReason();
        return Outcome::kFailed;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(h) != FILE_TYPE_DISK || !::GetFileInformationByHandle(h, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
        failure_ = "not a regular file";
        ::CloseHandle(h);
        return Outcome::kFailed;
    }
    OVERLAPPED whole{};
    // The zeroed OVERLAPPED puts the one-byte range at offset 0, so every taker contends for the
    // same byte; a lock violation means another handle holds it.
    if (!::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
        const DWORD error = ::GetLastError();
        ::CloseHandle(h);
        if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) return Outcome::kHeldElsewhere;
        failure_ = windows::Reason(error);
        return Outcome::kFailed;
    }
    handle_ = static_cast<long long>(reinterpret_cast<intptr_t>(h));
    return Outcome::kTaken;
}

}  // namespace qz
#endif
