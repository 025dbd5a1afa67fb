/*
 * Checks how a page and zoom are chosen for a drawing and what the warning says when it does not
 * fit. DecidePage takes a PageRequest (an optional paper, a landscape flag and an optional zoom),
 * an output name and a PageMeasure giving the drawn extent for a paper and zoom, and returns the
 * paper, zoom and warnings. DerivedFittingZoom is checked against LargestFittingZoom while its
 * measurements are counted. Drawing's extents are exact at every zoom, so each expected number can
 * be worked out by hand.
 */
#include "print/page_rule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>

namespace qz {
namespace {

// A drawing placed as the chart is: `margin` mm in from the paper's left and
// bottom edges, growing to the right and upwards with the zoom.
PageMeasure Drawing(double widthMm, double heightMm, double margin = 10) {
    // Paper y runs down from the top edge. At 100 % a drawing 200 mm high on A4 portrait spans 87
    // to 287, and top goes negative once the drawing passes the top edge.
    return [=](const Paper& paper, double zoom) {
        DrawnExtent extent;
        extent.left = margin;
        extent.right = margin + widthMm * zoom / 100;
        extent.bottom = paper.heightMm - margin;
        extent.top = extent.bottom - heightMm * zoom / 100;
        return extent;
    };
}

// The paper names the cases expect show that these flags give A4 portrait and A3 landscape.
const Paper kA4Portrait = PaperOf(false, false);
const Paper kA3Landscape = PaperOf(true, true);

TEST(PageRule, PaperZoomAndWarningOfEveryRequest) {
    struct Case {
        const char* what;
        double width, height;
        PageRequest request;
        std::string paper;
        double zoom;
        int fittingZoom;   // -1: no warning
    };
    // The needed size is the drawing plus its 10 mm margin on the left and below, so 150 x 200
    // needs 160 x 210. With no paper given, the cases expect the first of A4 portrait, A4
    // landscape, A3 portrait and A3 landscape that holds it. 510 x 260 fits none, so A3 landscape
    // is kept with the warning 82, from 10 + 5 z <= 420.
    const Case cases[] = {
        {"narrow chart", 150, 200, {}, "A4 portrait", 100, -1},
        {"wide and low", 250, 150, {}, "A4 landscape", 100, -1},
        {"wide and tall", 250, 300, {}, "A3 portrait", 100, -1},
        {"wider still", 380, 250, {}, "A3 landscape", 100, -1},
        {"too wide for any page", 500, 250, {}, "A3 landscape", 100, 82},
        {"landscape asked for", 150, 150, {std::nullopt, true, 100}, "A4 landscape", 100, -1},
        {"half size", 380, 250, {std::nullopt, false, 50}, "A4 portrait", 50, -1},
        {"given page too small", 380, 250, {kA4Portrait, false, 100}, "A4 portrait", 100, 52},
        {"given page holds it", 150, 200, {kA3Landscape, false, 100}, "A3 landscape", 100, -1},
        {"fit on the given page", 380, 250, {kA4Portrait, false, std::nullopt}, "A4 portrait", 52, -1},
        {"fit enlarges", 150, 200, {kA4Portrait, false, std::nullopt}, "A4 portrait", 133, -1},
        {"fit without a page", 150, 200, {std::nullopt, false, std::nullopt}, "A4 portrait", 133, -1},
        {"fit on the largest", 500, 250, {std::nullopt, false, std::nullopt}, "A3 landscape", 82, -1},
    };
    // With no zoom, the largest whole fitting percentage is taken, and it may enlarge. On A4
    // portrait, 380 wide gives 10 + 3.8 z <= 210, so 52, and 150 wide gives 10 + 1.5 z <= 210, so
    // 133.
    for (const Case& c : cases) {
        const PageDecision decision = DecidePage(c.request, "out.pdf", Drawing(c.width, c.height));
        EXPECT_EQ(decision.paper.name, c.paper) << c.what;
        EXPECT_EQ(decision.zoom, c.zoom) << c.what;
        if (c.fittingZoom < 0) {
            EXPECT_TRUE(decision.warnings.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(decision.warnings.size(), 1u) << c.what;
        EXPECT_EQ(decision.warnings[0].fittingZoom, c.fittingZoom) << c.what;
        EXPECT_EQ(decision.warnings[0].paper.name, c.paper) << c.what;
    }
}

TEST(PageRule, DerivedFittingZoomIsTheSearchedOneAndMeasuresOnlyNearTheEdge) {
    struct Case {
        const char* what;
        double width, height, bulge;
        Paper paper;
        int mostMeasured;
    };
    const Case cases[] = {
        {"in proportion, far from the edge", 380, 250, 0, kA4Portrait, 0},
        {"in proportion, enlarged", 150, 200, 0, kA3Landscape, 0},
        {"growing faster, near the edge", 380, 250, 3, kA4Portrait, 2},
        {"growing slower", 500, 250, -3, kA3Landscape, 2},
        {"nothing fits", 100000, 250, 0, kA4Portrait, 0},
    };
    // Here the width grows faster (bulge 3) or slower (-3) than the zoom, so scaling the 100 %
    // extent is only an estimate. The result must still equal LargestFittingZoom, with at most
    // mostMeasured extra measurements.
    for (const Case& c : cases) {
        // The real drawing grows by (width + bulge × zoom / 100) × zoom / 100.
        auto real = [&](const Paper& paper, double zoom) {
            return Drawing(c.width + c.bulge * zoom / 100, c.height)(paper, zoom);
        };
        // The 100 % extent is known beforehand and not counted. Each later measurement is counted
        // and kept, so estimate answers that zoom exactly afterwards.
        std::map<double, DrawnExtent> measured = {{100, real(c.paper, 100)}};
        int measurements = 0;
        const PageMeasure measure = [&](const Paper& paper, double zoom) {
            ++measurements;
            return measured[zoom] = real(paper, zoom);
        };
        const PageEstimate estimate = [&](const Paper& paper, double zoom) {
            if (auto found = measured.find(zoom); found != measured.end()) return ZoomedExtent{found->second, true, 0};
            // The measurement at 100 % scaled about the drawing's corner on the paper.
            DrawnExtent scaled = measured.at(100);
            scaled.right = scaled.left + (scaled.right - scaled.left) * zoom / 100;
            scaled.top = scaled.bottom - (scaled.bottom - scaled.top) * zoom / 100;
            (void)paper;
            return ZoomedExtent{scaled, false, 0.5};
        };
        EXPECT_EQ(DerivedFittingZoom(c.paper, estimate, measure), LargestFittingZoom(c.paper, real)) << c.what;
        EXPECT_LE(measurements, c.mostMeasured) << c.what;
    }
}

TEST(PageRule, WarningNamesOutputSizeWithMarginsPageAndFittingZoom) {
    const PageDecision decision =
        DecidePage({kA4Portrait, false, 100}, "site.pdf page 2 (KB-2.GWA)", Drawing(380, 250, 40));
    ASSERT_EQ(decision.warnings.size(), 1u);
    const PageWarning& warning = decision.warnings[0];
    // 40 mm margin + 380 mm, and 250 mm + the 40 mm below.
    EXPECT_DOUBLE_EQ(warning.neededWidthMm, 420);
    EXPECT_DOUBLE_EQ(warning.neededHeightMm, 290);
    // Both sides bound the zoom: 40 + 3.8 z <= 210 gives 44, while 40 + 2.5 z <= 297 would allow
    // 102.
    EXPECT_EQ(warning.Text(),
              "site.pdf page 2 (KB-2.GWA): the drawing needs 420 x 290 mm with its margins at 100 %, more than its "
              "page, A4 portrait (210 x 297 mm), holds; it is cut; --zoom 44 (or --zoom fit) fits it");
    EXPECT_NE(warning.JapaneseText().find("420 × 290 mm"), std::string::npos);
    EXPECT_NE(warning.JapaneseText().find("A4 縦（210 × 297 mm）"), std::string::npos);
    EXPECT_NE(warning.JapaneseText().find("44 %"), std::string::npos);
    // The default request keeps 100 %, as the first table shows, so 510 x 260 ends on A3 landscape
    // with a warning.
    const PageDecision largest = DecidePage({}, "", Drawing(500, 250));
    ASSERT_EQ(largest.warnings.size(), 1u);
    EXPECT_EQ(largest.warnings[0].JapaneseText().rfind("図は余白を含めて 510 × 260 mm（100 %）で、A3 横（420 × 297 mm）", 0),
              0u)
        << largest.warnings[0].JapaneseText();
}

TEST(PageRule, DrawingCutAboveThePaperCountsThePartAbove) {
    // 400 mm high on A4 portrait: it reaches 113 mm above the paper's top edge.
    const PageDecision decision = DecidePage({kA4Portrait, false, 100}, "x.png", Drawing(100, 400));
    ASSERT_EQ(decision.warnings.size(), 1u);
    // 410 is 297 + 113: the part above the top edge adds to the height like any other.
    EXPECT_DOUBLE_EQ(decision.warnings[0].neededHeightMm, 410);
    EXPECT_EQ(decision.warnings[0].fittingZoom, 71);   // 10 + 4 z <= 297
}

TEST(PageRule, NothingDrawnNeverWarns) {
    const PageMeasure nothing = [](const Paper&, double) { return DrawnExtent{}; };
    const PageDecision decision = DecidePage({}, "x.png", nothing);
    EXPECT_EQ(decision.paper.name, std::string("A4 portrait"));
    EXPECT_TRUE(decision.warnings.empty());
}

TEST(PageRule, ScaleNoteOnlyAwayFromFullSize) {
    // The note's denominator is the survey's times 100 over the zoom, rounded: 100 × 100 / 72.5 =
    // 137.9 gives 138, and 200 × 100 / 51 = 392.2 gives 392.
    EXPECT_EQ(ScaleNote(100, 200), "");
    EXPECT_EQ(ScaleNote(50, 200), "at 50 % the paper scale is no longer the survey's 1/200 but about 1/400");
    EXPECT_EQ(ScaleNote(72.5, 100), "at 72.5 % the paper scale is no longer the survey's 1/100 but about 1/138");
    EXPECT_EQ(JapaneseScaleNote(100, 200), "");
    EXPECT_EQ(JapaneseScaleNote(51, 200), "倍率 51 % では、用紙上の縮尺は調査の 1/200 ではなく約 1/392 です。");
}

}  // namespace
}  // namespace qz
