/*
 * Checks ChartPreview, which keeps a zoom and moves and hands out SurfaceParameters: Screen for
 * the picture, Printing for paper. Zoom is a percentage of the fitted magnification; it keeps the
 * base line where it was on screen and undoes moves. Moves shift the offsets by chart millimetres,
 * and Home restores the first picture. Printing places the chart by the survey's margins at full
 * size or at the zoom, keeping the moves.
 */
#include "print/chart_preview.h"

#include "document/survey.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// An A4 portrait page shown 105 units wide: half a unit per millimetre.
constexpr double kPageW = 210, kPageH = 297, kPicture = 105;

// Left margin 40 mm and bottom margin 30 mm are the values that the offsets are checked against.
ChartPreview MakePreview() {
    Survey survey;
    survey.LftMgn = 40;
    survey.BtmMgn = 30;
    return ChartPreview(kPageW, kPageH, kPicture, survey);
}

// Where X0 and the base line land, in surface units from the top-left corner.
double ChartLeft(const SurfaceParameters& p) { return p.LeftOffset * p.magnification; }
// The offsets are chart millimetres; multiplied by the magnification they give surface units.
double BaseLine(const SurfaceParameters& p) { return p.BaseOffset * p.magnification; }

// 105 units for 210 mm gives 0.5. The base line sits 5 mm above the bottom margin, 297 − 30 − 5 =
// 262 mm from the top.
TEST(ChartPreview, OpensWithThePageWidthFittingThePicture) {
    SurfaceParameters p = MakePreview().Screen();
    EXPECT_DOUBLE_EQ(p.magnification, 0.5);
    EXPECT_DOUBLE_EQ(p.LeftOffset, 40);
    EXPECT_DOUBLE_EQ(p.BaseOffset, 297 - 30 - 5);
    EXPECT_EQ(p.widths.WidthThin, 1);
    EXPECT_EQ(p.widths.WidthCasing, 2);
}

// 200 % of the fitted 0.5 is 1.0. The base offset halves to 131, so the base line stays at 131
// units, and the 10 mm move right is dropped, returning LeftOffset to 40.
TEST(ChartPreview, ZoomKeepsTheBaseLineAndUndoesMoves) {
    ChartPreview preview = MakePreview();
    double baseLine = BaseLine(preview.Screen());
    preview.Move(PreviewMove::kRight, "10");
    ASSERT_TRUE(preview.ApplyZoom("200"));
    SurfaceParameters p = preview.Screen();
    EXPECT_DOUBLE_EQ(p.magnification, 1.0);
    EXPECT_DOUBLE_EQ(BaseLine(p), baseLine);
    EXPECT_DOUBLE_EQ(p.LeftOffset, 40);
}

// Each bad text returns false and keeps the magnification, the base offset and the 150 % zoom from
// before.
TEST(ChartPreview, ZoomThatIsNoPositiveNumberChangesNothing) {
    for (const char* text : {"0", "abc", "", "-50"}) {
        ChartPreview preview = MakePreview();
        preview.ApplyZoom("150");
        preview.Move(PreviewMove::kUp, "7");
        SurfaceParameters before = preview.Screen();
        EXPECT_FALSE(preview.ApplyZoom(text)) << text;
        SurfaceParameters after = preview.Screen();
        EXPECT_EQ(after.magnification, before.magnification) << text;
        EXPECT_EQ(after.BaseOffset, before.BaseOffset) << text;
        EXPECT_EQ(preview.zoom(), 150) << text;
    }
}

// A move of 100 changes an offset by exactly 100 at either zoom: left and up add, right and down
// subtract.
TEST(ChartPreview, MovesArePitchChartMillimetresWhateverTheZoom) {
    struct Case { PreviewMove move; double left, base; };
    for (const char* zoom : {"100", "250"}) {
        for (Case c : {Case{PreviewMove::kLeft, 100, 0}, Case{PreviewMove::kRight, -100, 0},
                       Case{PreviewMove::kDown, 0, -100}, Case{PreviewMove::kUp, 0, 100}}) {
            ChartPreview preview = MakePreview();
            preview.ApplyZoom(zoom);
            SurfaceParameters before = preview.Screen();
            preview.Move(c.move, "100");
            SurfaceParameters after = preview.Screen();
            EXPECT_DOUBLE_EQ(after.LeftOffset - before.LeftOffset, c.left) << zoom;
            EXPECT_DOUBLE_EQ(after.BaseOffset - before.BaseOffset, c.base) << zoom;
        }
    }
}

// Home resets the zoom to 100 and clears the moves.
TEST(ChartPreview, HomeAfterZoomAndMovesGivesTheFirstPicture) {
    ChartPreview preview = MakePreview();
    SurfaceParameters first = preview.Screen();
    preview.ApplyZoom("300");
    preview.Move(PreviewMove::kUp, "20");
    preview.Move(PreviewMove::kLeft, "15");
    preview.Move(PreviewMove::kHome, "100");
    SurfaceParameters home = preview.Screen();
    EXPECT_EQ(preview.zoom(), 100);
    EXPECT_DOUBLE_EQ(home.magnification, first.magnification);
    EXPECT_DOUBLE_EQ(home.LeftOffset, first.LeftOffset);
    EXPECT_DOUBLE_EQ(home.BaseOffset, first.BaseOffset);
}

// At zoom 100 the chart sits 40 mm from the left edge, and its base line sits 35 mm above the
// bottom, the bottom margin plus 5 mm. Line widths come from the settings.
TEST(ChartPreview, PrintsAtTheMarginsOfThePaperAtFullSize) {
    Settings settings;
    settings.ThinLine = 3;
    settings.BoldLine = 6;
    ChartPreview preview = MakePreview();
    SurfaceParameters p = preview.Printing(settings);
    EXPECT_DOUBLE_EQ(p.magnification, 1);
    EXPECT_DOUBLE_EQ(ChartLeft(p), 40);
    EXPECT_DOUBLE_EQ(kPageH - BaseLine(p), 30 + 5);
    EXPECT_EQ(p.widths.WidthThin, 3);
    EXPECT_EQ(p.widths.WidthBold, 6);
}

TEST(ChartPreview, PrintsAtTheZoomWithTheBaseLineAtTheSameHeight) {
    Settings settings;
    ChartPreview preview = MakePreview();
    preview.ApplyZoom("200");
    SurfaceParameters p = preview.Printing(settings);
    EXPECT_DOUBLE_EQ(p.magnification, 2);
    EXPECT_DOUBLE_EQ(kPageH - BaseLine(p), 35);
    // The offset rule at 200 %: 4 + (40 − 8) × 2.
    EXPECT_DOUBLE_EQ(ChartLeft(p), 68);
}

TEST(ChartPreview, MovesCarryOverToPaper) {
    Settings settings;
    ChartPreview preview = MakePreview();
    preview.Move(PreviewMove::kUp, "10");
    preview.Move(PreviewMove::kRight, "12");
    SurfaceParameters p = preview.Printing(settings);
    EXPECT_DOUBLE_EQ(kPageH - BaseLine(p), 35 - 10);
    EXPECT_DOUBLE_EQ(ChartLeft(p), 40 - 12);
}

}  // namespace
}  // namespace qz
