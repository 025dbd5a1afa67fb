#pragma once
// Texts as they leave the program in its files and listings (csv, json,
// xlsx): always valid UTF-8 and free of control characters, whatever bytes a
// file name or a damaged field file brought in. A file name of Shift-JIS
// bytes (an archive made on Windows, unpacked on Linux) is shown as the
// Japanese it spells; bytes that are neither become U+FFFD, visibly.
#include <string>
#include <string_view>

namespace qz {

// Valid UTF-8 as it is; otherwise, when the whole text is valid CP932, its
// characters; otherwise every byte that starts no valid UTF-8 sequence
// becomes U+FFFD.
std::string ValidUtf8(std::string_view bytes);

// Whether `bytes` is valid UTF-8 (no overlong forms, surrogates or code
// points above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// One cell of a table: ValidUtf8, then tab and line ends become spaces and
// every other control character U+FFFD.
std::string CellText(std::string_view bytes);

}  // namespace qz
