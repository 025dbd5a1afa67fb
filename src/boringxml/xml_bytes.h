#pragma once
// The bytes of a boring exchange file as UTF-8 text. Delivered files declare
// Shift_JIS but often hold UTF-8, so the declaration is not trusted: bytes that
// are valid UTF-8 are taken as UTF-8, anything else as CP932.
#include "common/output_text.h"   // IsValidUtf8

#include <string>
#include <string_view>

namespace qz {

// The text in UTF-8, without a byte-order mark.
std::string XmlBytesAsUtf8(std::string_view bytes);

}  // namespace qz
