// One borehole of the section: its column from GH down to the drilled depth
// divided at the strata, the names right of it, the level mark with its
// elevation and the test bars with their coefficients left of it, and the
// name and GH above it.
#include "common/number_format.h"
#include "section/section_pattern_fill.h"
#include "section/section_shapes.h"

#include <algorithm>

namespace qz {
namespace {

constexpr double kNamePoints = 9;
constexpr double kSmallPoints = 7;
constexpr double kLabelGap = 0.3;
constexpr double kTestBarOffset = 1.2;   // from the column's left edge
constexpr double kTestTick = 0.8;
constexpr Rgb kWaterColour{0, 0, 255};
constexpr Rgb kTestColour{192, 0, 0};

// A label of one side of the column before it is stacked.
struct SideLabel {
    double wantedTop;
    std::string text, plain;
    double points;
    SectionLayer layer;
    Rgb colour;
};

void PlaceSide(const std::vector<SideLabel>& labels, double edge, bool rightAligned, SectionDrawing& drawing) {
    std::vector<double> wanted, heights;
    for (const SideLabel& l : labels) {
        wanted.push_back(l.wantedTop);
        heights.push_back(SectionTextHeight(l.points));
    }
    const std::vector<double> tops = StackLabels(wanted, heights, kLabelGap);
    for (size_t i = 0; i < labels.size(); ++i) {
        SectionPen pen(drawing, labels[i].layer, labels[i].colour);
        if (rightAligned)
            pen.TextRightAligned(edge, tops[i], labels[i].text, labels[i].points, labels[i].plain);
        else
            pen.Text(edge, tops[i], labels[i].text, labels[i].points, labels[i].plain);
    }
}

// The ▽ with its apex on the level and a line across the column.
void LevelMark(double x, double y, SectionDrawing& drawing) {
    SectionPen pen(drawing, SectionLayer::kLevels, kWaterColour);
    constexpr double kHalf = 1.2, kHeight = 2.0;
    pen.Line(x - kColumnHalfWidth - kLevelLineOverhang, y, x + kColumnHalfWidth + kLevelLineOverhang, y, kSolid, 2);
    pen.Line(x - kHalf, y + kHeight, x + kHalf, y + kHeight, kSolid, 2);
    pen.Line(x + kHalf, y + kHeight, x, y, kSolid, 2);
    pen.Line(x, y, x - kHalf, y + kHeight, kSolid, 2);
}

}  // namespace

ColumnLevel LayOutColumn(const SectionBorehole& b, double x, int verticalScale, SectionDrawing& drawing) {
    const double left = x - kColumnHalfWidth, right = x + kColumnHalfWidth;
    const double top = SectionY(b.groundElevation, verticalScale);
    const double bottom = SectionY(b.groundElevation - b.drilledDepth, verticalScale);
    auto depthY = [&](double depth) { return SectionY(b.groundElevation - depth, verticalScale); };

    SectionPen column(drawing, SectionLayer::kColumns);
    column.Line(left, top, right, top, kSolid, 2);
    column.Line(right, top, right, bottom, kSolid, 2);
    column.Line(right, bottom, left, bottom, kSolid, 2);
    column.Line(left, bottom, left, top, kSolid, 2);

    // Strata: boundaries, patterns and names right of the column.
    std::vector<SideLabel> rightLabels;
    SectionPen patterns(drawing, SectionLayer::kPatterns, Rgb{64, 64, 64});
    double above = 0;
    for (const Stratum& s : b.strata) {
        if (above >= b.drilledDepth) break;
        const double lower = std::min<double>(s.depth, b.drilledDepth);
        const double yTop = depthY(above), yBottom = depthY(lower);
        if (s.depth < b.drilledDepth) column.Line(left, yBottom, right, yBottom);
        FillSoilPattern(SoilPatternOf(s.name), left, right, yBottom, yTop, patterns);
        rightLabels.push_back({(yTop + yBottom) / 2 + SectionTextHeight(kSmallPoints) / 2, s.name, "", kSmallPoints,
                               SectionLayer::kTexts, Rgb{}});
        above = lower;
    }
    PlaceSide(rightLabels, right + 1.5, false, drawing);

    // The level: its mark, and its elevation left of the column.
    std::vector<SideLabel> leftLabels;
    ColumnLevel level;
    double stackBase = top;   // the texts above the column start here
    if (b.levelKind == SectionBorehole::Level::kMeasured) {
        const double elevation = static_cast<double>(b.groundElevation) - b.level;
        const double y = SectionY(elevation, verticalScale);
        level.y = y;
        LevelMark(x, y, drawing);
        std::string text = FormatNumber(elevation, "0.00");
        if (b.level < 0) {
            // Above ground (artesian): the mark stands over the column, joined to it.
            SectionPen(drawing, SectionLayer::kLevels, kWaterColour).Line(x, top, x, y, kDotted);
            text += " (自噴 GL+" + FormatSingle(-b.level, "0.00") + ")";
            stackBase = y + 2.0;
        }
        leftLabels.push_back({y + SectionTextHeight(kSmallPoints) + 0.4, text, "", kSmallPoints, SectionLayer::kTexts,
                              kWaterColour});
    }

    // The tests: a bar over each interval and its coefficient beside it.
    SectionPen bars(drawing, SectionLayer::kColumns, kTestColour);
    const double barX = left - kTestBarOffset;
    for (const SectionTest& t : b.tests) {
        const double yTop = depthY(t.top), yBottom = depthY(t.bottom);
        bars.Line(barX, yTop, barX, yBottom, kSolid, 2);
        bars.Line(barX - kTestTick, yTop, barX, yTop);
        bars.Line(barX - kTestTick, yBottom, barX, yBottom);
        leftLabels.push_back({(yTop + yBottom) / 2 + SectionTextHeight(kSmallPoints) / 2, t.kText, t.kPlainText,
                              kSmallPoints, SectionLayer::kTexts, kTestColour});
    }
    PlaceSide(leftLabels, barX - kTestTick - 0.5, true, drawing);

    // Above the column: GH, the name and, without a level, "水位なし".
    SectionPen texts(drawing, SectionLayer::kTexts);
    double textBottom = stackBase + 1;
    auto above_ = [&](const std::string& text, double points) {
        const double height = SectionTextHeight(points);
        texts.TextCentred(x, textBottom + height, text, points);
        textBottom += height + kLabelGap;
    };
    if (b.levelKind != SectionBorehole::Level::kMeasured) above_("水位なし", kSmallPoints);
    above_("GH=" + FormatSingle(b.groundElevation, "0.00"), kSmallPoints);
    above_(b.name, kNamePoints);
    return level;
}

}  // namespace qz
