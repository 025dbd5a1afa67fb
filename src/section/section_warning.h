#pragma once
// What a section had to leave out, give up or compute for the user, as data
// beside the drawing: one line for standard error and the same for the window.
#include <string>
#include <vector>

namespace qz {

struct SectionWarning {
    std::string text;       // English, for standard error (without the program's prefix)
    std::string japanese;   // the same for the window (UTF-8)
    friend bool operator==(const SectionWarning&, const SectionWarning&) = default;
};

// Appends the warning unless the same one is there already.
void AddSectionWarning(std::vector<SectionWarning>& warnings, SectionWarning warning);

}  // namespace qz
