#include "composition/nup_placement.h"

#include "settings/settings.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// An A3 landscape page shown 210 units wide: half a unit per millimetre.
constexpr double kNupPageW = 420, kPageH = 297, kPicture = 210;

// Where X0 and the base line land, in surface units from the page's
// left edge and up from the line 5 mm above its bottom edge.
double NupChartLeft(const SurfaceParameters& p) { return p.LeftOffset * p.magnification; }
double BaseAboveLine(const SurfaceParameters& p, double unitsPerMm) {
    return (kPageH - 5) * unitsPerMm - p.BaseOffset * p.magnification;
}

TEST(NupPlacement, AtFullSizeEachSlotStandsAtItsPosition) {
    NupPlacement placement(kNupPageW, kPageH, kPicture);
    const CompositionSlot slot{"A.GWA", 150, 30, 0};
    SurfaceParameters screen = placement.Screen(slot);
    EXPECT_DOUBLE_EQ(screen.magnification, 0.5);
    EXPECT_DOUBLE_EQ(screen.LeftOffset, 150);
    EXPECT_DOUBLE_EQ(screen.BaseOffset, kPageH - 35);
    EXPECT_EQ(screen.widths.WidthBold, 2);

    Settings settings;
    settings.BoldLine = 5;
    SurfaceParameters printing = placement.Printing(slot, settings);
    EXPECT_DOUBLE_EQ(printing.magnification, 1);
    EXPECT_DOUBLE_EQ(printing.LeftOffset, 150);
    EXPECT_DOUBLE_EQ(printing.BaseOffset, kPageH - 35);
    EXPECT_EQ(printing.widths.WidthBold, 5);
}

TEST(NupPlacement, HalfZoomHalvesChartsAndTheirDistances) {
    NupPlacement placement(kNupPageW, kPageH, kPicture);
    ASSERT_TRUE(placement.ApplyZoom("50"));
    for (const CompositionSlot& slot : {CompositionSlot{"A.GWA", 10, 30, 0}, CompositionSlot{"B.GWA", 150, 80, 0}}) {
        SurfaceParameters screen = placement.Screen(slot);
        EXPECT_DOUBLE_EQ(screen.magnification, 0.25);
        EXPECT_DOUBLE_EQ(NupChartLeft(screen), slot.x * 0.5 * 0.5);
        EXPECT_DOUBLE_EQ(BaseAboveLine(screen, 0.5), slot.y * 0.5 * 0.5);

        // On paper the base line keeps the same rule; the left edge follows
        // the printing rule of the preview, 4 + (x − 2) / 2.
        SurfaceParameters printing = placement.Printing(slot, Settings{});
        EXPECT_DOUBLE_EQ(printing.magnification, 0.5);
        EXPECT_DOUBLE_EQ(BaseAboveLine(printing, 1), slot.y * 0.5);
        EXPECT_DOUBLE_EQ(NupChartLeft(printing), 4 + (slot.x - 2) / 2);
    }
}

TEST(NupPlacement, ZoomThatIsNoPositiveNumberChangesNothing) {
    const CompositionSlot slot{"A.GWA", 10, 30, 0};
    for (const char* text : {"0", "-20", "abc", ""}) {
        NupPlacement placement(kNupPageW, kPageH, kPicture);
        placement.ApplyZoom("150");
        SurfaceParameters before = placement.Screen(slot);
        EXPECT_FALSE(placement.ApplyZoom(text)) << text;
        EXPECT_EQ(placement.zoom(), 150) << text;
        EXPECT_EQ(placement.Screen(slot).magnification, before.magnification) << text;
        EXPECT_EQ(placement.Screen(slot).BaseOffset, before.BaseOffset) << text;
    }
}

}  // namespace
}  // namespace qz
