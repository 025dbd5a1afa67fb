#pragma once
// How far the printed N-up page reaches, from one measurement of each slot's
// chart per zoom. A slot's chart is placed on the page by its offsets alone,
// so another paper only shifts a slot's measurement and another zoom is
// derived from it, as for a single chart (render/chart_measure.h); the page
// reaches as far as its farthest chart.
#include "composition/composition_list.h"
#include "print/page_rule.h"
#include "render/chart_measure.h"

#include <memory>
#include <utility>
#include <vector>

namespace qz {

struct Settings;
struct Survey;

class NupMeasure {
public:
    // `slotSurveys` holds each readable slot with its survey; it and the
    // list must outlive the measure and keep their slots.
    NupMeasure(const CompositionList& list, std::vector<std::pair<int, Survey>>& slotSurveys,
               const Settings& settings);

    // Every used slot's chart as printing places the page on a paper at a zoom.
    PageMeasure Measure();
    PageEstimate Estimate();
    // The largest whole zoom that fits every chart on the paper, derived.
    int FittingZoom(const Paper& paper, int highest = 1000);

    // The chart runs measured so far, over all slots.
    int runs() const;

private:
    std::vector<SurfaceParameters> Placed(const Paper& paper, double zoom) const;

    const CompositionList& list_;
    std::vector<std::pair<int, Survey>>& slotSurveys_;
    const Settings& settings_;
    // One per entry of slotSurveys_, in its order.
    std::vector<std::unique_ptr<ChartMeasure>> charts_;
};

}  // namespace qz
