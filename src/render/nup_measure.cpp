/*
 * Measures an N-up page by keeping one ChartMeasure per readable slot and merging their results.
 * Each call places every slot's chart on the paper at the zoom, asks each ChartMeasure for its
 * extent or estimate, and widens one page extent over all of them. The returned measure functions
 * hold this object, so it must outlive them.
 */
#include "render/nup_measure.h"

#include "composition/nup_placement.h"
#include "document/survey.h"

#include <algorithm>

namespace qz {
namespace {

// Grows page to the smallest box that holds both extents.
void Widen(DrawnExtent& page, const DrawnExtent& chart) {
    page.left = std::min(page.left, chart.left);
    page.top = std::min(page.top, chart.top);
    page.right = std::max(page.right, chart.right);
    page.bottom = std::max(page.bottom, chart.bottom);
}

}  // namespace

NupMeasure::NupMeasure(const CompositionList& list, std::vector<std::pair<int, Survey>>& slotSurveys,
                       const Settings& settings)
    : list_(list), slotSurveys_(slotSurveys), settings_(settings) {
    for (auto& [slot, survey] : slotSurveys_) charts_.push_back(std::make_unique<ChartMeasure>(survey, settings_));
}

std::vector<SurfaceParameters> NupMeasure::Placed(const Paper& paper, double zoom) const {
    NupPlacement placement(paper.widthMm, paper.heightMm, paper.widthMm);
    placement.ApplyZoom(ZoomText(zoom));
    std::vector<SurfaceParameters> placed;
    // Index i here matches charts_[i] and slotSurveys_[i]; the slot number picks the list entry.
    for (const auto& [slot, survey] : slotSurveys_) placed.push_back(placement.Printing(list_.entries[slot], settings_));
    return placed;
}

PageMeasure NupMeasure::Measure() {
    return [this](const Paper& paper, double zoom) {
        // The page holds the composition only when it holds each chart.
        const std::vector<SurfaceParameters> placed = Placed(paper, zoom);
        DrawnExtent page;
        for (size_t i = 0; i < charts_.size(); ++i) Widen(page, charts_[i]->Measured(placed[i]));
        return page;
    };
}

PageEstimate NupMeasure::Estimate() {
    return [this](const Paper& paper, double zoom) {
        const std::vector<SurfaceParameters> placed = Placed(paper, zoom);
        ZoomedExtent page;
        page.exact = true;
        for (size_t i = 0; i < charts_.size(); ++i) {
            // Derivations start from full size, the zoom most often measured anyway.
            if (charts_[i]->empty()) charts_[i]->Measured(Placed(paper, 100)[i]);
            const ZoomedExtent chart = charts_[i]->Estimated(placed[i]);
            Widen(page.extent, chart.extent);
            // The page is exact only when every chart is exact, and it is as uncertain as its
            // least certain chart.
            page.exact = page.exact && chart.exact;
            page.uncertaintyMm = std::max(page.uncertaintyMm, chart.uncertaintyMm);
        }
        return page;
    };
}

int NupMeasure::FittingZoom(const Paper& paper, int highest) {
    return DerivedFittingZoom(paper, Estimate(), Measure(), highest);
}

int NupMeasure::runs() const {
    int runs = 0;
    for (const auto& chart : charts_) runs += chart->runs();
    return runs;
}

}  // namespace qz
