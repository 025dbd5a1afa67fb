#pragma once
// The JFT test file (.JF*): one test per file, tagged JFT001, JFT002 or JFT003.
#include "common/text_file.h"
#include "fielddata/jft_test.h"

#include <filesystem>
#include <string>
#include <variant>

namespace qz {

class LevelStore;

// Reads a JFT file. JFT003 files give the depths negative and the heads in
// metres: they come back positive and in centimetres. A file read to its end
// appends its level reading to source 2 of `levels`: the test interval,
// direction = the method flag, level = gauge depth - last head / 100.
// A file that cannot be read, is larger than kMaxTestFileBytes, ends inside
// its header or a data line, holds a field that is not a number where one is
// expected, holds more than kJftMaxPoints points, or has none of the three
// tags is a ReadError, and then nothing is appended.
std::variant<JftTest, ReadError> ReadJftTest(const std::filesystem::path& path, LevelStore& levels);

// The same from text already in memory (UTF-8); `file` names it in errors.
std::variant<JftTest, ReadError> ParseJftTest(const std::string& text, const std::string& file, LevelStore& levels);

}  // namespace qz
