#pragma once
// Texts quoted for the program's machine-readable outputs.
#include <string>

namespace qz {

// A JSON string literal, quotes included; UTF-8 passes through unchanged.
std::string JsonString(const std::string& text);

// A CSV field: quoted (with doubled quotes) only when it holds a comma, a
// double quote or a line break.
std::string CsvField(const std::string& text);

}  // namespace qz
