/*
 * Turns a logging run's row into pen style, width, colour and mark. The settings window's sample
 * is drawn through the same functions, so its pen and mark come from one place.
 */
#include "chart/logging_curve_look.h"

#include "chart/palette.h"
#include "document/survey.h"

namespace qz {

int CurveStyle(const LoggingCurveRow& curve) {
    return curve.lineType >= 0 && curve.lineType <= 2 ? curve.lineType : int{kSolid};
}

int CurveWidth(const LoggingCurveRow& curve) { return curve.width >= 1 ? curve.width : 1; }

Rgb CurveColour(const LoggingCurveRow& curve) { return PaletteColour(curve.colour); }

bool HasMark(const LoggingCurveRow& curve) {
    return !curve.mark.empty() && curve.mark != kNoMark && curve.markSize > 0;
}

void DrawLoggingCurveSample(Surface& surface, const LoggingCurveRow& curve, double width, double height) {
    constexpr double kSpaceWidth = 585, kSpaceHeight = 270;
    // sx and sy scale the 585 × 270 design space to the picture, so a picture 292.5 units wide
    // halves every x coordinate.
    const double sx = width / kSpaceWidth, sy = height / kSpaceHeight;
    surface.SetDrawWidth(CurveWidth(curve));
    surface.SetDrawStyle(CurveStyle(curve));
    surface.SetForeColor(CurveColour(curve));
    surface.Line(5 * sx, 135 * sy, 580 * sx, 135 * sy, CurveColour(curve));
    if (!HasMark(curve)) return;
    surface.SetFontName("ＭＳ ゴシック");
    surface.SetFontSize(curve.markSize);
    // Half the mark's own width and height are taken off, so its centre, not its corner, lands on
    // (293, 140).
    surface.SetCurrentX(293 * sx - surface.TextWidth(curve.mark) / 2);
    surface.SetCurrentY(140 * sy - surface.TextHeight(curve.mark) / 2);
    surface.Print(curve.mark);
}

}  // namespace qz
