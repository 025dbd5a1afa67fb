#include "fielddata/test_fields.h"

#include "common/number_format.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace qz {

namespace {

// A whole field that is a decimal number: sign, digits with an optional point,
// an optional exponent (E or D, as older writers put it). Blanks around it are
// already gone.
bool IsNumberText(const std::string& s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, digits = true;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, digits = true;
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        bool exponentDigits = false;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, exponentDigits = true;
        if (!exponentDigits) return false;
    }
    return i == s.size();
}

// The magnitude of a number text, to tell an overflow from a real zero
// (LeadingNumber gives 0 for both).
double Magnitude(std::string s) {
    for (char& c : s)
        if (c == 'D' || c == 'd') c = 'E';
    return std::fabs(std::strtod(s.c_str(), nullptr));
}

}  // namespace

std::string TestFieldReader::text(const std::string& what) {
    if (failure_) return {};
    std::string value = reader_.text();
    if (reader_.overrun()) {
        fail("the file ends before " + what);
        return {};
    }
    if (reader_.truncated()) {
        fail("the quoted text " + what + " is not closed");
        return {};
    }
    return value;
}

float TestFieldReader::single(const std::string& what) {
    std::string t = text(what);
    if (failure_ || t.empty()) return 0;
    if (!IsNumberText(t)) {
        fail(what + " is not a number: \"" + t + "\"");
        return 0;
    }
    if (Magnitude(t) > FLT_MAX) {
        fail(what + " is out of range: " + t);
        return 0;
    }
    return static_cast<float>(LeadingNumber(t));
}

int16_t TestFieldReader::int16(const std::string& what) {
    std::string t = text(what);
    if (failure_ || t.empty()) return 0;
    if (!IsNumberText(t)) {
        fail(what + " is not a number: \"" + t + "\"");
        return 0;
    }
    double v = LeadingNumber(t);
    if (Magnitude(t) > 32767.5 || std::round(v) > std::numeric_limits<int16_t>::max() ||
        std::round(v) < std::numeric_limits<int16_t>::min()) {
        fail(what + " is out of range: " + t);
        return 0;
    }
    return RoundToInt16(v);
}

void TestFieldReader::skip(int fields, const std::string& what) {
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
