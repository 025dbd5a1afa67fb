#ifdef _WIN32
// Windows: the new contents go into a temporary file of the target's folder,
// flushed to the disk, which then takes the target's place: ReplaceFileW for
// an existing file (it keeps the file's attributes, security and owner),
// MoveFileExW with write-through for a new one. Devices and pipes (NUL,
// \\.\COM1, \\.\pipe\...) are written in place; links are followed.
#include "platform/output_file.h"
#include "platform/output_file_faults.h"
#include "platform/output_file_parts.h"
#include "platform/path_text.h"
#include "platform/windows_support.h"

#include <aclapi.h>

#include <chrono>
#include <vector>

namespace qz {

namespace {

using output_file::FolderOf;
using output_file::TemporaryPath;
using windows::HandleCloser;
using windows::LastReason;

constexpr int kNameTries = 100;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::optional<std::string> WriteAll(HANDLE h, const std::string& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const size_t left = bytes.size() - written;
        const DWORD chunk = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
        DWORD n = 0;
        if (!::WriteFile(h, bytes.data() + written, chunk, &n, nullptr)) return LastReason();
        written += n;
    }
    return std::nullopt;
}

std::optional<std::string> WriteInPlace(const std::filesystem::path& path, const std::string& bytes) {
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return LastReason();
    HandleCloser closer{h};
    return WriteAll(h, bytes);
}

bool OwnedByUser(const std::filesystem::path& file) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetNamedSecurityInfoW(file.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                                nullptr, &descriptor) != ERROR_SUCCESS)
        return false;
    bool same = false;
    HANDLE token = nullptr;
    if (::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
        DWORD size = 0;
        ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        std::vector<BYTE> user(size);
        if (size != 0 && ::GetTokenInformation(token, TokenUser, user.data(), size, &size))
            same = ::EqualSid(owner, reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid) != 0;
        ::CloseHandle(token);
    }
    ::LocalFree(descriptor);
    return same;
}

// Removes the temporary files that killed writes of this target left: only
// regular files of the target's own pattern, belonging to this user, and
// old enough that no write in progress can own them.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::filesystem::path& target) {
    std::error_code ec;
    const auto staleBefore =
        std::filesystem::file_time_type::clock::now() - std::chrono::minutes(kStaleTemporaryMinutes);
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::u8string name = it->path().filename().u8string();
        if (!IsTemporaryNameOf(std::string(name.begin(), name.end()), target)) continue;
        std::error_code entryError;
        if (!std::filesystem::is_regular_file(it->symlink_status(entryError)) || entryError) continue;
        const auto written = std::filesystem::last_write_time(it->path(), entryError);
        if (entryError || written >= staleBefore || !OwnedByUser(it->path())) continue;
        ::DeleteFileW(it->path().c_str());
    }
}

