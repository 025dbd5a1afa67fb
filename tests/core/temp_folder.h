#pragma once
// A fresh folder under the system temp folder, removed with the object.
#include "platform/path_text.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

namespace qz::test {

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("quzerin-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Names are UTF-8, as the program's own texts.
    std::filesystem::path operator/(const std::string& name) const { return path_ / PathFromUtf8(name); }

private:
    std::filesystem::path path_;
};

// Writes bytes exactly as given (fixtures are ASCII or already CP932).
inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names of the entries of a folder, as UTF-8.
inline std::set<std::string> NamesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(Utf8FromPath(entry.path().filename()));
    return names;
}

}  // namespace qz::test

#include "common/cp932.h"

namespace qz::test {

// Writes UTF-8 text as CP932, the way the program's files are stored.
inline void WriteCp932(const std::filesystem::path& path, const std::string& utf8) {
    WriteBytes(path, *Utf8ToCp932(utf8));
}

}  // namespace qz::test
