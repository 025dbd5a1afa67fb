#pragma once
// The groundwater logging file (.SDT): SDC001, SDC002, SDC003 and the untagged
// old format.
#include "common/text_file.h"
#include "fielddata/logging_data.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace qz {

struct Survey;

// Reads SDC001, SDC002 and SDC003 files and the untagged old format. An
// old-format file also names the borehole: on success it writes `bvno`,
// `BVdep` and the logging depth range (0, 0, drilled depth) of `survey`.
// More depth points than the store holds, more than ten runs, a count below
// zero, a file that ends early, a field that is not a number where one is
// expected and a file larger than kMaxTestFileBytes are ReadErrors; the survey
// is then untouched.
std::variant<LoggingData, ReadError> ReadLoggingFile(const std::filesystem::path& path, Survey& survey);
std::variant<LoggingData, ReadError> ParseLoggingFile(const std::string& text, const std::string& file, Survey& survey);

// The borehole an old-format file names.
struct LoggingBorehole {
    std::string bvno;
    float drilledDepth = 0;
};

// The parse without touching a survey: an old-format file read whole gives
// its borehole in `borehole`, which ApplyLoggingBorehole then writes.
std::variant<LoggingData, ReadError> ParseLoggingFile(const std::string& text, const std::string& file,
                                                      std::optional<LoggingBorehole>& borehole);
std::variant<LoggingData, ReadError> ReadLoggingFile(const std::filesystem::path& path,
                                                     std::optional<LoggingBorehole>& borehole);
void ApplyLoggingBorehole(const LoggingBorehole& borehole, Survey& survey);

}  // namespace qz
