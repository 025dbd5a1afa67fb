#include "common/text_file.h"

#include "common/cp932.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qz {

std::variant<std::string, ReadError> ReadTextFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    auto bytes = ReadFileBytes(path, maxBytes);
    if (auto* error = std::get_if<ReadError>(&bytes)) return *error;
    return Cp932ToUtf8(std::get<std::string>(bytes));
}

std::variant<std::string, ReadError> ReadFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    // Opened without waiting, so that a FIFO without a writer is refused
    // below instead of blocking; the type and size come from the open file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        std::error_code ec;
        if (error == ENOENT || error == ENOTDIR || error == ELOOP) return ReadError{path.string(), "file not found"};
        if (!std::filesystem::exists(path, ec)) return ReadError{path.string(), "file not found"};
        return ReadError{path.string(), std::strerror(error)};
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    const auto tooLarge = [&] {
        constexpr std::uintmax_t kMegabyte = 1024 * 1024;
        const std::string limit = maxBytes >= kMegabyte && maxBytes % kMegabyte == 0
                                      ? std::to_string(maxBytes / kMegabyte) + " MB"
                                      : std::to_string(maxBytes) + " bytes";
        return ReadError{path.string(), "the file is larger than " + limit};
    };
    struct stat status {};
    if (::fstat(fd, &status) != 0) return ReadError{path.string(), std::strerror(errno)};
    if (!S_ISREG(status.st_mode)) return ReadError{path.string(), "not a regular file"};
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return tooLarge();
    // Read in one piece of the file's size and one byte more: a read of a
    // regular file that comes back short has met its end. A file that grows
    // meanwhile is read on to its end, within the limit.
    std::string bytes(static_cast<size_t>(status.st_size) + 1, '\0');
    size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(bytes.size() * 2);
        const size_t wanted = bytes.size() - used;
        const ssize_t got = ::read(fd, bytes.data() + used, wanted);
        if (got < 0) {
            if (errno == EINTR) continue;
            return ReadError{path.string(), "read error"};
        }
        used += static_cast<size_t>(got);
        if (used > maxBytes) return tooLarge();
        if (static_cast<size_t>(got) < wanted) break;
    }
    bytes.resize(used);
    return bytes;
}

std::optional<std::string> WriteTextFileAtomically(const std::filesystem::path& path, const std::string& utf8) {
    std::string bad;
    auto bytes = Utf8ToCp932(utf8, &bad);
    if (!bytes) return "the character \"" + bad + "\" cannot be stored in Shift-JIS";
    return WriteBytesAtomically(path, *bytes);
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string current;
    bool pending = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            pending = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += c;
            pending = true;
        }
    }
    if (pending) lines.push_back(current);
    return lines;
}

std::filesystem::path NativePath(const std::string& path) {
    std::string p = path;
    for (char& c : p)
        if (c == '\\') c = '/';
    return std::filesystem::path(p);
}

}  // namespace qz
