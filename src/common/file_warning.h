#pragma once
// A warning about one file a drawing or a listing read: what was cut or left
// out of it. Outputs collect these as data, each once, and their callers say
// them (one line on standard error, a Japanese line in the window).
#include <string>
#include <vector>

namespace qz {

struct FileWarning {
    std::string file;      // the file as it was read
    std::string warning;   // "a run label is longer than 4096 bytes; it is cut there"
    // A text the drawing had no room for, rather than one cut where the file
    // was read: windows show these on their warning line.
    bool notDrawn = false;

    // "FILE: WARNING", as standard error shows it.
    std::string Text() const { return file + ": " + warning; }
    friend bool operator==(const FileWarning&, const FileWarning&) = default;
};

// Adds each of `more` to `warnings` unless it is there already.
void AddWarningsOnce(std::vector<FileWarning>& warnings, const std::vector<FileWarning>& more);

}  // namespace qz
