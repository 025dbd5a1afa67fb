#pragma once
// The pieces the section layout is built with: adding shapes to the drawing
// in one layer and colour, measuring texts by the fixed rule, and keeping
// labels of one side of a column from stacking on one another.
#include "section/section_drawing.h"

#include <string>
#include <vector>

namespace qz {

inline constexpr double kMillimetresPerPoint = 25.4 / 72.0;

// The width of a text in millimetres at `points`: a full-width character one
// em, a single-byte one half an em.
double SectionTextWidth(const std::string& text, double points);
inline double SectionTextHeight(double points) { return points * kMillimetresPerPoint; }

class SectionPen {
public:
    SectionPen(SectionDrawing& drawing, SectionLayer layer, Rgb colour = {}) : drawing_(drawing), layer_(layer), colour_(colour) {}

    void Line(double x1, double y1, double x2, double y2, int style = kSolid, int pixels = 1);
    void Circle(double x, double y, double radius, int pixels = 1);
    // A text with the top-left corner of its box at (x, top); `plain` for
    // targets that cannot show every character of `text` (empty: the same).
    void Text(double x, double top, const std::string& text, double points, const std::string& plain = "");
    // The same with the box's right edge at `right`, or centred on `centre`.
    void TextRightAligned(double right, double top, const std::string& text, double points, const std::string& plain = "");
    void TextCentred(double centre, double top, const std::string& text, double points, const std::string& plain = "");

private:
    SectionDrawing& drawing_;
    SectionLayer layer_;
    Rgb colour_;
};

// Labels beside a column, each wanting its box's top at some height: taken
// from the highest down, a label that would overlap the one above moves
// down just below it. Returns the tops, in the order the labels were given.
std::vector<double> StackLabels(const std::vector<double>& wantedTops, const std::vector<double>& heights, double gap);

// The column of one borehole with its patterns, strata names, level mark
// and test bars, centred on `x` (section millimetres).
struct ColumnLevel {
    std::optional<double> y;   // the level mark's height; none without a level
};
ColumnLevel LayOutColumn(const SectionBorehole& borehole, double x, int verticalScale, SectionDrawing& drawing);

// Half the width of a column, millimetres; the level mark's line reaches
// kLevelLineOverhang beyond each side.
inline constexpr double kColumnHalfWidth = 3;
inline constexpr double kLevelLineOverhang = 1;

}  // namespace qz
