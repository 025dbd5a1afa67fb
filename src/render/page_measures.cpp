/*
 * Builds page measures as functions that, for each paper and zoom, lay out the chart or the slots
 * as printing would, draw them through an ExtentSurface inside MeasureOnly, and return the extent
 * drawn. They hold the survey, list and settings by reference, so those must outlive every copy of
 * the function.
 */
#include "render/page_measures.h"

#include "render/chart_output.h"
#include "chart/draw_chart.h"
#include "composition/nup_placement.h"
#include "document/survey.h"
#include "print/chart_preview.h"
#include "sheet/record_sheet.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace qz {

PageMeasure ChartPageMeasure(Survey& survey, const Settings& settings) {
    return [&survey, &settings](const Paper& paper, double zoom) {
        // A fresh preview on each call puts the chart on this paper at this zoom.
        ChartPreview preview(paper.widthMm, paper.heightMm, paper.widthMm, survey);
        preview.ApplyZoom(ZoomText(zoom));
        DrawnExtent extent;
        MeasureOnly([&](Surface& measuring) {
            ExtentSurface measured(measuring);
            DrawChart(survey, settings, measured, preview.Printing(settings));
            // Copied out inside the callback because the measuring surface exists only there.
            extent = measured.Extent();
        });
        return extent;
    };
}

PageMeasure NupPageMeasure(const CompositionList& list, std::vector<std::pair<int, Survey>>& slotSurveys,
                           const Settings& settings) {
    return [&list, &slotSurveys, &settings](const Paper& paper, double zoom) {
        NupPlacement placement(paper.widthMm, paper.heightMm, paper.widthMm);
        placement.ApplyZoom(ZoomText(zoom));
        DrawnExtent extent;
        MeasureOnly([&](Surface& measuring) {
            // One extent over every slot: the page holds the composition only
            // when it holds each chart.
            ExtentSurface measured(measuring);
            for (auto& [slot, survey] : slotSurveys)
                DrawChart(survey, settings, measured, placement.Printing(list.entries[slot], settings));
            extent = measured.Extent();
        });
        return extent;
    };
}

PageMeasure SheetPageMeasure(const Survey& survey, const Settings& settings) {
    // The sheet is the same on every paper and at every zoom: measured once.
    auto kept = std::make_shared<std::optional<DrawnExtent>>();
    return [&survey, &settings, kept](const Paper&, double) {
        if (*kept) return **kept;
        DrawnExtent extent;
        MeasureOnly([&](Surface& measuring) {
            const int count = SheetPageCount(survey);
            for (int page = 1; page <= count; ++page) {
                // Each page gets a fresh ExtentSurface; a page that draws nothing is skipped, so
                // the union stays as it was.
                ExtentSurface measured(measuring);
                DrawRecordSheet(survey, settings, measured, SheetParameters::Printing(0), page);
                const DrawnExtent& one = measured.Extent();
                if (one.empty()) continue;
                extent.left = std::min(extent.left, one.left);
                extent.top = std::min(extent.top, one.top);
                extent.right = std::max(extent.right, one.right);
                extent.bottom = std::max(extent.bottom, one.bottom);
            }
        });
        *kept = extent;
        return extent;
    };
}

}  // namespace qz
