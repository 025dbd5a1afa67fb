#pragma once
// One row per test file that exists, as the results listing shows it: what
// the chart would draw for the file, or why it would pass it over. Each test
// set contributes its rows through its own function.
#include "fielddata/line_fit.h"

#include <optional>
#include <string>
#include <vector>

namespace qz {

struct Survey;
struct Settings;

struct TestResultRow {
    std::string survey;              // the survey file as named; set by the listing of several surveys
    std::string set;                 // "pumping", "steady", "jft"
    int number = 0;                  // 0 to 99
    std::string path;                // the file read
    std::string status;              // "ok", "skipped", "unreadable"
    std::string reason;              // why skipped or unreadable; "" when ok
    std::optional<float> top, bottom;
    std::optional<int> kind;         // 0 pumping, 1 injection; JFT: the method flag
    std::optional<int> method;       // pumping only: 0 recovery formula, 1 simple Jacob
    std::optional<float> window;     // pumping: the normalised FitWindow; JFT: the fitted count 0, n or 999
    std::string qText;               // the discharge text as the chart shows it
    std::string kMantissa, kExponent;
    std::optional<float> k;          // in the unit of k-Unit; none without a coefficient
    std::optional<LineFit> fit;      // the line behind k, as the analysis fitted it; none without one
};

inline constexpr const char* kStatusOk = "ok";
inline constexpr const char* kStatusSkipped = "skipped";
inline constexpr const char* kStatusUnreadable = "unreadable";

// The pumping or steady-state set (AqtPath, AqtFName, ExtTxt) in file-number
// order; nothing when the base name is empty or the extension names neither.
std::vector<TestResultRow> PumpingSetResults(const Survey& survey, const Settings& settings);

// The JFT set (JFTpath, JFTFname, ExtJft) in file-number order; nothing when
// the base name is empty. The discharge text stays empty.
std::vector<TestResultRow> JftSetResults(const Survey& survey, const Settings& settings);

}  // namespace qz
