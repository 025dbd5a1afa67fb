#pragma once
// Reads the fields of a test-data file strictly: numbers must be numbers
// (an empty field counts as 0), and reading past the end is an error. The
// first failure is kept; later reads return 0 or "" and change nothing.
#include "common/text_file.h"
#include "common/text_record.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace qz {

// The largest test-data file read at all; a bigger one is unreadable.
inline constexpr std::uintmax_t kMaxTestFileBytes = 4u * 1024 * 1024;

class TestFieldReader {
public:
    explicit TestFieldReader(std::string text) : reader_(std::move(text)) {}

    // `what` names the field in the failure reason, e.g. "PumpTime(3)".
    std::string text(const std::string& what);
    float single(const std::string& what);
    int16_t int16(const std::string& what);
    void skip(int fields, const std::string& what);

    bool atEnd() { return reader_.atEnd(); }
    bool failed() const { return failure_.has_value(); }
    const std::string& failure() const { return *failure_; }
    void fail(const std::string& reason) {
        if (!failure_) failure_ = reason;
    }

private:
    TextRecordReader reader_;
    std::optional<std::string> failure_;
};

// The text of a test-data file, refusing files above kMaxTestFileBytes.
std::variant<std::string, ReadError> ReadTestFileText(const std::filesystem::path& path);

}  // namespace qz
