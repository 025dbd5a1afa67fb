#pragma once
// Every number the program shows or writes is formatted here.
#include <cstdint>
#include <string>
#include <string_view>

namespace qz {

// The leading numeric part of a text, 0 when there is none: blanks, a sign,
// digits, a decimal point, more digits and an exponent ("1.5E-3", ".5", "-2").
double LeadingNumber(std::string_view text);

// Nearest integer, halves away from zero, held to the int16 range.
int16_t RoundToInt16(double value);

// A picture format: "0" a required digit, "#" an optional one, an optional
// decimal point and an optional exponent part "E-0" / "E+0" (sign of the
// exponent shown always with "+", only when negative with "-"). The value is
// rounded half away from zero at the last digit shown, so 0.125 with "0.00"
// gives "0.13" and 2.5 with "0" gives "3". Optional decimals that are zero are
// dropped together with a point left bare ("0.#" of 1 gives "1").
// Doubles are rounded on their 15-significant-digit decimal form.
std::string FormatNumber(double value, std::string_view picture);
// Singles are rounded on their 7-significant-digit decimal form, the
// precision they hold, so a single 0.145 shows as "0.15" with "0.00".
std::string FormatSingle(float value, std::string_view picture);
// Appends what FormatSingle gives with the picture "0." and `decimals` zeros
// ("0.000" for 3), without a string of its own: drawings write hundreds of
// thousands of coordinates. `decimals` is 1 to 9.
void AppendSingleFixed(std::string& out, float value, int decimals);

// A single as the survey and settings files write it: at most 7 significant
// digits, no trailing zeros, a whole value without a decimal point, "0.5" for
// a half and an exponent ("1E-05") only where plain notation would need more
// than 7 significant digits' room.
std::string FormatSingle(float value);

// A double for machine-read output (csv, json): the shortest text that reads
// back as the same double ("0.25", "-1.5e-05").
std::string FormatDouble(double value);

}  // namespace qz
