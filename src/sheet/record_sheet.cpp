/*
 * Builds the sheet parameters for preview or printing, counts pages and words the print question.
 * It draws one page by filling a SheetRun and passing it to the form, rows and article parts in
 * that order. The two SheetRun text helpers take sheet millimetres and scale them by S.
 */
#include "sheet/record_sheet.h"

#include "chart/text_units.h"
#include "document/survey.h"
#include "print/printer_codes.h"
#include "sheet/sheet_run.h"

#include <algorithm>
#include <cmath>

namespace qz {
namespace {

constexpr double kLeftOffset = 40;
constexpr double kBaseOffset = 25;
constexpr int kPreviewFrameWidth = 2;
constexpr int kPrintingFrameWidth = 3;
constexpr double kCentringMmPerCharacter = 1.75;

}  // namespace

SheetParameters SheetParameters::Preview(double magnification) {
    SheetParameters p;
    // A magnification of zero or below falls back to 1, so coordinates never collapse or flip.
    p.magnification = magnification > 0 ? magnification : 1;
    p.LeftOffset = kLeftOffset;
    p.BaseOffset = kBaseOffset;
    p.frameWidth = kPreviewFrameWidth;
    return p;
}

SheetParameters SheetParameters::Printing(double printerLeftOffsetMm) {
    SheetParameters p;
    p.magnification = 1;
    // Only whole millimetres move the origin: an offset of 6.35 mm gives 40 − 6 = 34 mm.
    p.LeftOffset = kLeftOffset - std::floor(printerLeftOffsetMm);
    p.BaseOffset = kBaseOffset;
    p.frameWidth = kPrintingFrameWidth;
    return p;
}

int SheetPageCount(const Survey& survey) {
    // Clamping keeps an out-of-range last row index inside the table. With index 45, 45 / 30 + 1 =
    // 2 pages; with index 0, one page.
    const int last = std::clamp<int>(survey.lastRowIndex, 0, kMaxRowIndex);
    return last / kSheetRowsPerPage + 1;
}

std::string PageIndicator(int page, int count) {
    return "(" + std::to_string(page) + "/" + std::to_string(count) + ")";
}

std::string SheetPrintQuestion(int paperCode, int orientation, int page, int count) {
    const bool a4Portrait = paperCode == kPaperA4 && orientation == kPortrait;
    return std::string(a4Portrait ? "Ａ４サイズ(縦)で印刷します。" : "用紙設定をしてください(Ａ４縦)。このまま印刷しますか。") +
           PageIndicator(page, count);
}

void SheetRun::TextFrom(const std::string& text, double x, double top) {
    surface.SetCurrentX(x * S());
    surface.SetCurrentY(top * S());
    surface.Print(text);
}

void SheetRun::TextCentredOn(const std::string& text, double x, double top) {
    // A 7-character label centred on 22.5 starts at 22.5 − 1.75 × 7 = 10.25 mm.
    TextFrom(text, x - kCentringMmPerCharacter * static_cast<double>(Utf8Length(text)), top);
}

void DrawRecordSheet(const Survey& survey, const Settings& settings, Surface& surface,
                     const SheetParameters& parameters, int page) {
    SheetRun run{survey, settings, surface, parameters};
    run.count = SheetPageCount(survey);
    run.page = page;
    // Page 2 starts at table row 30.
    run.firstRow = kSheetRowsPerPage * (page - 1);

    const double S = run.S();
    surface.SetScale(-parameters.LeftOffset * S, -parameters.BaseOffset * S);
    surface.SetFontName(kSheetFontName);
    surface.SetForeColor(Rgb{});
    surface.SetDrawStyle(kSolid);
    surface.SetDrawWidth(1);

    DrawSheetForm(run);
    DrawSheetRows(run);
    DrawSheetArticle(run);
    // The width is set back to 1 whatever the parts left it at, as the declaration promises.
    surface.SetDrawWidth(1);
}

}  // namespace qz
