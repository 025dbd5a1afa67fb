#pragma once
// Whole regular files read in one piece.
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

namespace qz {

struct FileReadFailure {
    std::string reason;   // "file not found", "not a regular file", "the file is larger than N bytes", ...
};

// The bytes of the file. A name that is not a regular file (a folder, a
// device, a FIFO) is refused without waiting for it, and so is a file of more
// than `maxBytes` bytes, also one that grows past the limit while it is read.
std::variant<std::string, FileReadFailure> ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

}  // namespace qz
