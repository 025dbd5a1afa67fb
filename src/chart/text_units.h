#pragma once
// Characters of chart texts: several rules count characters, take the first
// few, or ask whether a name begins with a single-byte character of the
// system code page.
#include <string>
#include <vector>

namespace qz {

// The characters of a UTF-8 text (bytes that are not valid UTF-8 count one each).
std::vector<char32_t> Utf8Characters(const std::string& text);
// Characters `first` (0-based) to `first + count - 1` of a UTF-8 text.
std::string Utf8Substring(const std::string& text, size_t first, size_t count = std::string::npos);
size_t Utf8Length(const std::string& text);
std::string Utf8FromCharacter(char32_t c);

// True for the codes 0 to 126 of the system code page (plain ASCII) and for
// half-width kana; false for every double-byte character.
bool IsSingleByteCharacter(char32_t c);
// True only for codes 0 to 126: a half-width kana is single-byte in the code
// page but lies above 126.
inline bool IsAsciiCharacter(char32_t c) { return c <= 126; }

}  // namespace qz
