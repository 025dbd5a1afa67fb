/*
 * Linear searches that map a stored value or text to the index of the first matching list item, or
 * to -1 when none matches.
 */
#include "app/dxf_dialog/dxf_dialog_lists.h"

#include "common/number_format.h"

namespace qz {

int ItemOfNumber(std::span<const char* const> items, int16_t value) {
    for (size_t i = 0; i < items.size(); ++i)
        if (LeadingNumber(items[i]) == value) return static_cast<int>(i);
    return -1;
}

int ItemOfText(std::span<const char* const> items, std::string_view text) {
    for (size_t i = 0; i < items.size(); ++i)
        if (text == items[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace qz
