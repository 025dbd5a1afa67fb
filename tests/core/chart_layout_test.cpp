/*
 * Checks how ComputeLayout turns a survey and settings into the paper geometry of a chart: the
 * header band above ground, the ground line, the column edges that the content case picks, and the
 * width of the water-level column. ScanDrillingTable and Digits are checked as helpers whose
 * counts feed that layout. The last two tests build a ChartRun on a FixedMetricsSurface at
 * magnification 2. They check font fitting and text placement in magnified surface units.
 */
#include "chart/chart_layout.h"

#include "chart/chart_run.h"
#include "chart_test_support.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

using test::PlainSurvey;

// Every row written here has casing depth 0 and hole depth 5; only the date, the after-work flag
// and the level vary.
void AddRow(Survey& survey, int i, float month, float day, int16_t afterWork, float level) {
    survey.rows[i] = DrillingRow{month, day, afterWork, 0, 5, level};
}

// A negative level lies above ground. Dtop is minus the whole metres needed to reach it, and the
// band grows by those metres at the scale: 1.2 m at 1/100 rounds up to 2 m, which is 20 mm, so the
// band is 40 mm.
TEST(ChartLayout, HeaderBandGrowsByWholeMetresForLevelsAboveGround) {
    struct Case { float level; int16_t scale; double Dtop; double band; };
    const Case cases[] = {
        {2.5f, 200, 0, 20},     // below ground: exactly 20 mm
        {0.0f, 200, 0, 20},
        {-0.3f, 200, -1, 25},   // 0.3 m above ground at 1/200: one metre more, 5 mm
        {-1.0f, 200, -1, 25},
        {-1.2f, 100, -2, 40},
    };
    for (const Case& c : cases) {
        Survey survey = PlainSurvey(10, c.scale);
        // Row 0 lies 3 m below ground, so only row 1's level can raise the header.
        AddRow(survey, 0, 4, 1, 0, 3);
        AddRow(survey, 1, 4, 1, 1, c.level);
        ChartLayout layout = ComputeLayout(survey, Settings{});
        EXPECT_EQ(layout.Dtop, c.Dtop) << c.level;
        EXPECT_NEAR(layout.Y2 - layout.Y1, c.band, 1e-9) << c.level;
    }
}

// Y1 is the drilled depth on paper: 10 m is 20 mm at 1/500 and 200 mm at 1/50. y counts upward
// from the bottom of the hole, so y(0) is the ground line and y(10) is 0.
TEST(ChartLayout, GroundLineLiesAtTheDrilledDepthOnPaper) {
    EXPECT_NEAR(ComputeLayout(PlainSurvey(10, 500), Settings{}).Y1, 20, 1e-9);
    EXPECT_NEAR(ComputeLayout(PlainSurvey(10, 50), Settings{}).Y1, 200, 1e-9);
    ChartLayout layout = ComputeLayout(PlainSurvey(10, 200), Settings{});
    EXPECT_NEAR(layout.y(0), layout.Y1, 1e-9);
    EXPECT_NEAR(layout.y(10), 0, 1e-9);
}

// The scan stops at the empty row 1, so row 2's level, 2 m above ground, is never seen and Dtop
// stays 0.
TEST(ChartLayout, LevelsAfterTheFirstEmptyRowDoNotRaiseTheHeader) {
    Survey survey = PlainSurvey();
    AddRow(survey, 0, 4, 1, 0, 3);
    AddRow(survey, 2, 4, 2, 0, -2);   // row 1 is empty
    EXPECT_EQ(ComputeLayout(survey, Settings{}).Dtop, 0);
}

