/*
 * Appends a warning only when no equal one, compared by both texts, is already in the list.
 */
#include "section/section_warning.h"

#include <algorithm>

namespace qz {

void AddSectionWarning(std::vector<SectionWarning>& warnings, SectionWarning warning) {
    if (std::find(warnings.begin(), warnings.end(), warning) == warnings.end()) warnings.push_back(std::move(warning));
}

}  // namespace qz
