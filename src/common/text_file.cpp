#include "common/text_file.h"

#include "common/cp932.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <sstream>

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
