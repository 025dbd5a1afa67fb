#pragma once
// The CP932 conversions as glibc's iconv does them, the way Quzerin converted
// before it had tables of its own: kept for the speed figures that compare
// the two. Linux only, like the benchmark.
#include <optional>
#include <string>
#include <string_view>

namespace qz::bench {

std::string IconvCp932ToUtf8(std::string_view cp932);
std::optional<std::string> IconvUtf8ToCp932(std::string_view utf8);

}  // namespace qz::bench
