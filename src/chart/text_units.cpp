/*
 * Converts between UTF-8 text and code points. Utf8Substring and Utf8Length decode the whole text
 * first, so they count characters, not bytes.
 */
#include "chart/text_units.h"

namespace qz {

std::vector<char32_t> Utf8Characters(const std::string& text) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        // The lead byte gives the number of continuation bytes: 110xxxxx one, 1110xxxx two,
        // 11110xxx three. A stray continuation byte or any higher lead gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        char32_t c = b;
        bool valid = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
        if (valid && extra > 0) {
            // The mask keeps the lead byte's payload bits: C3 A9 gives 0x03, then (0x03 << 6) |
            // 0x29 = 0xE9.
            c = b & (0x3F >> extra);
            for (int k = 1; k <= extra; ++k) {
                unsigned char t = static_cast<unsigned char>(text[i + k]);
                if ((t & 0xC0) != 0x80) {
                    valid = false;
                    break;
                }
                c = (c << 6) | (t & 0x3F);
            }
        }
        // A truncated or broken sequence yields its lead byte alone, and the bytes after it are
        // read again as new characters.
        if (!valid) {
            out.push_back(b);
            ++i;
            continue;
        }
        out.push_back(c);
        i += 1 + extra;
    }
    return out;
}

std::string Utf8FromCharacter(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// A first past the end gives an empty text; for "月日ab", first 1 and count 2 give "日a".
std::string Utf8Substring(const std::string& text, size_t first, size_t count) {
    std::vector<char32_t> chars = Utf8Characters(text);
    std::string out;
    for (size_t i = first; i < chars.size() && (count == std::string::npos || i < first + count); ++i)
        out += Utf8FromCharacter(chars[i]);
    return out;
}

size_t Utf8Length(const std::string& text) { return Utf8Characters(text).size(); }

// The second range is the Unicode half-width katakana block.
bool IsSingleByteCharacter(char32_t c) { return c <= 0x7F || (c >= 0xFF61 && c <= 0xFF9F); }

}  // namespace qz
