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

// "the file is larger than 64 MB", or "... than 10 bytes" for a limit that is
// no whole number of megabytes.
inline std::string TooLargeReason(std::uintmax_t maxBytes) {
    constexpr std::uintmax_t kMegabyte = 1024 * 1024;
    const std::string limit = maxBytes >= kMegabyte && maxBytes % kMegabyte == 0
                                  ? std::to_string(maxBytes / kMegabyte) + " MB"
                                  : std::to_string(maxBytes) + " bytes";
    return "the file is larger than " + limit;
}

}  // namespace qz
