#pragma once
// The rules of the results window "試験結果一覧" that need no widget: which
// tests it lists, which columns it shows and how each cell reads, what Ctrl+C
// copies and what "Excelに書き出す" writes.
#include "common/xlsx_table.h"
#include "fielddata/result_columns.h"

#include <string>
#include <vector>

namespace qz {

struct Settings;
struct Survey;

class ResultsWindowModel {
public:
    explicit ResultsWindowModel(const Settings& settings);

    // Reads the survey's test sets again (pumping or steady-state, then JFT).
    // True when anything the window shows changed.
    bool Collect(const Survey& survey);
    // The same for rows already read.
    bool SetRows(std::vector<TestResultRow> rows);

    const std::vector<TestResultRow>& Rows() const { return rows_; }
    const Settings& settings() const { return settings_; }
    int ColumnCount() const { return static_cast<int>(shown_.size()); }
    const ResultColumn& Column(int column) const { return *shown_[static_cast<size_t>(column)]; }
    std::string Heading(int column) const { return Column(column).heading; }
    bool NumberColumn(int column) const { return Column(column).number; }
    // The cell as the window shows it: Japanese words for the set and the
    // status, the reason in Japanese where it is known, k as the chart writes it.
    std::string Cell(int row, int column) const;
    // Whether the coefficient of the row fails a check: the window marks the row.
    bool HasChecks(int row) const;
    bool ChecksColumn(int column) const;
    // Whether the reason of the row is still the English of a reader.
    bool ReasonUntranslated(int row) const;

    // The rows (indexes, in the order given) as tab-separated lines under a
    // heading line, for pasting into Excel; k as "2.29E-3" so that Excel takes
    // it as a number.
    std::string CopyText(const std::vector<int>& rows) const;
    // Every row and every column of the listing, as `results --format xlsx` writes them.
    XlsxTable Workbook() const;

private:
    void TakeColumns();
    std::string Signature() const;

    const Settings& settings_;
    std::vector<ResultColumn> columns_;
    std::vector<const ResultColumn*> shown_;
    std::vector<TestResultRow> rows_;
    std::string signature_;
};

}  // namespace qz
