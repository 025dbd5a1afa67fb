#pragma once
// One row per test file that exists, as the results listing shows it: what
// the chart would draw for the file, or why it would pass it over. Each test
// set contributes its rows through its own function.
#include "common/file_warning.h"
#include "fielddata/fit_checks.h"
#include "fielddata/fit_uncertainty.h"
#include "fielddata/line_fit.h"
#include "fielddata/plot_readings.h"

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
    std::string status;              // one of the kStatus words below
    std::string reason;              // why there is no coefficient; "" when ok
    std::optional<float> top, bottom;
    std::optional<int> kind;         // 0 pumping, 1 injection; JFT: the method flag
    std::optional<int> method;       // pumping only: 0 recovery formula, 1 simple Jacob
    std::optional<float> window;     // pumping: the normalised FitWindow; JFT: the fitted count 0, n or 999
    std::string qText;               // the discharge text as the chart shows it
    std::optional<float> discharge;  // its number: l/min, or l/min per metre with Q-Unit 1
    std::string kMantissa, kExponent;
    std::optional<float> k;          // in the unit of k-Unit; none without a coefficient
    std::optional<LineFit> fit;      // the line behind k, as the analysis fitted it; none without one
    // With a coefficient from a line: its 95 % interval (none for two points),
    // for pumping tests how it moves with the window, and the checks it fails.
    std::optional<KInterval> kInterval;
    std::optional<WindowSpread> windowSpread;
    std::vector<FitCheck> checks;
    PlotReadings plot;               // the readings in the units of the fit plot
    std::vector<FileWarning> warnings;   // texts of the file cut where they were read
};

// A test with a coefficient is "ok"; every other status comes with a reason.
inline constexpr const char* kStatusOk = "ok";
inline constexpr const char* kStatusNotAnalysed = "not_analysed";     // the file asks for no coefficient
inline constexpr const char* kStatusFitFailed = "fit_failed";         // no line could be fitted
inline constexpr const char* kStatusNoCoefficient = "no_coefficient"; // the formula gave no coefficient
inline constexpr const char* kStatusSkipped = "skipped";              // the chart passes the test over
inline constexpr const char* kStatusUnreadable = "unreadable";

// The pumping or steady-state set (AqtPath, AqtFName, ExtTxt) in file-number
// order; nothing when the base name is empty or the extension names neither.
std::vector<TestResultRow> PumpingSetResults(const Survey& survey, const Settings& settings);

// The JFT set (JFTpath, JFTFname, ExtJft) in file-number order; nothing when
// the base name is empty. The discharge text stays empty.
std::vector<TestResultRow> JftSetResults(const Survey& survey, const Settings& settings);

}  // namespace qz
