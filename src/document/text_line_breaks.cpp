/*
 * Converts line breaks between the in-memory "\n" form and the files' CR LF in one scan, writing
 * the chosen break for each CR LF, lone LF or lone CR.
 */
#include "document/text_line_breaks.h"

namespace qz {
namespace {

std::string ReplaceLineBreaks(std::string_view text, std::string_view lineBreak) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            // CR LF counts as one break, while LF CR counts as two.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += lineBreak;
        } else if (text[i] == '\n') {
            out += lineBreak;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::string ToFileLineBreaks(std::string_view text) { return ReplaceLineBreaks(text, "\r\n"); }
std::string FromFileLineBreaks(std::string_view text) { return ReplaceLineBreaks(text, "\n"); }

}  // namespace qz
