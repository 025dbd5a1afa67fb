#include "common/cp932.h"

#include "common/cp932_tables.h"

#include <cstdint>
#include <cstring>

namespace qz {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// The first byte from `from` on with its high bit set; the text's size when
// there is none. Eight bytes are tested at a time: field files are nearly all
// ASCII, which CP932 and UTF-8 share, and ASCII is copied as it is.
size_t FirstHighByte(std::string_view text, size_t from) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    size_t i = from;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        if (word & kHighBits) break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    return i;
}

void AppendUtf8(std::string& out, char16_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        const char bytes[2] = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        out.append(bytes, 2);
    } else {
        const char bytes[3] = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                               static_cast<char>(0x80 | (c & 0x3F))};
        out.append(bytes, 3);
    }
}

// The character of the two bytes at `at`; 0 when they are no character.
char16_t DoubleByteCharacter(std::string_view text, size_t at) {
    const int lead = cp932::LeadIndex(static_cast<unsigned char>(text[at]));
    if (lead < 0 || at + 1 >= text.size()) return 0;
    const int trail = static_cast<unsigned char>(text[at + 1]);
    if (trail < cp932::kTrailFirst || trail > cp932::kTrailLast) return 0;
    return cp932::kDoubleByte[lead * cp932::kTrailCount + (trail - cp932::kTrailFirst)];
}

// Decodes the UTF-8 character at `at`: its code point and length, or false
// for a sequence that is cut off, overlong, a surrogate or beyond U+10FFFF.
bool DecodeUtf8(std::string_view text, size_t at, char32_t& c, size_t& length) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    length = Utf8SequenceLength(lead);
    if (length == 1) {
        c = lead;
        return lead < 0x80;
    }
    if (at + length > text.size()) return false;
    c = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const unsigned char b = static_cast<unsigned char>(text[at + k]);
        if ((b & 0xC0) != 0x80) return false;
        c = (c << 6) | (b & 0x3F);
    }
    static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    return c >= kSmallest[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// The CP932 code of a character, 0x00XX for a single byte; 0 when it has none.
unsigned CodeOf(char32_t c) {
    if (c > 0xFFFF) return 0;
    const unsigned block = cp932::kEncodePage[c >> 8];
    return cp932::kEncodeBlocks[block * 256 + (c & 0xFF)];
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
    std::string out;
    out.reserve(cp932.size() + cp932.size() / 4);
    size_t i = 0;
    while (i < cp932.size()) {
        const size_t start = i;
        i = FirstHighByte(cp932, i);
        out.append(cp932.substr(start, i - start));
        while (i < cp932.size() && static_cast<unsigned char>(cp932[i]) >= 0x80) {
            if (const char16_t c = DoubleByteCharacter(cp932, i)) {
                AppendUtf8(out, c);
                i += 2;
            } else if (const char16_t single = cp932::kSingleByte[static_cast<unsigned char>(cp932[i])]) {
                AppendUtf8(out, single);
                ++i;
            } else {
                // A lead byte with a bad trail byte: only the lead is dropped, so the next character survives.
                out += kReplacement;
                ++i;
            }
        }
    }
    return out;
}

bool AppendUtf8AsCp932(std::string& out, std::string_view utf8, std::string* badCharacter) {
    const size_t start = out.size();
    size_t i = 0;
    while (i < utf8.size()) {
        const size_t ascii = i;
        i = FirstHighByte(utf8, i);
        out.append(utf8.substr(ascii, i - ascii));
        if (i == utf8.size()) break;
        char32_t c = 0;
        size_t length = 1;
        const unsigned code = DecodeUtf8(utf8, i, c, length) ? CodeOf(c) : 0;
        if (code == 0) {
            if (badCharacter) *badCharacter = std::string(utf8.substr(i, length));
            out.resize(start);
            return false;
        }
        if (code > 0xFF) out += static_cast<char>(code >> 8);
        out += static_cast<char>(code & 0xFF);
        i += length;
    }
    return true;
}

std::optional<std::string> Utf8ToCp932(std::string_view utf8, std::string* badCharacter) {
    std::string out;
    out.reserve(utf8.size());
    if (!AppendUtf8AsCp932(out, utf8, badCharacter)) return std::nullopt;
    return out;
}

}  // namespace qz
