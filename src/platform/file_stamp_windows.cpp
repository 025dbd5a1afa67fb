/*
 * Windows StampOf opens the path for attributes only, without FILE_FLAG_OPEN_REPARSE_POINT so
 * links are followed, and fills the stamp from the handle's information. The volume serial number
 * and the 64-bit file index stand in for device and inode, and size and index join their high and
 * low halves.
 */
#ifdef _WIN32
#include "platform/file_stamp.h"
#include "platform/windows_support.h"

namespace qz {

std::optional<FileStamp> StampOf(const std::filesystem::path& path) {
    // Folders open only with backup semantics; reading attributes needs no access right.
    HANDLE h = ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return std::nullopt;
    windows::HandleCloser closer{h};
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(h, &info)) return std::nullopt;
    FileStamp stamp;
    stamp.size = (static_cast<std::uintmax_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    stamp.modified = windows::UnixNanoseconds(info.ftLastWriteTime);
    // The change time (attributes, renames) is not in the handle information.
    FILE_BASIC_INFO basic{};
    if (::GetFileInformationByHandleEx(h, FileBasicInfo, &basic, sizeof basic))
        stamp.changed = windows::UnixNanoseconds(basic.ChangeTime.QuadPart);
    else
        stamp.changed = stamp.modified;
    stamp.inode = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    stamp.device = info.dwVolumeSerialNumber;
    // Regular means not a folder and a disk handle, so devices opened by name are excluded.
    stamp.regular = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && ::GetFileType(h) == FILE_TYPE_DISK;
    return stamp;
}

}  // namespace qz
#endif