// An AQT or CST extension picks the test kind, and the two names pick which tests are present; a
// TXT extension gives NoTests whatever is named.
TEST(ChartLayout, ContentCaseFollowsTheNamedFiles) {
    struct Case { const char* aqt; const char* jft; const char* ext; ContentCase expected; };
    const Case cases[] = {
        {"KB", "", "AQT", ContentCase::AqOnly},   {"", "", "AQT", ContentCase::NoTests},
        {"", "KB", "AQT", ContentCase::JftOnly},  {"KB", "KB", "AQT", ContentCase::AqJft},
        {"KB", "KB", "CST", ContentCase::CsJft},  {"KB", "", "CST", ContentCase::CsOnly},
        {"KB", "KB", "TXT", ContentCase::NoTests}, {"KB", "", "TXT", ContentCase::NoTests},
    };
    for (const Case& c : cases) EXPECT_EQ(ContentCaseOf(c.aqt, c.jft, c.ext), c.expected) << c.aqt << c.jft << c.ext;
}

// Read from the table: with both tests, X4 lies 20 right of X3 and the next two columns are 70
// wide each. With no tests, a single 50-wide column follows X2.
TEST(ChartLayout, ColumnEdgesOfEachContentCase) {
    struct Case { const char* aqt; const char* jft; const char* ext; double X3, X4, X5, X6; };
    // KaifukuWid 60, SuiiWaku0 70, SuiiWaku1 50, no legend margin, no readings.
    const Case cases[] = {
        {"KB", "", "AQT", 45, 60, 130, 200},  {"", "", "AQT", 20, 20, 20, 70},
        {"", "KB", "AQT", 26, 46, 116, 186},  {"KB", "KB", "AQT", 45, 65, 135, 205},
        {"KB", "KB", "CST", 45, 65, 135, 205}, {"KB", "", "CST", 45, 60, 60, 130},
    };
    Settings settings;
    settings.SuiiWaku0 = 70;
    settings.SuiiWaku1 = 50;
    for (const Case& c : cases) {
        Survey survey = PlainSurvey();
        survey.AqtFName = c.aqt;
        survey.JFTFname = c.jft;
        survey.ExtTxt = c.ext;
        // Legend 1 is the lower-left legend, which adds no margin.
        survey.OptHIchi = 1;
        ChartLayout l = ComputeLayout(survey, settings);
        EXPECT_EQ(l.X0, 0);
        EXPECT_EQ(l.X1, 10);
        EXPECT_EQ(l.X2, 20);
        EXPECT_EQ(l.X3, c.X3) << c.aqt << c.jft << c.ext;
        EXPECT_EQ(l.X4, c.X4) << c.aqt << c.jft << c.ext;
        EXPECT_EQ(l.X5, c.X5) << c.aqt << c.jft << c.ext;
        EXPECT_EQ(l.X6, c.X6) << c.aqt << c.jft << c.ext;
        EXPECT_EQ(l.X7, l.X6);
    }
}

TEST(ChartLayout, WaterLevelColumnWidensForReadingsAndLegendMargin) {
    struct Case { int rows; int16_t legend; int16_t defLegend; double width; };
    const Case cases[] = {
        {30, 1, 1, 160},   // 30 readings need 5 × 32 mm even when SuiiWaku0 is 60
        {3, 1, 1, 60},     // lower-left legend adds nothing
        {3, 2, 1, 90},     // lower right adds CPWMargin
        {3, 2, 0, 60},     // ... only with DefLegend
        {20, 2, 1, 110},   // the margin is absorbed by the readings' own room
    };
    for (const Case& c : cases) {
        Survey survey = PlainSurvey();
        survey.AqtFName = "KB";
        // Raises the table end so that 20 and 30 rows get scanned; otherwise the scan stops at the
        // last row index, as the full-table case below shows.
        survey.lastRowIndex = 40;
        for (int i = 0; i < c.rows; ++i) AddRow(survey, i, 4, 1 + i, 0, 3);
        survey.OptHIchi = c.legend;
        Settings settings;
        settings.DefLegend = c.defLegend;
        ChartLayout l = ComputeLayout(survey, settings);
        EXPECT_EQ(l.X6 - l.X5, c.width) << c.rows << " rows, legend " << c.legend;
    }
}

