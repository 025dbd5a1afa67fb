#pragma once
// The drawing behind the preview window: the chart on the picture at the
// preview's zoom and position, and the page rule on the chart printed so.
// The printed page is measured through a ChartMeasure, which keeps what it
// measured until the survey, the settings or a field file changes: a
// picture then costs one chart run, and opening the preview two (the page
// measured, the picture drawn).
#include "print/chart_preview.h"
#include "print/page_rule.h"
#include "render/chart_measure.h"

#include <QSizeF>

#include <vector>

class QImage;

namespace qz {

class CurrentPrinter;

class PreviewDrawing {
public:
    PreviewDrawing(Survey& survey, const Settings& settings);

    // The page of the preview: the printer's, else the smallest standard
    // paper that holds the chart (render/printer_page.h).
    QSizeF PageMm(const CurrentPrinter& printer);
    // Draws the chart on the picture (cleared to white) at the screen's
    // resolution; `redraw` as DrawChart's.
    void DrawPicture(QImage& picture, const ChartPreview& preview, ChartCarryOver& carryOver, bool redraw);
    // The page rule on the chart printed at the preview's zoom and position;
    // what the field files of a measurement gave up goes to `carryOver`.
    std::vector<PageWarning> PageWarnings(const ChartPreview& preview, const QSizeF& pageMm,
                                          ChartCarryOver& carryOver);
    // The largest whole zoom that fits the chart on the page, 0 when none does.
    int FittingZoom(const QSizeF& pageMm);

    // The chart runs so far: pictures and measurements of the printed page.
    int chartRuns() const { return pictureRuns_ + measure_.runs(); }

private:
    Survey& survey_;
    const Settings& settings_;
    ChartMeasure measure_;
    int pictureRuns_ = 0;
};

}  // namespace qz
