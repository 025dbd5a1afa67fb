/*
 * Windows ReadRegularFile opens the file for reading with all sharing allowed, refuses handles
 * that are not disk files and files above maxBytes, then reads until a short read, checking the
 * limit after each piece.
 */
#ifdef _WIN32
#include "platform/file_read.h"
#include "platform/windows_support.h"

namespace qz {

std::variant<std::string, FileReadFailure> ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME)
            return FileReadFailure{"file not found"};
        // A folder cannot be opened as a file.
        std::error_code ec;
        // Opening a folder this way fails, and this check turns that failure into "not a regular
        // file" instead of the system's reason.
        if (std::filesystem::is_directory(path, ec)) return FileReadFailure{"not a regular file"};
        return FileReadFailure{windows::Reason(error)};
    }
    windows::HandleCloser closer{h};
    // Pipes, consoles and devices such as NUL are not files.
    if (::GetFileType(h) != FILE_TYPE_DISK) return FileReadFailure{"not a regular file"};
    const auto tooLarge = [&] { return FileReadFailure{"the file is larger than " + std::to_string(maxBytes) + " bytes"}; };
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(h, &size)) return FileReadFailure{windows::LastReason()};
    if (static_cast<std::uintmax_t>(size.QuadPart) > maxBytes) return tooLarge();
    // One byte beyond the size: a file of 10 bytes fills 10 of 11, the read comes back short and
    // the loop ends; a full buffer means the file grew, so it doubles and reads on.
    std::string bytes(static_cast<size_t>(size.QuadPart) + 1, '\0');
    size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(bytes.size() * 2);
        const size_t wanted = bytes.size() - used;
        // ReadFile takes a DWORD count, so each call asks for at most 0x40000000 bytes (1 GiB).
        const DWORD chunk = wanted > 0x40000000u ? 0x40000000u : static_cast<DWORD>(wanted);
        DWORD got = 0;
        if (!::ReadFile(h, bytes.data() + used, chunk, &got, nullptr)) return FileReadFailure{"read error"};
        used += got;
        if (used > maxBytes) return tooLarge();
        if (got < chunk || got == 0) break;
    }
    bytes.resize(used);
    return bytes;
}

}  // namespace qz
#endif
