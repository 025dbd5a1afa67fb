/*
 * Converts between UTF-8 texts and Windows' wide paths through the system's UTF-16 conversion,
 * never through the ANSI code page.
 */
#ifdef _WIN32
#include "platform/path_text.h"
#include "platform/windows_support.h"

namespace qz {

std::filesystem::path PathFromUtf8(std::string_view utf8) { return std::filesystem::path(windows::WideFromUtf8(utf8)); }

std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::wstring& wide = path.native();
    return windows::Utf8FromWide(wide.data(), wide.size());
}

}  // namespace qz
#endif
