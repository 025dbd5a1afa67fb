#pragma once
// Texts quoted for the program's machine-readable outputs.
#include <string>

namespace qz {

// A JSON string literal, quotes included; UTF-8 passes through unchanged.
std::string JsonString(const std::string& text);

// A CSV field: quoted (with doubled quotes) only when it holds a comma, a
// double quote or a line break.
std::string CsvField(const std::string& text);

// A short excerpt of a file's text for a message: in double quotes, at most
// `maxCharacters` characters (then "..."), with control characters, bytes that
// are not UTF-8 and quotes shown escaped (\x00, \"), so that no raw byte of
// a damaged or foreign file reaches a terminal or a dialog.
std::string QuotedExcerpt(const std::string& text, size_t maxCharacters = 24);

// Whether a file's text holds control characters other than tab and line
// ends: the mark of a binary file, never of a text record.
bool HoldsControlCharacters(const std::string& text);

}  // namespace qz
