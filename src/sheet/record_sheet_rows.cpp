// The readings of a record-sheet page: month, day, before or after work,
// casing and hole depth and water level, each shown only where the reading
// says something the line above has not.
#include "chart/chart_run.h"
#include "common/number_format.h"
#include "document/survey.h"
#include "settings/settings.h"
#include "sheet/sheet_run.h"

#include <algorithm>
#include <cmath>

namespace qz {
namespace {

constexpr double kFirstRowTop = 33.5;
constexpr double kRowPitch = 6;
constexpr double kRowDigitMm = 1.83;

// Rows past the last row index are not part of the table: the last page may
// reach beyond row 200, and they count as empty.
const DrillingRow* RowAt(const Survey& survey, int r) {
    const int last = std::clamp<int>(survey.lastRowIndex, 0, kMaxRowIndex);
    if (r < 0 || r > last) return nullptr;
    return &survey.rows[r];
}

bool DepthsChanged(const DrillingRow& row, const DrillingRow* previous) {
    return previous && (row.Bcpdep != previous->Bcpdep || row.Bbdep != previous->Bbdep);
}

// A label is needed where before and after could be told apart only by it:
// two readings on one day, a hole that is cased, unfinished or changed.
bool ShowsWorkLabel(const Survey& survey, int r, const DrillingRow& row, const DrillingRow* previous,
                    const DrillingRow* next) {
    return row.Bcpdep != 0 || r == 0 || row.Bbdep != survey.BVdep || (previous && row.Bday == previous->Bday) ||
           (next && row.Bday == next->Bday) || DepthsChanged(row, previous);
}

bool ShowsDepths(const Survey& survey, const DrillingRow& row, const DrillingRow* previous) {
    return DepthsChanged(row, previous) || row.Bcpdep != 0 || row.Bbdep != survey.BVdep;
}

std::string LevelText(const Settings& settings, const DrillingRow& row) {
    if (row.Bwl == kNoLevel) return settings.Datanasi;
    if (row.Bwl < 0) return FormatSingle(std::fabs(row.Bwl), "0.00") + "+";
    if (row.Bwl == row.Bbdep) return settings.Suiinasi;
    return FormatSingle(row.Bwl, "0.00");
}

void DrawLevel(SheetRun& run, const DrillingRow& row, double top) {
    const std::string text = LevelText(run.settings, row);
    double width = run.surface.TextWidth(text);
    // A text wider than any level (a long "no level" word) is pulled back in
    // only halfway, so that it reaches over the column's right edge instead
    // of far into the column to its left.
    if (width > run.surface.TextWidth("000.00")) width = (width + run.surface.TextWidth("00.00")) / 2;
    run.surface.SetCurrentX(138 * run.S() - width);
    run.surface.SetCurrentY(top * run.S());
    run.surface.Print(text);
}

void DrawNumberEndingAt(SheetRun& run, float value, double anchor, double top) {
    run.TextFrom(FormatSingle(value, "0.00"), anchor - kRowDigitMm * Digits(value), top);
}

}  // namespace

void DrawSheetRows(SheetRun& run) {
    const Survey& survey = run.survey;
    for (int j = 0; j < kSheetRowsPerPage; ++j) {
        const int r = run.firstRow + j;
        const DrillingRow* row = RowAt(survey, r);
        if (!row || row->isEmpty()) break;
        const DrillingRow* previous = RowAt(survey, r - 1);
        const DrillingRow* next = RowAt(survey, r + 1);
        const double top = kFirstRowTop + kRowPitch * j;

        if (j == 0 || !previous || row->Bmonth != previous->Bmonth)
            run.TextFrom(FormatSingle(row->Bmonth, "0"), 9.5 - kRowDigitMm * Digits(row->Bmonth), top);
        run.TextFrom(FormatSingle(row->Bday, "0"), 24.5 - kRowDigitMm * Digits(row->Bday), top);
        if (ShowsWorkLabel(survey, r, *row, previous, next))
            run.TextCentredOn(row->YuChk == 0 ? "前" : "後", 42.5, top);
        if (ShowsDepths(survey, *row, previous)) {
            DrawNumberEndingAt(run, row->Bcpdep, 72, top);
            DrawNumberEndingAt(run, row->Bbdep, 102, top);
        }
        DrawLevel(run, *row, top);
    }
}

}  // namespace qz