// With rows 0 to 14 all filled, the count is 14, the last row index. Emptying row 6 cuts it to 6,
// and Check2 then drops the after-work rows among rows 0 to 5.
TEST(ChartLayout, PlottedRowCountStopsAtTheFirstEmptyRowAndDropsAfterWorkRows) {
    Survey survey = PlainSurvey();
    for (int i = 0; i <= 14; ++i) AddRow(survey, i, 4, 1, i % 2, 3);
    EXPECT_EQ(ScanDrillingTable(survey).plottedRowCount, 14);   // full table: the last row index
    survey.rows[6] = DrillingRow{};
    EXPECT_EQ(ScanDrillingTable(survey).plottedRowCount, 6);
    survey.Check2 = 1;
    EXPECT_EQ(ScanDrillingTable(survey).plottedRowCount, 3);   // rows 1, 3 and 5 are after work
}

// The sign counts as one digit and the count stops at 8: −0.5 gives 2, and both 10 000 000 and 5e9
// give 8.
TEST(ChartLayout, DigitsCountsIntegerDigitsAndTheSign) {
    struct Case { double v; int digits; };
    const Case cases[] = {{0, 1}, {9.99, 1}, {10, 2}, {12.35, 2}, {999, 3}, {1000, 4},
                          {-0.5, 2}, {-12, 3}, {9999999, 7}, {10000000, 8}, {5e9, 8}};
    for (const Case& c : cases) EXPECT_EQ(Digits(c.v), c.digits) << c.v;
}

// Sizes are tried from the start size down by the step, and the end size is returned when none
// fits. The alphabet is 13 ems, about 13 × 4 × 25.4 / 72 ≈ 18.3 mm even at 4 pt, so it gets the
// end size.
TEST(ChartRun, FittedFontSizeStopsAtTheFirstSizeThatFitsOrKeepsTheEndSize) {
    Survey survey = PlainSurvey();
    Settings settings;
    FixedMetricsSurface surface;
    ChartCarryOver carry;
    // The magnification of 2 doubles every size and position set on the surface.
    ChartRun run(survey, settings, surface, SurfaceParameters{2, 0, 0, {}}, carry, false);
    // "ABCD" is two ems wide: 2 × p × 25.4 / 72 mm fits 18 mm up to p = 25.5.
    EXPECT_DOUBLE_EQ(run.FitFontSize("ABCD", 30, 4, 1, 18, Fit::kNotWider), 25);
    EXPECT_DOUBLE_EQ(surface.FontSize(), 50);   // the size is set magnified
    EXPECT_DOUBLE_EQ(run.FitFontSize("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 12, 4, 1, 18, Fit::kNotWider), 4);
    // At exactly the width, only "not wider" fits.
    double exact = 18 * 72 / 25.4 / 2;
    // At this size "ABCD" is exactly 18 mm wide, so the two fit rules part here.
    EXPECT_NEAR(run.FitFontSize("ABCD", exact, exact - 1, 1, 18, Fit::kNotWider), exact, 1e-9);
    EXPECT_NEAR(run.FitFontSize("ABCD", exact, exact - 1, 1, 18, Fit::kNarrower), exact - 1, 1e-9);
}

TEST(ChartRun, PlacementRulesWorkOnMagnifiedPositions) {
    Survey survey = PlainSurvey();
    Settings settings;
    FixedMetricsSurface surface;
    ChartCarryOver carry;
    ChartRun run(survey, settings, surface, SurfaceParameters{2, 0, 0, {}}, carry, false);
    const double W = 6, H = 4;
    EXPECT_DOUBLE_EQ(run.PlacedX(CentredBetween(0, 20), W), 17);
    EXPECT_DOUBLE_EQ(run.PlacedX(CentredOn(15), W), 27);
    EXPECT_DOUBLE_EQ(run.PlacedX(RightAlignedAt(10), W), 14);
    EXPECT_DOUBLE_EQ(run.PlacedX(From(3), W), 6);
    EXPECT_DOUBLE_EQ(run.PlacedY(TopAt(5), H), -10);
    EXPECT_DOUBLE_EQ(run.PlacedY(VerticallyCentredOn(5), H), -12);
    EXPECT_DOUBLE_EQ(run.PlacedY(BottomAt(5), H), -14);
    EXPECT_DOUBLE_EQ(run.PlacedY(JustAbove(5), H), -14.4);
}

}  // namespace
}  // namespace qz
