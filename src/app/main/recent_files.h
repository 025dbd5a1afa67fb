#pragma once
// The surveys last opened or saved, newest first, at most ten, kept in a file
// of our own in the settings folder (one path a line, UTF-8). Entries whose
// file is gone are dropped when the list is shown.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qz {

class RecentFiles {
public:
    static constexpr size_t kMaxFiles = 10;
    static constexpr const char* kFileName = "recent-files.txt";
    // Ten paths take a few kilobytes; more is not a list of ours.
    static constexpr std::uintmax_t kMaxFileBytes = 256 * 1024;

    explicit RecentFiles(std::filesystem::path settingsFolder);

    // A survey opened or saved goes to the top (once) and the list is written.
    void Add(const std::string& path);
    // The list as it stands on disk, without the files that no longer exist
    // (the list is written again when one was dropped).
    std::vector<std::string> Existing();

    // The list a file's bytes hold: one path a line, empty lines and
    // repeats passed over, at most kMaxFiles.
    static std::vector<std::string> Parse(const std::string& bytes);

private:
    std::vector<std::string> Read() const;
    void Write(const std::vector<std::string>& files) const;

    std::filesystem::path file_;
};

}  // namespace qz
