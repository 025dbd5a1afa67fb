#include "app/main/recent_files.h"

#include "common/text_file.h"
#include "platform/file_read.h"
#include "platform/output_file.h"

#include <algorithm>
#include <system_error>

namespace qz {

RecentFiles::RecentFiles(std::filesystem::path settingsFolder) : file_(std::move(settingsFolder) / kFileName) {}

std::vector<std::string> RecentFiles::Read() const {
    // Read afresh each time: another window may have added to it. Read as any
    // input is: a FIFO or a link to a device standing there reads as nothing.
    auto bytes = ReadRegularFile(file_, kMaxFileBytes);
    if (!std::holds_alternative<std::string>(bytes)) return {};
    return Parse(std::get<std::string>(bytes));
}

std::vector<std::string> RecentFiles::Parse(const std::string& bytes) {
    std::vector<std::string> files;
    for (const std::string& line : SplitLines(bytes))
        if (!line.empty() && files.size() < kMaxFiles && std::find(files.begin(), files.end(), line) == files.end())
            files.push_back(line);
    return files;
}

void RecentFiles::Write(const std::vector<std::string>& files) const {
    std::string text;
    for (const std::string& file : files) text += file + "\n";
    // The program's own file: a link planted in its place is replaced, never followed.
    WriteOwnFileAtomically(file_, text);
}

void RecentFiles::Add(const std::string& path) {
    if (path.empty() || path.find_first_of("\r\n") != std::string::npos) return;
    std::vector<std::string> files = Read();
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    files.insert(files.begin(), path);
    if (files.size() > kMaxFiles) files.resize(kMaxFiles);
    Write(files);
}

std::vector<std::string> RecentFiles::Existing() {
    const std::vector<std::string> files = Read();
    std::vector<std::string> existing;
    for (const std::string& file : files) {
        std::error_code error;
        if (std::filesystem::is_regular_file(NativePath(file), error)) existing.push_back(file);
    }
    if (existing.size() != files.size()) Write(existing);
    return existing;
}

}  // namespace qz
