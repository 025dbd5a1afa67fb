#pragma once
// Texts hold their line breaks as "\n"; the document files store CR LF.
#include <string>
#include <string_view>

namespace qz {

// Any line break (CR LF, LF or CR) as CR LF.
std::string ToFileLineBreaks(std::string_view text);
// Any line break (CR LF, LF or CR) as "\n".
std::string FromFileLineBreaks(std::string_view text);

}  // namespace qz
