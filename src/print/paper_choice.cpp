/*
 * Picks the smallest standard paper on which the chart, laid out by a ChartPreview at the zoom
 * text and measured by the caller's ChartMeasure, lies within the page. When none holds it, A3
 * landscape is returned, marked as not fitting. The choice then carries the chart's size on it and
 * the largest whole zoom that fits, found by halving.
 */
#include "print/paper_choice.h"

#include "common/number_format.h"
#include "print/chart_preview.h"

#include <cmath>

namespace qz {
namespace {

constexpr Paper kPapers[] = {
    {"A4 portrait", 210, 297},
    {"A4 landscape", 297, 210},
    {"A3 portrait", 297, 420},
    {"A3 landscape", 420, 297},
};
constexpr Paper kLargest = kPapers[3];

DrawnExtent ExtentOn(const Paper& paper, const Survey& survey, const Settings& settings, const std::string& zoomText,
                     const ChartMeasure& measure) {
    // Making the picture width equal to the paper width gives the preview a magnification of 1
    // before zooming.
    ChartPreview preview(paper.widthMm, paper.heightMm, paper.widthMm, survey);
    // A zoom text that is no positive number leaves the preview at 100 %.
    preview.ApplyZoom(zoomText);
    return measure(preview.Printing(settings));
}

}  // namespace

PaperChoice ChoosePaper(const Survey& survey, const Settings& settings, const std::string& zoomText, bool landscape,
                        const ChartMeasure& measure) {
    for (const Paper& paper : kPapers) {
        if (landscape && paper.widthMm < paper.heightMm) continue;
        if (ExtentOn(paper, survey, settings, zoomText, measure).Within(paper.widthMm, paper.heightMm))
            return {paper, true};
    }
    PaperChoice choice{kLargest, false};
    const DrawnExtent extent = ExtentOn(kLargest, survey, settings, zoomText, measure);
    choice.chartWidthMm = extent.width();
    choice.chartHeightMm = extent.height();
    // The chart shrinks with the zoom: the largest whole zoom that fits, by halving.
    auto fitsAt = [&](int zoom) {
        return ExtentOn(kLargest, survey, settings, std::to_string(zoom), measure)
            .Within(kLargest.widthMm, kLargest.heightMm);
    };
    // The search runs from 0 to the zoom asked for, rounded down: "72.5" gives 72. A result of 0
    // means no zoom fits.
    int low = 0, high = static_cast<int>(std::floor(LeadingNumber(zoomText)));
    while (low < high) {
        // Rounding the middle up ensures that low = middle always shrinks the range, so the loop
        // ends.
        const int middle = (low + high + 1) / 2;
        if (fitsAt(middle))
            low = middle;
        else
            high = middle - 1;
    }
    choice.fittingZoom = low;
    return choice;
}

}  // namespace qz
