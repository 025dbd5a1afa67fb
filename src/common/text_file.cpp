#include "common/text_file.h"

#include "common/cp932.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace qz {

std::variant<std::string, ReadError> ReadTextFile(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        std::error_code ec;
        return ReadError{path.string(), std::filesystem::exists(path, ec) ? "not a regular file" : "file not found"};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return ReadError{path.string(), std::strerror(errno)};
    // Read in one piece of the file's size (a stream copied through a
    // string stream grows and copies it several times).
    std::string bytes;
    if (status.st_size > 0 && status.st_size < (off_t{1} << 31)) bytes.reserve(static_cast<size_t>(status.st_size));
    char buffer[65536];
    while (in.read(buffer, sizeof buffer), in.gcount() > 0) bytes.append(buffer, static_cast<size_t>(in.gcount()));
    if (in.bad()) return ReadError{path.string(), "read error"};
    return Cp932ToUtf8(bytes);
}

std::optional<std::string> WriteBytesAtomically(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::path target = path;
    std::filesystem::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    std::string pattern = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) return std::string(std::strerror(errno));
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string reason = std::strerror(errno);
            ::close(fd);
            ::unlink(name.data());
            return reason;
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        std::string reason = std::strerror(errno);
        ::unlink(name.data());
        return reason;
    }
    // mkstemp makes the file private; a saved document gets the usual permissions.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(name.data(), 0666 & ~mask);
    if (std::rename(name.data(), target.c_str()) != 0) {
        std::string reason = std::strerror(errno);
        ::unlink(name.data());
        return reason;
    }
    return std::nullopt;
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
