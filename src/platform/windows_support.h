#pragma once
// Small helpers shared by the Windows side of the platform files.
#ifdef _WIN32
// ReplaceFileW, GetFinalPathNameByHandleW, GetFileInformationByHandleEx and
// SHGetKnownFolderPath need Windows 7 at least.
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0601
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

namespace qz::windows {

struct HandleCloser {
    HANDLE handle;
    ~HandleCloser() {
        if (handle != INVALID_HANDLE_VALUE && handle != nullptr) ::CloseHandle(handle);
    }
};

// FILETIME counts 100-nanosecond ticks from 1601-01-01 UTC.
inline std::int64_t UnixNanoseconds(std::int64_t ticksSince1601) {
    constexpr std::int64_t kTicksFrom1601To1970 = 116444736000000000LL;
    return (ticksSince1601 - kTicksFrom1601To1970) * 100;
}
inline std::int64_t UnixNanoseconds(const FILETIME& t) {
    return UnixNanoseconds(static_cast<std::int64_t>((static_cast<std::uint64_t>(t.dwHighDateTime) << 32) |
                                                     t.dwLowDateTime));
}

// UTF-8 and the system's UTF-16, converted by the system: bytes that are no
// UTF-8, and halves of broken surrogate pairs, become U+FFFD (where
// std::filesystem's own conversion throws).
inline std::wstring WideFromUtf8(std::string_view utf8) {
    if (utf8.empty() || utf8.size() > INT_MAX) return {};
    const int size = static_cast<int>(utf8.size());
    const int wide = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring text(static_cast<size_t>(wide), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), wide);
    return text;
}
inline std::string Utf8FromWide(const wchar_t* wide, size_t length) {
    if (length == 0 || length > INT_MAX) return {};
    const int size = static_cast<int>(length);
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, wide, size, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, size, text.data(), bytes, nullptr, nullptr);
    return text;
}

// The system's message for an error code, in English where the system has it.
inline std::string Reason(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                         FORMAT_MESSAGE_IGNORE_INSERTS,
                                     nullptr, code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
                                     reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason;
    if (n != 0 && text) {
        const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), nullptr, 0, nullptr, nullptr);
        reason.resize(static_cast<size_t>(bytes));
        ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), reason.data(), bytes, nullptr, nullptr);
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.'))
            reason.pop_back();
    } else {
        reason = "error " + std::to_string(code);
    }
    if (text) ::LocalFree(text);
    return reason;
}
inline std::string LastReason() { return Reason(::GetLastError()); }

}  // namespace qz::windows
#endif