// The name a path finally stands for, through symbolic links and junctions.
std::variant<std::filesystem::path, std::string> FinalPath(HANDLE h) {
    std::vector<wchar_t> name(MAX_PATH);
    for (;;) {
        const DWORD n = ::GetFinalPathNameByHandleW(h, name.data(), static_cast<DWORD>(name.size()),
                                                    FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (n == 0) return LastReason();
        if (n < name.size()) return std::filesystem::path(std::wstring(name.data(), n));
        name.resize(n + 1);
    }
}

// New contents made ready under a temporary name (or, for a device or pipe,
// to be written in place), waiting to take the target's name.
struct Prepared {
    std::filesystem::path target;
    std::filesystem::path temporary;   // empty: written in place
    const std::string* bytes = nullptr;
    bool existed = false;
};

std::optional<std::string> PrepareRegularFile(const std::filesystem::path& target, bool exists,
                                              const std::string& bytes, Prepared& prepared) {
    const std::filesystem::path folder = FolderOf(target);
    RemoveStaleTemporaries(folder, target);
    std::filesystem::path temporary;
    HANDLE h = INVALID_HANDLE_VALUE;
    for (int tries = 0; tries < kNameTries && h == INVALID_HANDLE_VALUE; ++tries) {
        temporary = TemporaryPath(target);
        h = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (h == INVALID_HANDLE_VALUE) return "cannot create a file in the folder " + Utf8FromPath(folder) + ": " + LastReason();
    auto fail = [&](std::string reason) -> std::optional<std::string> {
        ::CloseHandle(h);
        ::DeleteFileW(temporary.c_str());
        return reason;
    };
    const OutputFileFaults& faults = CurrentOutputFileFaults();
    if (!faults.diskFullFor.empty() && target.filename() == PathFromUtf8(faults.diskFullFor))
        return fail(windows::Reason(ERROR_DISK_FULL));
    if (auto reason = WriteAll(h, bytes)) return fail(*reason);
    if (!::FlushFileBuffers(h)) return fail(LastReason());
    ::CloseHandle(h);
    prepared.target = target;
    prepared.temporary = temporary;
    prepared.bytes = &bytes;
    prepared.existed = exists;
    return std::nullopt;
}

void Discard(const Prepared& prepared) {
    if (!prepared.temporary.empty()) ::DeleteFileW(prepared.temporary.c_str());
}

// The new contents take the target's name. `replaceName`: the name itself
// is taken over whatever stands there (a link is replaced, not followed).
std::optional<std::string> Commit(const Prepared& prepared, bool replaceName) {
    if (prepared.temporary.empty()) return WriteInPlace(prepared.target, *prepared.bytes);
    const std::filesystem::path& target = prepared.target;
    const std::filesystem::path& temporary = prepared.temporary;
    auto fail = [&](std::string reason) -> std::optional<std::string> {
        Discard(prepared);
        return reason;
    };
    if (!prepared.existed || replaceName) {
        if (!::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return fail(LastReason());
        return std::nullopt;
    }
    // A read-only file is replaced only when the caller chose to: the
    // attribute is lifted for the replacement and set again on the new file.
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    const bool readOnly = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    if (readOnly) ::SetFileAttributesW(target.c_str(), attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    if (!::ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                        REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr)) {
        std::string reason = LastReason();
        if (readOnly) ::SetFileAttributesW(target.c_str(), attributes);
        return fail(reason);
    }
    // ReplaceFileW has no write-through of its own: flushing the replaced
    // file commits its new directory entry with it.
    HANDLE replaced = ::CreateFileW(target.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    std::optional<std::string> failure;
    if (replaced == INVALID_HANDLE_VALUE || !::FlushFileBuffers(replaced))
        failure = "written, but " + Utf8FromPath(target) + " could not be flushed (" + LastReason() +
                  "); the file may be lost on a power cut";
    else if (CurrentOutputFileFaults().failFolderSync)
        failure = "written, but " + Utf8FromPath(target) + " could not be flushed; the file may be lost on a power cut";
    if (replaced != INVALID_HANDLE_VALUE) ::CloseHandle(replaced);
    if (readOnly) ::SetFileAttributesW(target.c_str(), ::GetFileAttributesW(target.c_str()) | FILE_ATTRIBUTE_READONLY);
    return failure;
}

// Makes `path` ready to be written: links followed, devices and pipes
// written in place.
std::optional<std::string> Prepare(const std::filesystem::path& path, const std::string& bytes, Prepared& prepared) {
    prepared.bytes = &bytes;
    // Opened for nothing but its kind: this follows links and opens folders.
    HANDLE h = ::CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        HandleCloser closer{h};
        if (::GetFileType(h) != FILE_TYPE_DISK) {
            prepared.target = path;
            prepared.existed = true;
            return std::nullopt;
        }
        BY_HANDLE_FILE_INFORMATION info{};
        if (!::GetFileInformationByHandle(h, &info)) return LastReason();
        if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return std::string("is a folder");
        auto target = FinalPath(h);
        if (auto* reason = std::get_if<std::string>(&target)) return *reason;
        return PrepareRegularFile(std::get<std::filesystem::path>(target), true, bytes, prepared);
    }
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) return windows::Reason(error);
    // Nothing there yet; a link to a file not yet made gets that file.
    auto followed = output_file::FollowLinks(path);
    if (auto* reason = std::get_if<std::string>(&followed)) return *reason;
    return PrepareRegularFile(std::get<std::filesystem::path>(followed), false, bytes, prepared);
}

}  // namespace

std::optional<std::string> WriteBytesAtomically(const std::filesystem::path& path, const std::string& bytes) {
    Prepared prepared;
    if (auto reason = Prepare(path, bytes, prepared)) return reason;
    return Commit(prepared, false);
}

std::optional<std::string> WriteOwnFileAtomically(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code ec;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path, ec))) return std::string("is a folder");
    Prepared prepared;
    if (auto reason = PrepareRegularFile(path, false, bytes, prepared)) return reason;
    return Commit(prepared, true);
}

std::optional<OutputFailure> WriteFilesAtomically(const std::vector<OutputContents>& files) {
    std::vector<Prepared> prepared(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        if (auto reason = Prepare(files[i].path, *files[i].bytes, prepared[i])) {
            for (size_t k = 0; k < i; ++k) Discard(prepared[k]);
            return OutputFailure{files[i].path, *reason};
        }
    }
    // The first file names the others: it takes its name last.
    for (size_t i = files.size(); i-- > 0;) {
        if (auto reason = Commit(prepared[i], false)) {
            for (size_t k = 0; k < i; ++k) Discard(prepared[k]);
            // A file made new by this write is not left without its partner.
            for (size_t k = i + 1; k < files.size(); ++k)
                if (!prepared[k].existed) ::DeleteFileW(prepared[k].target.c_str());
            return OutputFailure{files[i].path, *reason};
        }
    }
    return std::nullopt;
}

bool IsWriteProtected(const std::filesystem::path& path) {
    HANDLE h = ::CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = ::GetFileInformationByHandle(h, &info) != 0 && ::GetFileType(h) == FILE_TYPE_DISK;
    ::CloseHandle(h);
    if (!known || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
    if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) return true;
    // A file whose security lets the user read but not write it.
    h = ::CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        ::CloseHandle(h);
        return false;
    }
    return ::GetLastError() == ERROR_ACCESS_DENIED;
}

}  // namespace qz
#endif
