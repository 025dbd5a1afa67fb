#pragma once
// The laid-out section on a drawing surface, placed on a paper: its
// bottom-left corner a margin from the paper's left and bottom edges, as
// charts are placed, at a zoom.
#include "chart/extent_surface.h"
#include "chart/surface.h"
#include "section/section_drawing.h"

namespace qz {

// Margin from the paper's left and bottom edges, millimetres.
inline constexpr double kSectionPaperMargin = 10;

struct SectionPlacement {
    double left = kSectionPaperMargin;   // page millimetres of the drawing's left edge
    double bottom = 0;                   // page millimetres (from the top) of its bottom edge
    double magnification = 1;            // zoom / 100
};

// The placement on a paper of that height at `zoom` per cent.
SectionPlacement PlaceSection(double paperHeightMm, double zoom);

// What the drawing covers on the paper, for the page rule: the measure of
// print/page_rule.h, computed without drawing.
DrawnExtent SectionExtentOnPaper(const SectionDrawing& drawing, double paperHeightMm, double zoom);

// Paints every shape on the surface (page millimetres, y downwards) and
// flushes it. Prints nothing and warns of nothing itself.
void PaintSection(const SectionDrawing& drawing, Surface& surface, const SectionPlacement& placement);

}  // namespace qz
