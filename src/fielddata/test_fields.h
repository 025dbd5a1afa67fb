#pragma once
// Reads the fields of a test-data file strictly: numbers must be numbers
// (an empty field counts as 0), and reading past the end is an error. The
// first failure is kept; later reads return 0 or "" and change nothing.
#include "common/file_warning.h"
#include "common/text_file.h"
#include "common/text_record.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qz {

// The name of a field in a failure reason, put together only when a reason
// needs it, so that the loops over thousands of data fields build no text per
// field. ("PumpTime(", 3, ")") names "PumpTime(3)".
class FieldName {
public:
    FieldName(const char* text) : head_(text) {}
    FieldName(const std::string& text) : head_(text) {}   // the text must outlive the call
    FieldName(const char* head, long first, const char* tail = "") : head_(head), first_(first), tail_(tail), numbers_(1) {}
    FieldName(const char* head, long first, const char* middle, long second, const char* tail)
        : head_(head), first_(first), middle_(middle), second_(second), tail_(tail), numbers_(2) {}

    std::string str() const;

private:
    std::string_view head_;
    long first_ = 0;
    std::string_view middle_;
    long second_ = 0;
    std::string_view tail_;
    int numbers_ = 0;
};

// A whole field that is a decimal number (sign, digits with an optional
// point, an optional exponent written E or D) to its value, correctly
// rounded; nothing when the field is not such a number. Blanks around it must
// already be gone. A value beyond the double range comes back infinite.
std::optional<double> NumberOfField(std::string_view field);

// The largest test-data file read at all; a bigger one is unreadable.
inline constexpr std::uintmax_t kMaxTestFileBytes = 4u * 1024 * 1024;

class TestFieldReader {
public:
    explicit TestFieldReader(std::string text) : reader_(std::move(text)) {}

    // `what` names the field in the failure reason, e.g. "PumpTime(3)".
    std::string text(const FieldName& what);
    // A text the record keeps, so that a window or a chart may show it: cut
    // to kMaxTextFieldBytes at a character boundary, the field named once
    // (by `what`, "a run label") among the cut ones.
    std::string keptText(const FieldName& what, const char* cutName);
    // One warning per field name cut so far, for the file `file`.
    std::vector<FileWarning> CutTextWarnings(const std::string& file) const;
    float single(const FieldName& what);
    int16_t int16(const FieldName& what);
    void skip(int fields, const FieldName& what);

    bool atEnd() { return reader_.atEnd(); }
    bool failed() const { return failure_.has_value(); }
    const std::string& failure() const { return *failure_; }
    void fail(const std::string& reason) {
        if (!failure_) failure_ = reason;
    }

private:
    // The next field as a view into the file's text, "" after a failure.
    std::string_view field(const FieldName& what);

    TextRecordReader reader_;
    std::optional<std::string> failure_;
    std::vector<std::string> cutNames_;
};

// The text of a test-data file, refusing files above kMaxTestFileBytes.
std::variant<std::string, ReadError> ReadTestFileText(const std::filesystem::path& path);

}  // namespace qz
