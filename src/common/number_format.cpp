/*
 * Reads leading numbers from text and formats numbers. For a picture, the value is turned into its
 * significant decimal digits with to_chars, and those digits are rounded half away from zero as a
 * string, so binary rounding never decides a shown digit. FormatNumber and FormatSingle differ
 * only in how many significant digits are taken first. AppendSingleFixed repeats those steps in a
 * fixed buffer, while the unpictured FormatSingle and FormatDouble rely on printf and shortest
 * to_chars.
 */
#include "common/number_format.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace qz {

// Only the accepted characters are copied into a new string for strtod, so trailing text,
// hexadecimal forms and words such as inf never reach it.
double LeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool digits = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        number += text[i++];
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            number += text[i++];
            digits = true;
        }
    }
    if (!digits) return 0;
    // A Fortran-style D exponent is rewritten as e; an exponent letter without digits is left off,
    // so "2E" reads as 2.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        bool expDigits = false;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
            exponent += text[j++];
            expDigits = true;
        }
        if (expDigits) number += exponent;
    }
    double v = std::strtod(number.c_str(), nullptr);
    if (!std::isfinite(v)) return 0;
    return v;
}

int16_t RoundToInt16(double value) {
    if (!std::isfinite(value)) return 0;
    // std::round takes halves away from zero (-2.5 gives -3) before the result is held to
    // -32768..32767.
    double r = std::round(value);
    if (r > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (r < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(r);
}

namespace {

// Counts read from a picture; '#' before the point is not counted, so "#0.0#" has one required
// integer digit.
struct Picture {
    int intRequired = 0;     // '0' before the point
    int fracRequired = 0;    // '0' after the point
    int fracOptional = 0;    // '#' after the point
    bool exponent = false;
    bool exponentPlus = false;
    int exponentDigits = 1;
};

Picture ParsePicture(std::string_view p) {
    Picture pic;
    // Everything after the first E is the exponent part; only its length after an optional sign
    // matters, so "E+00" pads to two digits.
    size_t e = p.find_first_of("Ee");
    std::string_view mantissa = p.substr(0, e);
    if (e != std::string_view::npos) {
        pic.exponent = true;
        std::string_view rest = p.substr(e + 1);
        if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
            pic.exponentPlus = rest[0] == '+';
            rest.remove_prefix(1);
        }
        pic.exponentDigits = std::max<int>(1, static_cast<int>(rest.size()));
    }
    size_t point = mantissa.find('.');
    for (size_t i = 0; i < mantissa.size() && i < point; ++i)
        if (mantissa[i] == '0') ++pic.intRequired;
    if (point != std::string_view::npos) {
        for (size_t i = point + 1; i < mantissa.size(); ++i) {
            if (mantissa[i] == '0') ++pic.fracRequired;
            else if (mantissa[i] == '#') ++pic.fracOptional;
        }
    }
    return pic;
}

// Decimal digits of |value| with `significant` significant digits: digits and
// the power of ten of the first digit.
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading zeros unless the value is zero
    int exponent = 0;    // value = 0.d1d2d3... * 10^exponent
};

Decimal ToDecimal(double value, int significant) {
    Decimal d;
    d.negative = std::signbit(value) && value != 0;
    // d.ddddde±xx, the digits printf gives, written without the cost of
    // printf: charts and drawings format tens of thousands of numbers.
    char buf[64];
    const auto written =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significant - 1);
    std::string s(buf, written.ptr);
    size_t epos = s.find('e');
    int exp10 = std::atoi(s.c_str() + epos + 1);
    for (size_t i = 0; i < epos; ++i)
        if (std::isdigit(static_cast<unsigned char>(s[i]))) d.digits += s[i];
    // d1.d2… × 10^e equals 0.d1d2… × 10^(e+1), so for 0.125 the exponent −1 becomes 0.
    d.exponent = exp10 + 1;
    if (value == 0) d.exponent = 1;
    return d;
}

