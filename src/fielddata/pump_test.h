#pragma once
// Pumping and injection test files (.AQ*): versions AQT002, AQT001 and the
// untagged layout, read field by field into the current test.
#include "common/text_file.h"
#include "fielddata/current_test.h"

#include <filesystem>
#include <string>
#include <variant>

namespace qz {

struct Settings;
class LevelStore;

// Reads the file into a fresh current test. Afterwards PumpRows is the index
// of the last pumping row, so PumpTime(PumpRows) is the pumping duration.
// Untagged files take the calculation method from `settings.KeisanShiki`.
// Versions AQT001 and untagged append the last recovery level to source 1 of
// `levels` (direction: rising for pumping, falling for injection); AQT002
// appends nothing. A file that cannot be opened, is larger than
// kMaxTestFileBytes, ends before its last field, holds a field that is not a
// number where one is expected, or whose tables exceed their capacity is a
// ReadError, and then nothing is appended.
std::variant<CurrentTest, ReadError> ReadPumpTest(const std::filesystem::path& path, const Settings& settings,
                                                  LevelStore& levels);

// The same from text already in memory (UTF-8); `file` names it in errors.
std::variant<CurrentTest, ReadError> ParsePumpTest(const std::string& text, const std::string& file,
                                                   const Settings& settings, LevelStore& levels);

}  // namespace qz
