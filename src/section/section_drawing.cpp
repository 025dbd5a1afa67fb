// The frame of the section (elevation axes on both sides with their grid,
// the distance axis with a mark per borehole, the title and the scales),
// the groundwater surface between neighbouring levels, and the columns.
#include "section/section_drawing.h"

#include "common/number_format.h"
#include "section/section_shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qz {
namespace {

constexpr double kSectionAxisPoints = 7;
constexpr double kScalePoints = 9;
constexpr double kSectionTitlePoints = 14;
constexpr double kSectionTick = 1.5;
// Grid lines stand at least this far apart on paper.
constexpr double kSmallestGridMillimetres = 10;
constexpr double kAxisClearance = 6;   // from the outermost label to an axis

struct SectionBox {
    double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300;
    void Take(double x, double y) {
        left = std::min(left, x), right = std::max(right, x);
        bottom = std::min(bottom, y), top = std::max(top, y);
    }
};

void TakeShape(SectionBox& box, const SectionShape& s) {
    switch (s.kind) {
        case SectionShape::Kind::kLine: box.Take(s.x1, s.y1), box.Take(s.x2, s.y2); return;
        case SectionShape::Kind::kCircle: box.Take(s.x1 - s.radius, s.y1 - s.radius), box.Take(s.x1 + s.radius, s.y1 + s.radius); return;
        case SectionShape::Kind::kText: box.Take(s.x1, s.y1), box.Take(s.x1 + s.width, s.y1 - s.height); return;
    }
}

// The grid step in metres: the smallest of 1, 2 and 5 times a power of ten
// that keeps the lines kSmallestGridMillimetres apart at the scale.
double GridStep(int verticalScale) {
    for (double power = 0.01;; power *= 10)
        for (double factor : {1.0, 2.0, 5.0})
            if (SectionY(factor * power, verticalScale) >= kSmallestGridMillimetres - 1e-9) return factor * power;
}

std::string ElevationText(double elevation, double step) {
    const std::string text = FormatNumber(elevation, step < 0.1 ? "0.00" : step < 1 ? "0.0" : "0");
    return text == "-0" ? "0" : text;
}

struct SectionRect {
    double left, right, bottom, top;
};

// The parts of the segment from (x1, y1) to (x2, y2) outside every rectangle,
// as spans of its parameter from 0 to 1: grid lines and the groundwater
// surface leave the names, values and columns clear.
std::vector<std::pair<double, double>> ClearSpans(double x1, double y1, double x2, double y2,
                                                  const std::vector<SectionRect>& rects) {
    std::vector<std::pair<double, double>> spans{{0.0, 1.0}};
    const double dx = x2 - x1, dy = y2 - y1;
    for (const SectionRect& r : rects) {
        // Liang-Barsky: the parameters at which the segment is inside the rectangle.
        double in = 0, out = 1;
        bool misses = false;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {x1 - r.left, r.right - x1, y1 - r.bottom, r.top - y1};
        for (int k = 0; k < 4 && !misses; ++k) {
            if (p[k] == 0) {
                misses = q[k] < 0;
            } else if (p[k] < 0) {
                in = std::max(in, q[k] / p[k]);
            } else {
                out = std::min(out, q[k] / p[k]);
            }
        }
        if (misses || in >= out) continue;
        std::vector<std::pair<double, double>> left;
        for (const auto& [from, to] : spans) {
            if (to <= in || from >= out) {
                left.emplace_back(from, to);
                continue;
            }
            if (from < in) left.emplace_back(from, in);
            if (to > out) left.emplace_back(out, to);
        }
        spans = std::move(left);
    }
    return spans;
}

void ClearedLine(SectionPen& pen, double x1, double y1, double x2, double y2, int style, int pixels,
                 const std::vector<SectionRect>& rects) {
    for (const auto& [from, to] : ClearSpans(x1, y1, x2, y2, rects)) {
        // Pieces shorter than a dash would only speckle the drawing.
        if (std::hypot(x2 - x1, y2 - y1) * (to - from) < 0.3) continue;
        pen.Line(x1 + (x2 - x1) * from, y1 + (y2 - y1) * from, x1 + (x2 - x1) * to, y1 + (y2 - y1) * to, style, pixels);
    }
}

SectionWarning OverlapWarning(const SectionBorehole& a, const SectionBorehole& b, int horizontalScale) {
    const std::string scale = "1/" + std::to_string(horizontalScale);
    return {"the columns of " + a.name + " and " + b.name + " overlap at the horizontal scale " + scale +
                "; choose a larger scale or check the distances",
            a.name + " と " + b.name + " の柱状図が横縮尺 " + scale + " で重なります。縮尺か距離を見直してください"};
}

}  // namespace

