#pragma once
// Comma-separated text records: texts in double quotes (which may hold commas
// and line breaks), numbers unquoted. Readers take fields in sequence and do
// not care where lines end.
#include <cstdint>
#include <string>
#include <string_view>

namespace qz {

class TextRecordReader {
public:
    explicit TextRecordReader(std::string text) : text_(std::move(text)) {}

    // True when no further field can be read (only blanks and line ends remain).
    bool atEnd();
    // The next field as text: a quoted field runs to the next double quote,
    // line breaks included; any other field to the next comma or line end,
    // with the surrounding blanks dropped.
    std::string text() { return std::string(field()); }
    // The same field as a view into the text, valid as long as the reader.
    std::string_view field();
    double number();           // the leading numeric part of the next field, 0 when there is none
    float single() { return static_cast<float>(number()); }
    int16_t int16();           // rounded to the nearest integer and held to the int16 range
    // True when a field was cut off by the end of the file (an unterminated quote).
    bool truncated() const { return truncated_; }
    // True after a read past the last field.
    bool overrun() const { return overrun_; }

private:
    void skipBlanks();
    std::string text_;
    size_t pos_ = 0;
    bool truncated_ = false;
    bool overrun_ = false;
};

// Builds records: fields are separated by commas, each line ends with CR LF.
class TextRecordWriter {
public:
    // A double quote inside a text cannot be written (the format has no
    // escape): it is stored as the full-width quote ＂ so the file stays readable.
    TextRecordWriter& text(std::string_view value);
    TextRecordWriter& single(float value);
    TextRecordWriter& int16(int16_t value);
    TextRecordWriter& endLine();
    const std::string& str() const { return out_; }

private:
    void separate();
    std::string out_;
    bool lineStarted_ = false;
};

}  // namespace qz
