#include "common/text_field_bound.h"

namespace qz {

bool BoundTextField(std::string& text) {
    if (text.size() <= kMaxTextFieldBytes) return false;
    std::size_t end = kMaxTextFieldBytes;
    // Back over continuation bytes to the first byte of the character cut through.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return true;
}

std::string CutFieldWarning(const std::string& field) {
    return field + " is longer than " + std::to_string(kMaxTextFieldBytes) + " bytes; it is cut there";
}

}  // namespace qz
