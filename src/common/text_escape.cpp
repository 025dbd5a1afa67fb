/*
 * Escapes text for JSON strings, CSV fields and messages. JSON and CSV first repair the text to
 * valid UTF-8, and CSV text cells get a leading apostrophe before anything a spreadsheet would
 * take as a formula. QuotedExcerpt shows a limited number of characters, with bytes that are not
 * whole UTF-8 written as hexadecimal escapes.
 */
#include "common/text_escape.h"

#include "common/output_text.h"

#include <cstdio>
#include <cstdlib>

namespace qz {

std::string JsonString(const std::string& given) {
    const std::string text = ValidUtf8(given);
    std::string out = "\"";
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                out += "\xEF\xBF\xBD";
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

std::string CsvField(const std::string& given) {
    const std::string text = CellText(given);
    // A cell with a comma or quote is wrapped in quotes, with each inner quote doubled: a"b
    // becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

namespace {

// Digits with a sign, a point and an exponent; "-inf" or "+nan" would be
// formulas to a spreadsheet.
bool IsPlainNumber(const std::string& text) {
    // strtod must consume the whole text, so "1-2" or "--1" fail although every character is
    // allowed.
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

}  // namespace

std::string CsvTextField(const std::string& text) {
    // A text starting with =, +, -, @, tab or carriage return gets a leading apostrophe unless it
    // is a plain number such as -1.5: "=SUM(A1)" is written as '=SUM(A1).
    const bool formulaLike = !text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos;
    if (formulaLike && !IsPlainNumber(text)) return CsvField("'" + text);
    return CsvField(text);
}

namespace {

// Length of the valid UTF-8 sequence starting at `i`, 0 when there is none.
size_t Utf8Length(const std::string& text, size_t i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The length comes from the lead byte's top bits (110, 1110, 11110), and each following byte
    // must be 10xxxxxx.
    size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    return length;
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

}  // namespace

std::string QuotedExcerpt(const std::string& text, size_t maxCharacters) {
    std::string out = "\"";
    size_t shown = 0;
    // shown counts characters, not bytes; once maxCharacters are shown, "..." goes inside the
    // closing quote.
    for (size_t i = 0; i < text.size(); ++shown) {
        if (shown == maxCharacters) {
            out += "...";
            break;
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t length = Utf8Length(text, i);
        // A byte that starts no sequence, or an ASCII control, is written as \xHH and counts as
        // one character, so a tab shows as \x09.
        if (length == 0 || (length == 1 && IsControl(c))) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
            out += buffer;
            ++i;
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out + "\"";
}

bool HoldsControlCharacters(const std::string& text) {
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // Tab and line ends are allowed; any other C0 control or DEL counts.
        if (IsControl(c) && c != '\t' && c != '\r' && c != '\n') return true;
    }
    return false;
}

}  // namespace qz
