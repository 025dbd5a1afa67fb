#pragma once
// The measurement-record sheet, "孔内水位測定記録": the drilling water-level
// table of a survey as a printed form of 30 readings to an A4 portrait page,
// under a header with the boring number, drilled depth and ground elevation,
// with the survey's article below the table.
//
// The sheet is laid out in sheet millimetres: x to the right and y downwards
// from the sheet origin, the top-left corner of the table block. Like the
// chart, it hands the surface sheet millimetres times the magnification S and
// sets font sizes as points times S, so one drawing serves the printer
// (S = 1) and a window's picture (S = picture width / page width).
#include "chart/surface.h"

#include <string>

namespace qz {

struct Settings;
struct Survey;

inline constexpr int kSheetRowsPerPage = 30;
inline constexpr const char* kSheetFontName = "ＭＳ ゴシック";

struct SheetParameters {
    double magnification = 1;   // S: surface units per sheet millimetre, also the factor of font sizes
    double LeftOffset = 40;     // sheet millimetres from the surface's left edge to the sheet origin
    double BaseOffset = 25;     // sheet millimetres from the surface's top edge down to the sheet origin
    int frameWidth = 3;         // pixels of the frames; every other line is 1 pixel

    // On a window's picture: the page drawn at S, frames 2 pixels.
    static SheetParameters Preview(double magnification);
    // On a printer whose printable area begins `printerLeftOffsetMm` in from
    // the paper's left edge (half of page width − printable width): the
    // origin moves left by the whole millimetres of that offset.
    static SheetParameters Printing(double printerLeftOffsetMm);
};

// floor(last row index / 30) + 1: every 30 rows the table offers make a page,
// whether or not they hold readings.
int SheetPageCount(const Survey& survey);

// "(p/n)", for example "(1/2)".
std::string PageIndicator(int page, int count);

// The question asked before a page is printed: a plain notice for A4
// portrait paper (paper code 9, orientation 1), else a request to set that
// paper; either ends with the page indicator.
std::string SheetPrintQuestion(int paperCode, int orientation, int page, int count);

// Draws page `page` (from 1) of the sheet on the surface: it sets the scale,
// the font and the colour itself and leaves the width at 1 pixel.
void DrawRecordSheet(const Survey& survey, const Settings& settings, Surface& surface,
                     const SheetParameters& parameters, int page);

}  // namespace qz
