#include "fielddata/test_fields.h"

#include "common/number_format.h"
#include "common/text_escape.h"
#include "common/text_field_bound.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <algorithm>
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

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// 10^0 to 10^22: every one is a double exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

std::optional<double> NumberOfField(std::string_view s) {
    size_t i = 0;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t mantissa = i;
    // The digits as one integer while it stays exact (at most 19 significant
    // digits, leading zeros not counted), and the power of ten that scales it.
    // A whole digit beyond the kept ones still counts its place; a fraction
    // digit beyond them is dropped.
    uint64_t digitsValue = 0;
    int significant = 0;
    long scale = 0;
    const size_t firstDigit = i;
    for (; i < s.size() && IsAsciiDigit(s[i]); ++i) {
        if (significant < 19) {
            digitsValue = digitsValue * 10 + static_cast<uint64_t>(s[i] - '0');
            significant += digitsValue != 0;
        } else {
            ++scale;
        }
    }
    bool digits = i > firstDigit;
    if (i < s.size() && s[i] == '.') {
        const size_t firstFraction = ++i;
        for (; i < s.size() && IsAsciiDigit(s[i]); ++i) {
            if (significant >= 19) continue;
            digitsValue = digitsValue * 10 + static_cast<uint64_t>(s[i] - '0');
            significant += digitsValue != 0;
            --scale;
        }
        digits = digits || i > firstFraction;
    }
    if (!digits) return std::nullopt;
    const size_t exponent = i;
    long written = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        const bool exponentNegative = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        bool exponentDigits = false;
        while (i < s.size() && IsAsciiDigit(s[i])) {
            if (written < 100000) written = written * 10 + (s[i] - '0');
            ++i, exponentDigits = true;
        }
        if (!exponentDigits) return std::nullopt;
        if (exponentNegative) written = -written;
    }
    if (i != s.size()) return std::nullopt;

    // The common field: a few digits and a small power of ten. The integer and
    // the power are both exact, so one multiplication or division rounds
    // correctly, as a full conversion would.
    if (digitsValue == 0 && significant == 0) return negative ? -0.0 : 0.0;
    const long power = scale + written;
    if (significant <= 15 && power >= -22 && power <= 22) {
        const double value = power >= 0 ? static_cast<double>(digitsValue) * kExactPowersOfTen[power]
                                         : static_cast<double>(digitsValue) / kExactPowersOfTen[-power];
        return negative ? -value : value;
    }

    // from_chars takes no leading "+" and no "D" exponent: the text it reads
    // is the field with the sign dropped and the exponent letter made "e".
    std::string number;
    number.reserve(s.size() + 1);
    if (negative) number += '-';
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

std::string_view TestFieldReader::field(const FieldName& what) {
    if (failure_) return {};
    const std::string_view value = reader_.field();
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

std::string TestFieldReader::text(const FieldName& what) { return std::string(field(what)); }

std::string TestFieldReader::keptText(const FieldName& what, const char* cutName) {
    const std::string_view value = field(what);
    if (value.size() <= kMaxTextFieldBytes) return std::string(value);
    std::string kept(value.substr(0, kMaxTextFieldBytes + 1));
    BoundTextField(kept);
    if (std::find(cutNames_.begin(), cutNames_.end(), cutName) == cutNames_.end()) cutNames_.push_back(cutName);
    return kept;
}

std::vector<FileWarning> TestFieldReader::CutTextWarnings(const std::string& file) const {
    std::vector<FileWarning> warnings;
    for (const std::string& name : cutNames_) warnings.push_back({file, CutFieldWarning(name)});
    return warnings;
}

float TestFieldReader::single(const FieldName& what) {
    const std::string_view t = field(what);
    if (failure_ || t.empty()) return 0;
    const std::optional<double> v = NumberOfField(t);
    if (!v) {
        fail(what.str() + " is not a number: " + QuotedExcerpt(std::string(t)));
        return 0;
    }
    if (std::fabs(*v) > FLT_MAX) {
        fail(what.str() + " is out of range: " + std::string(t));
        return 0;
    }
    return static_cast<float>(*v);
}

int16_t TestFieldReader::int16(const FieldName& what) {
    const std::string_view t = field(what);
    if (failure_ || t.empty()) return 0;
    const std::optional<double> v = NumberOfField(t);
    if (!v) {
        fail(what.str() + " is not a number: " + QuotedExcerpt(std::string(t)));
        return 0;
    }
    if (std::fabs(*v) > 32767.5 || std::round(*v) > std::numeric_limits<int16_t>::max() ||
        std::round(*v) < std::numeric_limits<int16_t>::min()) {
        fail(what.str() + " is out of range: " + std::string(t));
        return 0;
    }
    return RoundToInt16(*v);
}

void TestFieldReader::skip(int fields, const FieldName& what) {
    for (int i = 0; i < fields && !failure_; ++i) text(what);
}

std::variant<std::string, ReadError> ReadTestFileText(const std::filesystem::path& path) {
    return ReadTextFile(path, kMaxTestFileBytes);
}

}  // namespace qz
