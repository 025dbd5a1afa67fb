/*
 * TextRecordReader walks its own copy of the text with a single position: field() skips blanks and
 * line ends, takes a quoted or bare value, and steps over one following comma or line end. number,
 * single and int16 all read through text(). The truncated and overrun flags are set but never
 * cleared, so a caller can check them once after all reads. TextRecordWriter appends to one
 * string, and separate() puts a comma before every field except the first of a line.
 */
#include "common/text_record.h"

#include "common/number_format.h"

#include <cmath>

namespace qz {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
}  // namespace

void TextRecordReader::skipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
}

// Works on a copy of the position, so nothing is consumed. The byte \x1a is passed over along with
// blanks and line ends.
bool TextRecordReader::atEnd() {
    size_t p = pos_;
    while (p < text_.size() && (IsBlank(text_[p]) || IsLineEnd(text_[p]) || text_[p] == '\x1a')) ++p;
    return p >= text_.size();
}

std::string_view TextRecordReader::field() {
    // A field starts after any line ends left by the previous record.
    while (pos_ < text_.size() && (IsBlank(text_[pos_]) || IsLineEnd(text_[pos_]))) ++pos_;
    // Nothing is left, so the field is empty and overrun is set.
    if (pos_ >= text_.size()) {
        overrun_ = true;
        return {};
    }
    const std::string_view all(text_);
    std::string_view value;
    if (text_[pos_] == '"') {
        size_t close = text_.find('"', pos_ + 1);
        // With an unterminated quote, the rest of the text is the value and truncated is set.
        if (close == std::string::npos) {
            truncated_ = true;
            value = all.substr(pos_ + 1);
            pos_ = text_.size();
            return value;
        }
        // A quote always ends the field. For example, "ab"x, gives ab, and the x is dropped by the
        // loop below.
        value = all.substr(pos_ + 1, close - pos_ - 1);
        pos_ = close + 1;
        // Anything up to the separator after the closing quote is dropped.
        while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
    } else {
        size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
        // Leading blanks were skipped above, and trailing blanks are trimmed here.
        value = all.substr(start, pos_ - start);
        while (!value.empty() && IsBlank(value.back())) value.remove_suffix(1);
    }
    // Only one separator is consumed, so "1,,2" gives "1", "", "2". Empty lines give no fields
    // because line ends are skipped at the start.
    if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
    } else if (pos_ < text_.size() && text_[pos_] == '\r') {
        ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    } else if (pos_ < text_.size() && text_[pos_] == '\n') {
        ++pos_;
    }
    return value;
}

double TextRecordReader::number() { return LeadingNumber(text()); }

int16_t TextRecordReader::int16() { return RoundToInt16(number()); }

void TextRecordWriter::separate() {
    if (lineStarted_) out_ += ',';
    lineStarted_ = true;
}

TextRecordWriter& TextRecordWriter::text(std::string_view value) {
    separate();
    out_ += '"';
    for (char c : value) {
        // The reader has no escape, so a raw quote here would end the field early.
        if (c == '"')
            out_ += "\xEF\xBC\x82";  // ＂
        else
            out_ += c;
    }
    out_ += '"';
    return *this;
}

TextRecordWriter& TextRecordWriter::single(float value) {
    separate();
    out_ += FormatSingle(value);
    return *this;
}

TextRecordWriter& TextRecordWriter::int16(int16_t value) {
    separate();
    out_ += std::to_string(value);
    return *this;
}

// Resets the line so that the next field gets no leading comma.
TextRecordWriter& TextRecordWriter::endLine() {
    out_ += "\r\n";
    lineStarted_ = false;
    return *this;
}

}  // namespace qz
