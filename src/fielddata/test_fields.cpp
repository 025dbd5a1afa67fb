#include "fielddata/test_fields.h"

#include "common/number_format.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace qz {

std::string FieldName::str() const {
    std::string name(head_);
    if (numbers_ >= 1) name += std::to_string(first_);
    if (numbers_ >= 2) name += std::string(middle_) + std::to_string(second_);
    return name + std::string(tail_);
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> NumberOfField(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t mantissa = i;
    bool digits = false;
    while (i < s.size() && IsDigit(s[i])) ++i, digits = true;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, digits = true;
    }
    if (!digits) return std::nullopt;
    const size_t exponent = i;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        bool exponentDigits = false;
        while (i < s.size() && IsDigit(s[i])) ++i, exponentDigits = true;
        if (!exponentDigits) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;

    // from_chars takes no leading "+" and no "D" exponent: the text it reads
    // is the field with the sign dropped and the exponent letter made "e".
    std::string number;
    if (s[0] == '-') number += '-';
    number.append(s.substr(mantissa, exponent - mantissa));
    if (exponent < s.size()) {
        number += 'e';
        number.append(s.substr(exponent + 1));
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Beyond the double range (either way) strtod gives what the program
    // always gave: infinity, or zero or the nearest tiny value.
    if (error != std::errc() || end != number.data() + number.size()) value = std::strtod(number.c_str(), nullptr);
    return value;
}

std::string TestFieldReader::text(const FieldName& what) {
    if (failure_) return {};
    std::string value = reader_.text();
    if (reader_.overrun()) {
        fail("the file ends before " + what.str());
        return {};
    }
    if (reader_.truncated()) {
        fail("the quoted text " + what.str() + " is not closed");
        return {};
    }
    return value;
}

float TestFieldReader::single(const FieldName& what) {
    std::string t = text(what);
    if (failure_ || t.empty()) return 0;
    const std::optional<double> v = NumberOfField(t);
    if (!v) {
        fail(what.str() + " is not a number: \"" + t + "\"");
        return 0;
    }
    if (std::fabs(*v) > FLT_MAX) {
        fail(what.str() + " is out of range: " + t);
        return 0;
    }
    return static_cast<float>(*v);
}

int16_t TestFieldReader::int16(const FieldName& what) {
    std::string t = text(what);
    if (failure_ || t.empty()) return 0;
    const std::optional<double> v = NumberOfField(t);
    if (!v) {
        fail(what.str() + " is not a number: \"" + t + "\"");
        return 0;
    }
    if (std::fabs(*v) > 32767.5 || std::round(*v) > std::numeric_limits<int16_t>::max() ||
        std::round(*v) < std::numeric_limits<int16_t>::min()) {
        fail(what.str() + " is out of range: " + t);
        return 0;
    }
    return RoundToInt16(*v);
}

void TestFieldReader::skip(int fields, const FieldName& what) {
    for (int i = 0; i < fields && !failure_; ++i) text(what);
}

std::variant<std::string, ReadError> ReadTestFileText(const std::filesystem::path& path) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxTestFileBytes)
        return ReadError{path.string(), "the file is larger than " + std::to_string(kMaxTestFileBytes) + " bytes"};
    return ReadTextFile(path);
}

}  // namespace qz
