#pragma once
// One drawing of a record-sheet page: what its parts read and the surface
// they draw on, with helpers that take sheet millimetres.
#include "sheet/record_sheet.h"

#include <string>

namespace qz {

struct SheetRun {
    const Survey& survey;
    const Settings& settings;
    Surface& surface;
    SheetParameters parameters;
    int page = 1;       // from 1
    int count = 1;      // pages of the sheet
    int firstRow = 0;   // table row of the page's first line

    double S() const { return parameters.magnification; }
    void SetFontPoints(double points) { surface.SetFontSize(points * S()); }
    void Line(double x1, double y1, double x2, double y2) { surface.Line(x1 * S(), y1 * S(), x2 * S(), y2 * S()); }
    void Box(double x1, double y1, double x2, double y2) { surface.Box(x1 * S(), y1 * S(), x2 * S(), y2 * S()); }
    // The text with its top-left corner at (x, top).
    void TextFrom(const std::string& text, double x, double top);
    // The sheet centres a text on x by assuming 3.5 mm per character at
    // 10.5 pt, whatever the font measures: it starts 1.75 mm per character left of x.
    void TextCentredOn(const std::string& text, double x, double top);
};

// Parts of a page, in the order drawn.
void DrawSheetForm(SheetRun& run);      // title, frames, rules, labels, headings, header values, page indicator
void DrawSheetRows(SheetRun& run);      // the readings of the page
void DrawSheetArticle(SheetRun& run);   // the article text below the table

}  // namespace qz
