#pragma once
// The columns of the results listing, shared by every form it takes: csv and
// json (keys and plain values), the aligned text table and the results window
// (Japanese headings and words), the clipboard and Excel (numbers as numbers).
#include "fielddata/test_results.h"
#include "common/xlsx_table.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qz {

struct Settings;

using ResultText = std::function<std::optional<std::string>(const TestResultRow&)>;
using ResultItems = std::function<std::vector<std::string>(const TestResultRow&)>;

struct ResultColumn {
    const char* key = "";       // the json key and csv heading
    std::string heading;        // the Japanese heading
    bool number = false;        // a number: unquoted in json, a number cell in Excel
    ResultText value;           // csv and json; nothing for null
    ResultText shown;           // how the text table and the window show it; none: as `value`
    ResultItems items;          // a list: an array in json; `value` joins it for the other forms
    std::string cellFormat;     // Excel cell format of a number column ("" General)
    bool survey = false;        // the survey column: in a table only when several surveys are listed
    bool fitColumn = false;     // a fit diagnostic: in the text table only with --fit
    bool textTable = true;      // k_mantissa and k_exponent show together in the k column

    std::string Shown(const TestResultRow& row) const { return (shown ? shown : value)(row).value_or(""); }
};

// Every column, in the order of csv and json.
std::vector<ResultColumn> ResultColumns(const Settings& settings);

// The Japanese words of the tokens of the set and status columns.
std::string SetWord(const std::string& set);
std::string StatusWord(const std::string& status);

// The coefficient as the chart writes it, the exponent raised: "2.29×10⁻³";
// "－" without one.
std::string KInChartNotation(const TestResultRow& row);
// A coefficient in the same notation, "1.90×10⁻³" ("0" for 0).
std::string KInChartNotation(double k);

// The listing as an Excel sheet: every column, Japanese headings, the k column
// in "0.00E+00", depths in "0.00", statuses, sets and the reasons the
// analyses give in Japanese words (a reader's reason as it is).
XlsxTable ResultsWorkbookTable(const std::vector<TestResultRow>& rows, const std::vector<ResultColumn>& columns);

}  // namespace qz
