#pragma once
// What a number typed into a window stands for. Every number field of every
// window, table cell and dialog reads its text here, so that a text means the
// same number wherever it is typed. The input method types full-width forms
// ("２．５５", "－１．２", and in hiragana mode "。" and "ー" for the point and
// the minus): they are the same number as their ASCII forms. A text that is
// no number in full (a letter, a unit after it) stands for none, and the
// field refuses it. Files are read otherwise: their readers take the leading
// number of a field, as the files were always read.
#include <optional>
#include <string>
#include <string_view>

namespace qz {

// The text with the input method's full-width digits, signs, point, slash,
// comma and spaces as their ASCII forms, blanks at both ends removed.
std::string AsciiTypedText(std::string_view typed);

// The finite number the whole text is (blanks around it allowed): a sign,
// digits with at most one point, an optional exponent ("2.5", "-.5", "1E-3").
// Nothing for an empty text and for a text that is no number.
std::optional<double> ParseTypedNumber(std::string_view typed);

// A scale typed as "1/250" or as the denominator alone ("250"): the
// denominator, when it is a positive finite number. The numerator, when
// given, must be 1.
std::optional<double> ParseTypedScale(std::string_view typed);

}  // namespace qz
