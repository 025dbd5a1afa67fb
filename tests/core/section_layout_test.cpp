// The section's layout from boreholes made in place: an artesian level, the
// labels beside a column, the grid step of the vertical scale and columns
// that overlap.
#include "section/section_drawing.h"
#include "section/section_outputs.h"
#include "section/section_shapes.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// Two strata, one ending at 2 m and one at the drilled depth. No level is set unless a test sets
// one.
SectionBorehole MadeBorehole(const std::string& name, double distance, float gh, float depth) {
    SectionBorehole b;
    b.file = name + ".GWA";
    b.name = name;
    b.groundElevation = gh;
    b.drilledDepth = depth;
    b.strata = {{2, "盛土"}, {depth, "砂礫"}};
    b.distance = distance;
    return b;
}

TEST(SectionLayout, AnArtesianLevelStandsAboveItsColumnWithItsValue) {
    SectionData data;
    data.boreholes = {MadeBorehole("A", 0, 10, 8), MadeBorehole("B", 30, 12, 8)};
    data.boreholes[0].levelKind = SectionBorehole::Level::kMeasured;
    data.boreholes[0].level = -0.5f;
    data.boreholes[1].levelKind = SectionBorehole::Level::kMeasured;
    data.boreholes[1].level = 1.25f;
    const SectionDrawing drawing = LayOutSection(data);
    ASSERT_EQ(drawing.columns.size(), 2u);
    // A level of -0.5 below a ground of 10 gives an elevation of 10.5. At 5 drawing units per
    // metre that is 52.5, above the column top. B gives 12 - 1.25 = 10.75.
    EXPECT_DOUBLE_EQ(*drawing.columns[0].level, 10.5 * 5);
    EXPECT_GT(*drawing.columns[0].level, drawing.columns[0].top);
    EXPECT_DOUBLE_EQ(*drawing.columns[1].level, 10.75 * 5);
    const std::string lines = SectionJsonLines(drawing);
    // Only the artesian level adds the flowing note with its height above ground.
    EXPECT_NE(lines.find("\"text\":\"10.50 (自噴 GL+0.50)\""), std::string::npos);
    EXPECT_NE(lines.find("\"text\":\"10.75\""), std::string::npos);
    // The name and GH of A stand above its level mark, not on it.
    for (const SectionShape& s : drawing.shapes) {
        if (s.kind == SectionShape::Kind::kText && (s.text == "A" || s.text == "GH=10.00")) {
            // Each of A's name and GH labels must end more than 2 units above the level mark.
            EXPECT_GT(s.y2, *drawing.columns[0].level + 2) << s.text;
        }
    }
    EXPECT_TRUE(drawing.warnings.empty());
}

// Boreholes 4 m apart at a horizontal scale of 1/1000 are closer than a column's width, so one
// warning names both in English and Japanese.
TEST(SectionLayout, ColumnsCloserThanTheirWidthAreNamedInAWarning) {
    SectionData data;
    data.boreholes = {MadeBorehole("A", 0, 10, 8), MadeBorehole("B", 4, 12, 8)};
    const SectionDrawing drawing = LayOutSection(data);
    ASSERT_EQ(drawing.warnings.size(), 1u);
    EXPECT_NE(drawing.warnings[0].text.find("A and B overlap at the horizontal scale 1/1000"), std::string::npos);
    EXPECT_NE(drawing.warnings[0].japanese.find("重なります"), std::string::npos);
}

TEST(SectionLayout, LabelsThatWouldOverlapMoveDownBelowTheOneAbove) {
    // Wanted tops 10, 9.5 and 3 with heights 2 and a gap of 0.5.
    const std::vector<double> tops = StackLabels({9.5, 10, 3}, {2, 2, 2}, 0.5);
    EXPECT_DOUBLE_EQ(tops[1], 10);
    EXPECT_DOUBLE_EQ(tops[0], 7.5);
    EXPECT_DOUBLE_EQ(tops[2], 3);
}

TEST(SectionLayout, TheGridStepSuitsTheVerticalScale) {
    struct Case {
        int scale;
        double step;   // metres between grid lines
    };
    // The step in metres is scale / 100. On paper that is step × 1000 / scale = 10 units for every
    // case.
    for (const Case& c : {Case{100, 1}, Case{200, 2}, Case{500, 5}, Case{1000, 10}, Case{50, 0.5}}) {
        SectionData data;
        data.verticalScale = c.scale;
        data.boreholes = {MadeBorehole("A", 0, 10, 8)};
        std::vector<double> grid;
        // Consecutive lines with the same y belong to one grid level, so only the first y of each
        // run is kept.
        for (const SectionShape& s : LayOutSection(data).shapes)
            if (s.layer == SectionLayer::kAxes && s.kind == SectionShape::Kind::kLine && s.style == kDotted &&
                (grid.empty() || grid.back() != s.y1))
                grid.push_back(s.y1);
        ASSERT_GE(grid.size(), 2u) << c.scale;
        EXPECT_NEAR(grid[1] - grid[0], c.step * 1000 / c.scale, 1e-9) << c.scale;
    }
}

}  // namespace
}  // namespace qz
