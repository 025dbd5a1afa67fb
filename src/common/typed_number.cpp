/*
 * AsciiTypedText decodes the text one UTF-8 code point at a time, replaces the mapped full-width
 * and input-method characters with ASCII, and trims blanks. ParseTypedNumber checks the shape of
 * that ASCII text by hand and only then converts it with from_chars. ParseTypedScale splits at the
 * first slash and parses each side with ParseTypedNumber.
 */
#include "common/typed_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace qz {

namespace {

// The ASCII character an input method's character stands for in a number,
// or 0 when it stands for itself.
char AsciiOfTyped(char32_t c) {
    // The full-width digits are consecutive, so '５' gives '0' + 5.
    if (c >= U'０' && c <= U'９') return static_cast<char>('0' + (c - U'０'));
    switch (c) {
    case U'．':
    case U'。':
    case U'｡':
        return '.';
    case U'－':
    case U'ー':
    case U'ｰ':
    case U'−':
    case U'‐':
    case U'―':
        return '-';
    case U'＋': return '+';
    case U'／': return '/';
    case U'，': return ',';
    case U'Ｅ': return 'E';
    case U'ｅ': return 'e';
    case U'　': return ' ';
    default: return 0;
    }
}

// The code point of the UTF-8 sequence at `text[i]`, and its length; a
// malformed byte stands for itself.
char32_t NextCodePoint(std::string_view text, size_t i, size_t& length) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The length follows the lead byte: below 0x80 one byte, 0xC0 and up two, 0xE0 and up three,
    // 0xF0 and up four. A lone continuation byte, or a sequence running past the end, counts as
    // one.
    length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (i + length > text.size()) length = 1;
    if (length == 1) return lead;
    // The mask keeps the lead byte's payload bits. For example, "５" is EF BC 95: 0xF<<12 | 0x3C<<6
    // | 0x15 = U+FF15.
    char32_t c = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return c;
}

bool IsTypedBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string AsciiTypedText(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    for (size_t i = 0; i < typed.size();) {
        size_t length = 1;
        const char32_t c = NextCodePoint(typed, i, length);
        // Only multi-byte characters are mapped; ASCII and malformed bytes are copied as they are.
        if (const char ascii = length > 1 ? AsciiOfTyped(c) : 0)
            out += ascii;
        else
            out.append(typed.substr(i, length));
        i += length;
    }
    // Trimming after the mapping also removes a full-width space, which has become ' ' by now.
    size_t first = 0, end = out.size();
    while (first < end && IsTypedBlank(out[first])) ++first;
    while (end > first && IsTypedBlank(out[end - 1])) --end;
    return out.substr(first, end - first);
}

std::optional<double> ParseTypedNumber(std::string_view typed) {
    const std::string text = AsciiTypedText(typed);
    // The shape is checked here: from_chars alone would take "inf", "nan"
    // and hexadecimal forms, and would stop quietly before a trailing unit.
    size_t i = 0;
    // After an optional sign come digits with at most one point. A second point stops the loop, so
    // "1.2.3" fails the end check below.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    int digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            ++digits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // "." and "-." hold no digit and stand for no number.
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t k = i + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
        const size_t exponentDigits = k;
        while (k < text.size() && text[k] >= '0' && text[k] <= '9') ++k;
        // An exponent needs digits, so "1E" and "1E+" are refused.
        if (k == exponentDigits) return std::nullopt;
        i = k;
    }
    // Anything after the number, such as the m in "2.5m", refuses the whole text.
    if (i != text.size()) return std::nullopt;
    double value = 0;
    // from_chars takes no leading "+".
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    // An out-of-range value such as "1E999" is refused, not clamped.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> ParseTypedScale(std::string_view typed) {
    const std::string text = AsciiTypedText(typed);
    // "1/250" gives 250, "2/250" is refused, and "250" gives 250. In "1/2/3" the right side "2/3"
    // is no number.
    const size_t slash = text.find('/');
    std::optional<double> denominator;
    if (slash == std::string::npos) {
        denominator = ParseTypedNumber(text);
    } else {
        const auto numerator = ParseTypedNumber(std::string_view(text).substr(0, slash));
        if (!numerator || *numerator != 1) return std::nullopt;
        denominator = ParseTypedNumber(std::string_view(text).substr(slash + 1));
    }
    // The negated comparison also refuses 0, so "1/0" and "0" stand for no scale.
    if (!denominator || !(*denominator > 0)) return std::nullopt;
    return denominator;
}

}  // namespace qz
