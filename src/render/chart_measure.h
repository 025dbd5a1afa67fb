#pragma once
// How far the printed analysis chart of a survey reaches, measured once per
// zoom and kept with what it was measured from (the survey, its field files'
// time stamps and the settings) and with the file warnings of that run. A
// move of the chart or another paper only shifts a measurement, and another
// zoom is derived from it; a chart run measures only what a derivation
// cannot settle (print/page_rule.h's DerivedFittingZoom).
#include "chart/chart_run.h"
#include "common/file_warning.h"
#include "fielddata/file_stamp.h"
#include "print/page_rule.h"
#include "settings/settings.h"
#include "document/survey.h"

#include <map>
#include <optional>
#include <vector>

namespace qz {

class ChartMeasure {
public:
    // The survey and settings are read at every measurement; the survey is
    // changed as a chart run changes it.
    ChartMeasure(Survey& survey, const Settings& settings);

    // Forgets the measurements when the survey, the settings or a field file
    // the chart reads has changed since they were taken; true when it did.
    bool ForgetIfChanged();

    // The printed extent with these printing parameters, in millimetres from
    // the page's top-left corner: measured unless the zoom was measured.
    DrawnExtent Measured(const SurfaceParameters& printing);
    // The same, derived from the nearest zoom measured (the first call
    // measures): exact when that zoom was measured.
    ZoomedExtent Estimated(const SurfaceParameters& printing);
    // The extent as the page rule on `paper` needs it: derived where the
    // derivation surely tells whether the chart lies on the paper, else measured.
    DrawnExtent OnPaper(const SurfaceParameters& printing, const Paper& paper);

    // The chart printed at a zoom at the home position of a paper, as the
    // page rule measures and estimates it.
    PageMeasure PageMeasureAtHome();
    PageEstimate PageEstimateAtHome();
    // The largest whole zoom that fits the chart on the paper, derived.
    int FittingZoom(const Paper& paper, int highest = 1000);

    // The chart runs measured so far.
    int runs() const { return runs_; }
    // Whether nothing is measured (yet, or since the measurements were forgotten).
    bool empty() const { return measurements_.empty(); }
    // What the field files of the measurements had to give up.
    const std::vector<FileWarning>& fileWarnings() const { return fileWarnings_; }

private:
    struct Measurement {
        DrawnExtent extent;
        SurfaceParameters parameters;
    };
    SurfaceParameters AtHome(const Paper& paper, double zoom) const;
    const Measurement& MeasureAt(const SurfaceParameters& printing);
    void KeepWhatWasMeasured();

    Survey& survey_;
    const Settings& settings_;
    // By magnification.
    std::map<double, Measurement> measurements_;
    std::vector<FileWarning> fileWarnings_;
    int runs_ = 0;
    // What the measurements were taken from.
    Survey measuredSurvey_;
    Settings measuredSettings_;
    std::vector<std::optional<FileStamp>> measuredStamps_;
};

}  // namespace qz
