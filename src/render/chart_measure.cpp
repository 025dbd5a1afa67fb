#include "render/chart_measure.h"

#include "chart/draw_chart.h"
#include "chart/extent_surface.h"
#include "chart/run_counting_surface.h"
#include "fielddata/field_file_stamps.h"
#include "print/chart_preview.h"
#include "print/printed_extent.h"
#include "render/chart_output.h"

#include <cmath>

namespace qz {
namespace {

constexpr double kStrayMm = 0.2;
constexpr double kStrayPerZoomMm = 0.01;

}  // namespace

ChartMeasure::ChartMeasure(Survey& survey, const Settings& settings) : survey_(survey), settings_(settings) {}

bool ChartMeasure::ForgetIfChanged() {
    if (measurements_.empty()) return false;
    if (survey_ == measuredSurvey_ && settings_ == measuredSettings_ && FieldFileStamps(survey_) == measuredStamps_)
        return false;
    measurements_.clear();
    fileWarnings_.clear();
    return true;
}

void ChartMeasure::KeepWhatWasMeasured() {
    // Taken after the run: a run normalises the survey's test folders, and
    // the survey as the run left it is the one the next run sees.
    measuredSurvey_ = survey_;
    measuredSettings_ = settings_;
    measuredStamps_ = FieldFileStamps(survey_);
}

const ChartMeasure::Measurement& ChartMeasure::MeasureAt(const SurfaceParameters& printing) {
    if (auto found = measurements_.find(printing.magnification); found != measurements_.end()) return found->second;
    Measurement measurement;
    measurement.parameters = printing;
    ChartCarryOver carryOver;
    MeasureOnly([&](Surface& measuring) {
        RunCountingSurface counted(measuring, runs_);
        ExtentSurface measured(counted);
        DrawChart(survey_, settings_, measured, printing, carryOver, false);
        measurement.extent = measured.Extent();
    });
    AddWarningsOnce(fileWarnings_, carryOver.warnings);
    KeepWhatWasMeasured();
    return measurements_.emplace(printing.magnification, measurement).first->second;
}

DrawnExtent ChartMeasure::Measured(const SurfaceParameters& printing) {
    const Measurement& measurement = MeasureAt(printing);
    return ExtentAt(measurement.extent, measurement.parameters, printing);
}

ZoomedExtent ChartMeasure::Estimated(const SurfaceParameters& printing) {
    if (measurements_.empty()) MeasureAt(printing);
    const Measurement* nearest = nullptr;
    for (const auto& [magnification, measurement] : measurements_)
        if (!nearest || std::abs(magnification - printing.magnification) <
                            std::abs(nearest->parameters.magnification - printing.magnification))
            nearest = &measurement;
    const double zoomApart = std::abs(nearest->parameters.magnification - printing.magnification) * 100;
    // Text heights and fitted font sizes do not grow exactly with the zoom:
    // on the heavy survey the top edge strays 0.1 mm from its estimate at 1 %
    // away, 0.3 mm at 50 % and 1.7 mm at 900 %. Twice that, about, is allowed.
    const double uncertainty = zoomApart == 0 ? 0 : kStrayMm + kStrayPerZoomMm * zoomApart;
    return {ExtentAt(nearest->extent, nearest->parameters, printing), zoomApart == 0, uncertainty};
}

DrawnExtent ChartMeasure::OnPaper(const SurfaceParameters& printing, const Paper& paper) {
    const ZoomedExtent estimate = Estimated(printing);
    if (estimate.exact || SurelyHolds(paper, estimate).has_value()) return estimate.extent;
    return Measured(printing);
}

SurfaceParameters ChartMeasure::AtHome(const Paper& paper, double zoom) const {
    ChartPreview preview(paper.widthMm, paper.heightMm, paper.widthMm, survey_);
    preview.ApplyZoom(ZoomText(zoom));
    return preview.Printing(settings_);
}

PageMeasure ChartMeasure::PageMeasureAtHome() {
    return [this](const Paper& paper, double zoom) { return Measured(AtHome(paper, zoom)); };
}

PageEstimate ChartMeasure::PageEstimateAtHome() {
    return [this](const Paper& paper, double zoom) {
        // Derivations start from full size, the zoom most often measured anyway.
        if (measurements_.empty()) MeasureAt(AtHome(paper, 100));
        return Estimated(AtHome(paper, zoom));
    };
}

int ChartMeasure::FittingZoom(const Paper& paper, int highest) {
    return DerivedFittingZoom(paper, PageEstimateAtHome(), PageMeasureAtHome(), highest);
}

}  // namespace qz