const char* SectionLayerKey(SectionLayer layer) {
    switch (layer) {
        case SectionLayer::kColumns: return "column";
        case SectionLayer::kPatterns: return "pattern";
        case SectionLayer::kLevels: return "level";
        case SectionLayer::kTexts: return "text";
        case SectionLayer::kAxes: return "axis";
    }
    return "";
}

const char* SectionLayerName(SectionLayer layer) {
    switch (layer) {
        case SectionLayer::kColumns: return "SECTION_COLUMN";
        case SectionLayer::kPatterns: return "SECTION_PATTERN";
        case SectionLayer::kLevels: return "SECTION_LEVEL";
        case SectionLayer::kTexts: return "SECTION_TEXT";
        case SectionLayer::kAxes: return "SECTION_AXIS";
    }
    return "";
}

double SectionX(double distanceMetres, int horizontalScale) { return distanceMetres * 1000.0 / horizontalScale; }
double SectionY(double elevationMetres, int verticalScale) { return elevationMetres * 1000.0 / verticalScale; }

SectionDrawing LayOutSection(const SectionData& data) {
    const int h = data.horizontalScale, v = data.verticalScale;
    // Neighbours along the section are neighbours by distance.
    std::vector<size_t> order(data.boreholes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return data.boreholes[a].distance < data.boreholes[b].distance; });

    SectionDrawing columns;
    std::vector<ColumnLevel> levels;
    std::vector<double> xs;
    for (size_t i : order) {
        const SectionBorehole& b = data.boreholes[i];
        const double x = SectionX(b.distance, h);
        SectionColumnMark mark;
        mark.name = b.name;
        mark.x = x;
        mark.top = SectionY(b.groundElevation, v);
        mark.bottom = SectionY(static_cast<double>(b.groundElevation) - b.drilledDepth, v);
        mark.firstShape = columns.shapes.size();
        const ColumnLevel level = LayOutColumn(b, x, v, columns);
        mark.level = level.y;
        columns.columns.push_back(mark);
        levels.push_back(level);
        xs.push_back(x);
    }

    SectionDrawing d;
    for (size_t k = 1; k < order.size(); ++k)
        if (xs[k] - xs[k - 1] < 2 * kColumnHalfWidth)
            AddSectionWarning(d.warnings, OverlapWarning(data.boreholes[order[k - 1]], data.boreholes[order[k]], h));

    SectionBox content;
    for (const SectionShape& s : columns.shapes) TakeShape(content, s);
    if (columns.shapes.empty()) content.Take(0, 0);

    // The elevation range: whole grid steps around everything the columns
    // drew, with room below for the distance marks.
    const double step = GridStep(v);
    const double stepY = SectionY(step, v);
    double lowStep = std::floor((content.bottom - kAxisClearance) / stepY);
    double highStep = std::ceil((content.top + 2) / stepY);
    const double yLow = lowStep * stepY, yHigh = highStep * stepY;
    const double xLeft = content.left - kAxisClearance, xRight = content.right + kAxisClearance;

    // What lines pass around: every text with a little air, and the columns.
    constexpr double kTextAir = 0.3;
    std::vector<SectionRect> texts, textsAndColumns;
    for (const SectionShape& s : columns.shapes)
        if (s.kind == SectionShape::Kind::kText)
            texts.push_back({s.x1 - kTextAir, s.x1 + s.width + kTextAir, s.y1 - s.height - kTextAir, s.y1 + kTextAir});
    textsAndColumns = texts;
    for (const SectionColumnMark& mark : columns.columns)
        textsAndColumns.push_back({mark.x - kColumnHalfWidth - kLevelLineOverhang, mark.x + kColumnHalfWidth + kLevelLineOverhang,
                                   mark.bottom, std::max(mark.top, mark.level.value_or(mark.top) + 2.0)});

    SectionPen axes(d, SectionLayer::kAxes);
    SectionPen grid(d, SectionLayer::kAxes, Rgb{160, 160, 160});
    SectionPen axisTexts(d, SectionLayer::kTexts);
    const double textHeight = SectionTextHeight(kSectionAxisPoints);
    axes.Line(xLeft, yLow, xLeft, yHigh);
    axes.Line(xRight, yLow, xRight, yHigh);
    for (double k = lowStep; k <= highStep + 1e-9; ++k) {
        const double y = k * stepY;
        const std::string label = ElevationText(k * step, step);
        if (k > lowStep) ClearedLine(grid, xLeft, y, xRight, y, kDotted, 1, textsAndColumns);
        axes.Line(xLeft - kSectionTick, y, xLeft, y);
        axes.Line(xRight, y, xRight + kSectionTick, y);
        axisTexts.TextRightAligned(xLeft - kSectionTick - 0.5, y + textHeight / 2, label, kSectionAxisPoints);
        axisTexts.Text(xRight + kSectionTick + 0.5, y + textHeight / 2, label, kSectionAxisPoints);
    }
    axisTexts.TextCentred(xLeft, yHigh + 1 + textHeight, "標高(m)", kSectionAxisPoints);
    axisTexts.TextCentred(xRight, yHigh + 1 + textHeight, "標高(m)", kSectionAxisPoints);

    // The distance axis, a mark per borehole; marks too close for their
    // labels put every other label a line lower.
    axes.Line(xLeft, yLow, xRight, yLow);
    double previousRight = -1e300;
    bool lowered = false;
    for (size_t k = 0; k < order.size(); ++k) {
        const double x = xs[k];
        axes.Line(x, yLow, x, yLow - kSectionTick);
        const std::string label = FormatNumber(data.boreholes[order[k]].distance, "0.0");
        const double width = SectionTextWidth(label, kSectionAxisPoints);
        lowered = x - width / 2 < previousRight + 0.5 ? !lowered : false;
        axisTexts.TextCentred(x, yLow - kSectionTick - 0.5 - (lowered ? textHeight + 0.3 : 0), label, kSectionAxisPoints);
        previousRight = x + width / 2;
    }
    axisTexts.TextRightAligned(xRight, yLow - kSectionTick - 0.5 - 2 * (textHeight + 0.3), "距離(m)", kSectionAxisPoints);

    // The title and the scales, centred over the section.
    const double middle = (xLeft + xRight) / 2;
    const double scalesTop = yHigh + 3 + textHeight + SectionTextHeight(kScalePoints);
    axisTexts.TextCentred(middle, scalesTop,
                          "縦 1/" + std::to_string(v) + "\u3000横 1/" + std::to_string(h), kScalePoints);
    axisTexts.TextCentred(middle, scalesTop + 1.5 + SectionTextHeight(kSectionTitlePoints), data.title, kSectionTitlePoints);

    // The groundwater surface: neighbours that both have a level are joined
    // from the end of one mark's line to the start of the next.
    SectionPen surface(d, SectionLayer::kLevels, Rgb{0, 0, 255});
    for (size_t k = 1; k < order.size(); ++k) {
        if (!levels[k - 1].y || !levels[k].y) continue;
        ClearedLine(surface, xs[k - 1] + kColumnHalfWidth + kLevelLineOverhang, *levels[k - 1].y,
                    xs[k] - kColumnHalfWidth - kLevelLineOverhang, *levels[k].y, kDashed, 2, texts);
    }

    const size_t frameShapes = d.shapes.size();
    d.shapes.insert(d.shapes.end(), columns.shapes.begin(), columns.shapes.end());
    for (SectionColumnMark mark : columns.columns) {
        mark.firstShape += frameShapes;
        d.columns.push_back(mark);
    }
    SectionBox all;
    for (const SectionShape& s : d.shapes) TakeShape(all, s);
    d.left = all.left, d.right = all.right, d.bottom = all.bottom, d.top = all.top;
    return d;
}

}  // namespace qz