// Rounds the decimal half away from zero so that `decimals` digits remain
// after the point; returns integer and fraction digit strings.
void RoundDecimal(const Decimal& d, int decimals, std::string& intPart, std::string& fracPart) {
    // Digits placed at positions: integer digits are those with index < exponent.
    std::string all;
    int pointIndex;  // number of digits before the point in `all`
    // Below 0.1, −exponent zeros and one integer zero go before the digits: "125" with exponent −1
    // becomes "00125", with the point after the first digit.
    if (d.exponent <= 0) {
        all = std::string(static_cast<size_t>(-d.exponent), '0') + d.digits;
        all = "0" + all;
        pointIndex = 1;
    } else {
        all = d.digits;
        if (static_cast<int>(all.size()) < d.exponent) all += std::string(d.exponent - all.size(), '0');
        pointIndex = d.exponent;
    }
    int keep = pointIndex + decimals;
    if (static_cast<int>(all.size()) < keep) all += std::string(keep - all.size(), '0');
    // Only the first dropped digit decides: 0.125 to two decimals sees '5' and becomes 0.13.
    bool roundUp = static_cast<int>(all.size()) > keep && all[keep] >= '5';
    all.resize(keep);
    if (roundUp) {
        // The carry runs left through nines; passing the first digit adds a leading 1, so 9.996 to
        // two decimals becomes 10.00.
        int i = keep - 1;
        while (i >= 0) {
            if (all[i] == '9') {
                all[i] = '0';
                --i;
            } else {
                ++all[i];
                break;
            }
        }
        if (i < 0) {
            all = "1" + all;
            ++pointIndex;
        }
    }
    intPart = all.substr(0, pointIndex);
    fracPart = all.substr(pointIndex);
    size_t nz = intPart.find_first_not_of('0');
    // An integer part of only zeros becomes empty; callers put back the "0".
    intPart = nz == std::string::npos ? "" : intPart.substr(nz);
}

std::string FormatWithPrecision(double value, std::string_view pictureText, int significant) {
    if (!std::isfinite(value)) value = 0;
    Picture pic = ParsePicture(pictureText);
    int decimals = pic.fracRequired + pic.fracOptional;
    Decimal d = ToDecimal(value, significant);
    std::string sign = d.negative ? "-" : "";
    std::string exponentText;
    if (pic.exponent) {
        // In exponent form the mantissa keeps as many integer digits as the picture requires, at
        // least one, and the exponent takes the rest.
        int intDigits = std::max(1, pic.intRequired);
        int exp10 = 0;
        if (!d.digits.empty() && d.digits.find_first_not_of('0') != std::string::npos) {
            // For 1234.5 with "0.00E+00", the exponent is 4, so exp10 is 3 and the mantissa reads
            // 1.2345 before rounding to 1.23.
            exp10 = d.exponent - intDigits;
            d.exponent = intDigits;
            // Rounding may carry into a new digit (9.999 -> 10.00): shift once more.
            std::string ip, fp;
            RoundDecimal(d, decimals, ip, fp);
            // With 9.999 and "0.00E0", the trial gives "10", so exp10 becomes 1, the mantissa
            // 0.9999 rounds to 1.00 and the result is "1.00E1".
            if (static_cast<int>(ip.size()) > intDigits) {
                ++exp10;
                d.exponent = intDigits - 1;
            }
        }
        std::string digits = std::to_string(std::abs(exp10));
        if (static_cast<int>(digits.size()) < pic.exponentDigits)
            digits = std::string(pic.exponentDigits - digits.size(), '0') + digits;
        exponentText = std::string("E") + (exp10 < 0 ? "-" : (pic.exponentPlus ? "+" : "")) + digits;
    }
    std::string intPart, fracPart;
    RoundDecimal(d, decimals, intPart, fracPart);
    while (static_cast<int>(fracPart.size()) > pic.fracRequired && !fracPart.empty() && fracPart.back() == '0')
        fracPart.pop_back();
    if (static_cast<int>(intPart.size()) < pic.intRequired)
        intPart = std::string(pic.intRequired - intPart.size(), '0') + intPart;
    std::string body = intPart;
    if (!fracPart.empty()) body += "." + fracPart;
    if (body.empty()) body.push_back('0');
    bool allZero = body.find_first_not_of("0.") == std::string::npos;
    // A value that rounds to zero loses its sign: −0.001 with "0.00" gives "0.00".
    if (allZero) sign.clear();
    return sign + body + exponentText;
}

}  // namespace

