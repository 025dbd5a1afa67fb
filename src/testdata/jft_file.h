#pragma once
// The JFT test file (.JF*): one test per file, tagged JFT001, JFT002 or JFT003.
#include "common/text_file.h"
#include "testdata/jft_test.h"

#include <filesystem>
#include <string>
#include <variant>

namespace qz {

// Reads a JFT file. JFT003 files give the depths negative and the heads in
// metres: they come back positive and in centimetres. A file that cannot be
// read, ends inside its header or a data line, holds more than kJftMaxPoints
// points, or has none of the three tags, is a ReadError.
std::variant<JftTest, ReadError> ReadJftTest(const std::filesystem::path& path);

// The same from text already in memory (UTF-8); `file` names it in errors.
std::variant<JftTest, ReadError> ParseJftTest(const std::string& text, const std::string& file);

}  // namespace qz
