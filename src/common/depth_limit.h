#pragma once
// Depths and levels in metres that any file may hold. Nothing drilled comes
// near 100 000 m; a value beyond it is a damaged file, and the drawings,
// which step through depths metre by metre, must never meet it.
#include "common/number_format.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace qz {

inline constexpr float kDepthLimitMetres = 100000;

inline bool IsDrawableDepth(double metres) { return std::isfinite(metres) && std::fabs(metres) <= kDepthLimitMetres; }

// The read error for a depth or level beyond the limit; `what` names the field and row.
inline std::optional<std::string> DepthProblem(float metres, const std::string& what) {
    if (IsDrawableDepth(metres)) return std::nullopt;
    if (!std::isfinite(metres)) return what + " is not a finite number";
    return what + " " + FormatSingle(metres) + " m is beyond ±100000 m";
}

// The leading number of a text as LeadingNumber reads it, except that a
// number too large for a double ("1E+999", "2D400") gives infinity instead of
// 0, so that the depth checks refuse it rather than taking it as 0.
inline double LeadingNumberOrInfinity(std::string_view text) {
    double v = LeadingNumber(text);
    if (v != 0) return v;
    std::string s(text);
    for (char& c : s)
        if (c == 'D' || c == 'd') c = 'E';
    double raw = std::strtod(s.c_str(), nullptr);
    return std::isinf(raw) ? raw : v;
}

}  // namespace qz