std::string FormatNumber(double value, std::string_view picture) {
    return FormatWithPrecision(value, picture, 15);
}

std::string FormatSingle(float value, std::string_view picture) {
    return FormatWithPrecision(static_cast<double>(value), picture, 7);
}

void AppendSingleFixed(std::string& out, float value, int decimals) {
    // The steps of FormatWithPrecision for this one picture, on characters
    // in place: 7 significant digits first, then halves away from zero at
    // the last decimal.
    double v = static_cast<double>(value);
    if (!std::isfinite(v)) v = 0;
    char scientific[32];
    const char* end = std::to_chars(scientific, scientific + sizeof scientific, std::fabs(v),
                                    std::chars_format::scientific, 6).ptr;
    // "d.dddddde±XX": seven digits, the point of the value after the first.
    const char digits[7] = {scientific[0], scientific[2], scientific[3], scientific[4],
                            scientific[5], scientific[6], scientific[7]};
    int exponent = 0;
    // The exponent starts at index 9, after seven digits, the point and 'e'; a '+' is stepped over
    // because from_chars accepts only '-'.
    std::from_chars(scientific + 9 + (scientific[9] == '+'), end, exponent);
    const int point = v == 0 ? 1 : exponent + 1;   // digits before the point

    // The digits placed: leading zeros for a value below 1, trailing zeros up
    // to the point for a large one, one more place for a carry.
    char all[80];
    // all[0] is a spare '0' that a carry through every digit turns into '1', so the carry loop
    // always stops inside the buffer.
    int n = 1;
    all[0] = '0';
    int pointIndex;
    // 0.05 (exponent −2, point −1) lays out the spare zero, the integer zero, one more zero and
    // "5000000", with the point after index 2.
    if (point <= 0) {
        all[n++] = '0';
        for (int i = 0; i < -point; ++i) all[n++] = '0';
        for (char d : digits) all[n++] = d;
        pointIndex = 2;
    } else {
        for (char d : digits) all[n++] = d;
        while (n < point + 1) all[n++] = '0';
        pointIndex = point + 1;
    }
    const int keep = pointIndex + decimals;
    while (n < keep + 1) all[n++] = '0';
    // The rounding is half away from zero on seven digits: 0.145f is stored just below 0.145 but
    // reads "1.450000", so two decimals give 0.15.
    if (all[keep] >= '5') {
        int i = keep - 1;
        while (all[i] == '9') all[i--] = '0';
        ++all[i];
    }
    int first = 0;
    while (first < pointIndex - 1 && all[first] == '0') ++first;
    bool zero = true;
    for (int i = first; i < keep; ++i) zero = zero && all[i] == '0';
    // A minus is written only when a kept digit is nonzero, as FormatWithPrecision clears the sign
    // of a rounded zero.
    if (std::signbit(v) && v != 0 && !zero) out += '-';
    out.append(all + first, static_cast<size_t>(pointIndex - first));
    out += '.';
    out.append(all + pointIndex, static_cast<size_t>(decimals));
}

std::string FormatSingle(float value) {
    if (!std::isfinite(value) || value == 0) return "0";
    char buf[64];
    // %G uses plain notation for decimal exponents −4 to 6 and E notation otherwise, so 0.00001
    // gives "1.000000E-05", trimmed to "1E-05".
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
    std::string s(buf);
    size_t e = s.find('E');
    std::string mantissa = s.substr(0, e);
    std::string exponent = e == std::string::npos ? "" : s.substr(e);
    // Zeros are trimmed only from a mantissa with a point, so "1000000" keeps its zeros; a bare
    // point left behind is removed too.
    if (mantissa.find('.') != std::string::npos) {
        while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
        if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
    }
    return mantissa + exponent;
}

std::string FormatDouble(double value) {
    std::array<char, 32> buffer;
    // to_chars with no format gives the shortest text that reads back exactly, in fixed or
    // exponent form, whichever is shorter.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace qz
