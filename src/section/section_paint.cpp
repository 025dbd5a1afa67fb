/*
 * Maps the section drawing onto a page and paints it. PlaceSection fixes the drawing's bottom-left
 * corner a margin in from the paper's left and bottom edges. SectionExtentOnPaper gives the area
 * that placement covers without drawing anything. PaintSection turns each shape's section
 * millimetres into page millimetres, hands the shape to the surface, then resets the pen and
 * flushes.
 */
#include "section/section_paint.h"

namespace qz {
namespace {

// The face the section's texts are drawn in: the chart's proportional gothic.
constexpr const char* kSectionFont = "ＭＳ Ｐゴシック";

}  // namespace

SectionPlacement PlaceSection(double paperHeightMm, double zoom) {
    // The bottom is measured from the paper's top, so a 297 mm paper gives 287, and a zoom of 150
    // gives a magnification of 1.5.
    return {kSectionPaperMargin, paperHeightMm - kSectionPaperMargin, zoom / 100};
}

DrawnExtent SectionExtentOnPaper(const SectionDrawing& drawing, double paperHeightMm, double zoom) {
    const SectionPlacement p = PlaceSection(paperHeightMm, zoom);
    DrawnExtent extent;
    extent.left = p.left;
    extent.right = p.left + drawing.Width() * p.magnification;
    extent.bottom = p.bottom;
    // Page y runs downwards, so the top is the bottom less the scaled height: a 100 mm high
    // drawing at zoom 50 on a 297 mm paper spans 237 to 287.
    extent.top = p.bottom - drawing.Height() * p.magnification;
    return extent;
}

void PaintSection(const SectionDrawing& drawing, Surface& surface, const SectionPlacement& placement) {
    const double m = placement.magnification;
    // Both maps measure from the drawing's own left and bottom edges; section y rises while page y
    // falls, hence the subtraction in pageY.
    auto pageX = [&](double x) { return placement.left + (x - drawing.left) * m; };
    auto pageY = [&](double y) { return placement.bottom - (y - drawing.bottom) * m; };
    surface.SetFontName(kSectionFont);
    for (const SectionShape& s : drawing.shapes) {
        switch (s.kind) {
            case SectionShape::Kind::kLine:
                surface.SetDrawWidth(s.pixels);
                surface.SetDrawStyle(s.style);
                surface.Line(pageX(s.x1), pageY(s.y1), pageX(s.x2), pageY(s.y2), s.colour);
                break;
            case SectionShape::Kind::kCircle:
                surface.SetDrawWidth(s.pixels);
                surface.SetDrawStyle(kSolid);
                surface.Circle(pageX(s.x1), pageY(s.y1), s.radius * m, s.colour);
                break;
            case SectionShape::Kind::kText:
                // The type size is scaled by the zoom just as lengths are.
                surface.SetFontSize(s.points * m);
                surface.SetForeColor(s.colour);
                surface.SetCurrentX(pageX(s.x1));
                surface.SetCurrentY(pageY(s.y1));
                surface.Print(s.text);
                break;
        }
    }
    // Restores a solid one-pixel black pen so later drawing on the surface does not inherit the
    // last shape's settings.
    surface.SetDrawStyle(kSolid);
    surface.SetDrawWidth(1);
    surface.SetForeColor(Rgb{});
    surface.Flush();
}

}  // namespace qz
