/*
 * Checks UTF-8 strictly with one sequence-length routine, used both to validate a whole text and
 * to replace stray bytes. ValidUtf8 keeps a CP932 decoding only when it holds no replacement
 * character, and CellText filters control characters from the result.
 */
#include "common/output_text.h"

#include "common/cp932.h"

namespace qz {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Length of the valid UTF-8 sequence at `i`, 0 when none starts there.
size_t SequenceLength(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    size_t length;
    // Only the second byte's range depends on the lead byte; later bytes need just the 10xxxxxx
    // form.
    unsigned char low = 0x80, high = 0xBF;   // the allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) length = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0) low = 0xA0;        // no overlong forms
        else if (c == 0xED) high = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) low = 0x90;
        else if (c == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        // Leads 0x80–0xC1 and 0xF5–0xFF start no sequence.
        return 0;
    }
    // A sequence cut off by the end of the text counts as invalid.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return length;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = SequenceLength(bytes, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string ValidUtf8(std::string_view bytes) {
    if (IsValidUtf8(bytes)) return std::string(bytes);
    std::string decoded = Cp932ToUtf8(bytes);
    // A U+FFFD anywhere in the CP932 result rejects it, and the bytes are repaired one invalid
    // byte at a time instead.
    if (decoded.find(kReplacementCharacter) == std::string::npos) return decoded;
    std::string out;
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = SequenceLength(bytes, i);
        if (length == 0) {
            out += kReplacementCharacter;
            ++i;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::string CellText(std::string_view bytes) {
    const std::string valid = ValidUtf8(bytes);
    std::string out;
    out.reserve(valid.size());
    for (size_t i = 0; i < valid.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(valid[i]);
        // The input is valid UTF-8, so bytes below 0x80 are whole characters, and continuation
        // bytes never match these tests.
        if (c == '\t' || c == '\r' || c == '\n') out += ' ';
        else if (c < 0x20 || c == 0x7F) out += kReplacementCharacter;
        // The C1 controls U+0080 to U+009F.
        else if (c == 0xC2 && i + 1 < valid.size() && static_cast<unsigned char>(valid[i + 1]) <= 0x9F) {
            out += kReplacementCharacter;
            ++i;
        } else out += static_cast<char>(c);
    }
    return out;
}

}  // namespace qz
