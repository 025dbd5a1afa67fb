#pragma once
// Texts quoted for the program's machine-readable outputs.
#include <string>

namespace qz {

// A JSON string literal, quotes included; valid UTF-8 passes through
// unchanged, other bytes as ValidUtf8 (common/output_text.h) makes them; tab
// and line ends are escaped, other control characters become U+FFFD.
std::string JsonString(const std::string& text);

// A CSV field: quoted (with doubled quotes) only when it holds a comma, a
// double quote or a line break. The text is first made a cell's text
// (CellText: valid UTF-8, no control characters).
std::string CsvField(const std::string& text);
// The same for a text cell: one that a spreadsheet would run as a formula
// (it begins with "=", "+", "-", "@", a tab or a carriage return and is no
// plain number) gets a leading apostrophe, the usual guard.
std::string CsvTextField(const std::string& text);

// A short excerpt of a file's text for a message: in double quotes, at most
// `maxCharacters` characters (then "..."), with control characters, bytes that
// are not UTF-8 and quotes shown escaped (\x00, \"), so that no raw byte of
// a damaged or foreign file reaches a terminal or a dialog.
std::string QuotedExcerpt(const std::string& text, size_t maxCharacters = 24);

// Whether a file's text holds control characters other than tab and line
// ends: the mark of a binary file, never of a text record.
bool HoldsControlCharacters(const std::string& text);

}  // namespace qz
