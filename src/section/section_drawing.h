#pragma once
// The groundwater section laid out as shapes in section millimetres: x to
// the right from distance 0 at the horizontal scale, y upwards from
// elevation 0 at the vertical scale. One layout feeds every output: the
// painted page (section_paint.h), the JSON lines and the DXF drawing.
#include "chart/surface.h"
#include "section/section_gather.h"
#include "section/section_warning.h"

#include <optional>
#include <string>
#include <vector>

namespace qz {

// The element kind of a shape: a layer of the DXF, "layer" of the JSON lines.
enum class SectionLayer { kColumns, kPatterns, kLevels, kTexts, kAxes };
inline constexpr int kSectionLayers = 5;
// "column", "pattern", "level", "text", "axis" (JSON lines).
const char* SectionLayerKey(SectionLayer layer);
// "SECTION_COLUMN", ... (DXF layer names).
const char* SectionLayerName(SectionLayer layer);

struct SectionShape {
    enum class Kind { kLine, kCircle, kText };
    Kind kind = Kind::kLine;
    SectionLayer layer = SectionLayer::kAxes;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // lines: both ends; circles: centre; texts: top-left corner
    double radius = 0;                       // circles
    std::string text;                        // texts, as painted
    std::string plainText;                   // texts, for DXF (CP932 has no raised digits)
    double points = 0;                       // texts: font size
    double width = 0, height = 0;            // texts: the box the layout kept clear for it
    int style = kSolid;                      // lines: kSolid, kDashed or kDotted
    int pixels = 1;                          // lines and circles: width in device pixels
    Rgb colour;
};

// The line before a borehole's shapes in the JSON lines.
struct SectionColumnMark {
    std::string name;
    double x = 0;                    // the column's centre
    double top = 0, bottom = 0;      // GH and GH - drilled depth
    std::optional<double> level;     // GH - level; none without a level
    size_t firstShape = 0;           // the borehole's shapes run from here to the next mark's first
};

struct SectionDrawing {
    std::vector<SectionShape> shapes;       // the frame (axes, title, surface) first, then each borehole
    std::vector<SectionColumnMark> columns; // in drawing order (by distance)
    // The extent of every shape, texts with their boxes.
    double left = 0, right = 0, bottom = 0, top = 0;
    std::vector<SectionWarning> warnings;   // the layout's own (columns that overlap, ...)

    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
};

// Lays out the section of the gathered boreholes. Texts are measured by the
// fixed rule of FixedMetricsSurface (a full-width character one em), so the
// layout is the same on every target.
SectionDrawing LayOutSection(const SectionData& data);

// The millimetres of the section: distance (m) to x, elevation (m) to y.
double SectionX(double distanceMetres, int horizontalScale);
double SectionY(double elevationMetres, int verticalScale);

}  // namespace qz
