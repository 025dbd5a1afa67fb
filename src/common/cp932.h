#pragma once
// Shift-JIS (Windows code page 932) at the file edge; UTF-8 everywhere inside.
#include <optional>
#include <string>
#include <string_view>

namespace qz {

// Bytes that are not valid CP932 become U+FFFD; reading never fails.
std::string Cp932ToUtf8(std::string_view cp932);

// Characters that CP932 cannot hold are reported, never dropped: the result is
// empty and `badCharacter` (when given) receives the first such character.
std::optional<std::string> Utf8ToCp932(std::string_view utf8, std::string* badCharacter = nullptr);
// The same, appended to `out`, so that a file made of several texts is
// converted into one buffer; false (and `out` cut back) when a character
// cannot be held.
bool AppendUtf8AsCp932(std::string& out, std::string_view utf8, std::string* badCharacter = nullptr);

}  // namespace qz
