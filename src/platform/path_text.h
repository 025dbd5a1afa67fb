#pragma once
// File names as the program's texts: UTF-8 inside, whatever the system uses
// for its paths outside. On Windows a std::filesystem::path made from a plain
// std::string, and its string(), take the bytes in the ANSI code page; these
// take and give UTF-8 on every system.
#include <filesystem>
#include <string>
#include <string_view>

namespace qz {

// The path named by a UTF-8 text, as it is (no separators changed).
std::filesystem::path PathFromUtf8(std::string_view utf8);

// The path's name as a UTF-8 text, for messages, survey files and comparing
// names. A Windows name that is no valid UTF-16 gets U+FFFD in place of the
// broken part.
std::string Utf8FromPath(const std::filesystem::path& path);

}  // namespace qz
