#pragma once
// The longest text a field of a file may bring in. No box of the windows
// holds more than a few hundred characters and no chart cell shows more, but
// a damaged or hostile file may hold megabytes in one field, which every
// measurement of the chart would pay for. Longer texts are cut, and said so.
#include <cstddef>
#include <string>

namespace qz {

inline constexpr std::size_t kMaxTextFieldBytes = 4096;

// Cuts `text` (UTF-8) to at most kMaxTextFieldBytes, at a character
// boundary. Returns whether it was cut.
bool BoundTextField(std::string& text);

// The warning for a cut field, naming it: "the boring number is longer than
// 4096 bytes; it is cut there".
std::string CutFieldWarning(const std::string& field);

}  // namespace qz
