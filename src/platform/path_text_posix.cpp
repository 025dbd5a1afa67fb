#ifndef _WIN32
#include "platform/path_text.h"

namespace qz {

// Paths here are bytes, and the program's bytes are UTF-8.
std::filesystem::path PathFromUtf8(std::string_view utf8) { return std::filesystem::path(std::string(utf8)); }

std::string Utf8FromPath(const std::filesystem::path& path) { return path.native(); }

}  // namespace qz
#endif
