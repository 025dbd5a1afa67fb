/*
 * ResultsWindowModel keeps the test rows of one survey and decides which columns the window shows
 * and how each cell reads. TakeColumns rebuilds the full column list from the settings and the
 * shown list as pointers into it, so the two are always rebuilt together. Collect gathers the
 * pumping then the JFT rows and hands them to SetRows. SetRows compares a text signature of
 * everything shown with the previous one and so reports whether the view needs a reset. Cell,
 * CopyText and Workbook differ only in how coefficients and reasons are written.
 */
#include "app/results/results_window_model.h"

#include "document/survey.h"
#include "fielddata/result_reasons.h"
#include "settings/settings.h"

#include <cstdlib>
#include <string_view>

namespace qz {

namespace {

// Compares a column's key with a literal.
bool Key(const ResultColumn& column, std::string_view key) { return key == column.key; }

// Columns of coefficients: the window writes them as the chart does, the
// clipboard as numbers Excel takes.
bool CoefficientColumn(const ResultColumn& column) {
    // The five coefficient columns; k itself is handled on its own in Cell.
    return Key(column, "k") || Key(column, "k_low") || Key(column, "k_high") || Key(column, "k_window_min") ||
           Key(column, "k_window_max");
}

}  // namespace

ResultsWindowModel::ResultsWindowModel(const Settings& settings) : settings_(settings) { TakeColumns(); }

void ResultsWindowModel::TakeColumns() {
    // The k heading follows the unit of the settings.
    columns_ = ResultColumns(settings_);
    shown_.clear();
    // One survey: no survey column. The interval and the checks follow k, where
    // they are seen beside it; the long path and reason columns go last.
    auto beside = [](const ResultColumn& c) { return Key(c, "k_low") || Key(c, "k_high") || Key(c, "checks"); };
    for (const ResultColumn& c : columns_) {
        // Skips columns not meant for the text table, the per-survey column, path, reason and the
        // columns placed beside k.
        if (!c.textTable || c.survey || Key(c, "path") || Key(c, "reason") || beside(c)) continue;
        shown_.push_back(&c);
        // Right after k come k_low, k_high and checks, in the order they have in columns_.
        if (Key(c, "k"))
            for (const ResultColumn& b : columns_)
                if (beside(b)) shown_.push_back(&b);
    }
    // path and reason go last, in their order in columns_, whatever their textTable flag.
    for (const ResultColumn& c : columns_)
        if (Key(c, "reason") || Key(c, "path")) shown_.push_back(&c);
}

bool ResultsWindowModel::Collect(const Survey& survey) {
    std::vector<TestResultRow> rows = PumpingSetResults(survey, settings_);
    for (TestResultRow& row : JftSetResults(survey, settings_)) rows.push_back(std::move(row));
    // Every row is stamped with the survey's path.
    for (TestResultRow& row : rows) row.survey = survey.surveyPath;
    return SetRows(std::move(rows));
}

bool ResultsWindowModel::SetRows(std::vector<TestResultRow> rows) {
    rows_ = std::move(rows);
    // Columns are taken again because their headings follow settings such as the k unit, which may
    // have changed since the last call.
    TakeColumns();
    // The signature joins the shown headings, every column value of each row ("-" for none) and
    // every plot point, so a change in any of these makes SetRows return true.
    std::string signature = Signature();
    const bool changed = signature != signature_;
    signature_ = std::move(signature);
    return changed;
}

std::string ResultsWindowModel::Signature() const {
    std::string signature;
    for (const ResultColumn* c : shown_) signature += c->heading + "\t";
    for (const TestResultRow& row : rows_) {
        signature += "\n";
        for (const ResultColumn& c : columns_) signature += c.value(row).value_or("-") + "\t";
        for (const PlotReading& p : row.plot.points) signature += std::to_string(p.x) + "," + std::to_string(p.y) + ";";
    }
    return signature;
}

std::string ResultsWindowModel::Cell(int row, int column) const {
    const TestResultRow& r = rows_[static_cast<size_t>(row)];
    const ResultColumn& c = Column(column);
    // A row without k shows an empty cell.
    if (Key(c, "k")) return r.k ? KInChartNotation(r) : "";
    if (CoefficientColumn(c)) {
        const std::optional<std::string> value = c.value(r);
        if (!value) return c.Shown(r);   // "上限なし" or nothing
        // The value text is parsed with strtod and written in chart notation; text that does not
        // parse becomes 0.
        return KInChartNotation(std::strtod(value->c_str(), nullptr));
    }
    if (Key(c, "reason")) {
        const std::string japanese = JapaneseResultReason(r.reason);
        // Falls back to the reason as given when no Japanese wording is known.
        return japanese.empty() ? r.reason : japanese;
    }
    return c.Shown(r);
}

bool ResultsWindowModel::HasChecks(int row) const { return !rows_[static_cast<size_t>(row)].checks.empty(); }

bool ResultsWindowModel::ChecksColumn(int column) const { return Key(Column(column), "checks"); }

bool ResultsWindowModel::ReasonUntranslated(int row) const {
    const std::string& reason = rows_[static_cast<size_t>(row)].reason;
    return !reason.empty() && JapaneseResultReason(reason).empty();
}

std::string ResultsWindowModel::CopyText(const std::vector<int>& rows) const {
    std::string out;
    // Tabs and line breaks inside a cell become spaces, so that a cell cannot split the pasted
    // rows or columns.
    auto clean = [](std::string text) {
        for (char& ch : text)
            if (ch == '\t' || ch == '\n' || ch == '\r') ch = ' ';
        return text;
    };
    for (int c = 0; c < ColumnCount(); ++c) out += (c ? "\t" : "") + clean(Heading(c));
    out += "\n";
    for (int r : rows) {
        for (int c = 0; c < ColumnCount(); ++c) {
            // Coefficients use the column's own text, not the chart notation, so that Excel reads
            // them as numbers; other cells read as in the window.
            const std::string cell = CoefficientColumn(Column(c)) ? Column(c).Shown(rows_[static_cast<size_t>(r)]) : Cell(r, c);
            out += (c ? "\t" : "") + clean(cell);
        }
        out += "\n";
    }
    return out;
}

// Uses every column in columns_, not only the shown ones, and every row.
XlsxTable ResultsWindowModel::Workbook() const { return ResultsWorkbookTable(rows_, columns_); }

}  // namespace qz
