/*
 * Runs the chart for the preview window. A picture is drawn directly onto an image through a
 * painter surface wrapped in a run counter. The page size, page warnings and fitting zoom are
 * answered by the shared ChartMeasure, which first drops results made stale by a change.
 */
#include "render/preview_drawing.h"

#include "chart/draw_chart.h"
#include "chart/run_counting_surface.h"
#include "render/chart_printing.h"
#include "render/painter_surface.h"
#include "render/printer_page.h"
#include "render/screen_picture.h"

#include <QImage>
#include <QPainter>

namespace qz {

PreviewDrawing::PreviewDrawing(Survey& survey, const Settings& settings)
    : survey_(survey), settings_(settings), measure_(survey, settings) {}

QSizeF PreviewDrawing::PageMm(const CurrentPrinter& printer) {
    return WindowPageMm(printer, settings_, measure_.PageMeasureAtHome());
}

void PreviewDrawing::DrawPicture(QImage& picture, const ChartPreview& preview, ChartCarryOver& carryOver,
                                 bool redraw) {
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // The painter is declared first, so the surface is destroyed before it and can still flush its
    // held-back lines while the painter is active. Each run counted here adds to pictureRuns_,
    // beside the measure's own runs.
    PainterSurface surface(painter, kScreenDotsPerInch);
    RunCountingSurface counted(surface, pictureRuns_);
    DrawChart(survey_, settings_, counted, preview.Screen(), carryOver, redraw);
}

std::vector<PageWarning> PreviewDrawing::PageWarnings(const ChartPreview& preview, const QSizeF& pageMm,
                                                      ChartCarryOver& carryOver) {
    // The printed page is measured again only when what it was drawn from changed.
    measure_.ForgetIfChanged();
    std::vector<PageWarning> warnings = PrintedChartWarnings(measure_, settings_, preview, pageMm);
    AddWarningsOnce(carryOver.warnings, measure_.fileWarnings());
    return warnings;
}

int PreviewDrawing::FittingZoom(const QSizeF& pageMm) {
    // Stale measurements are dropped first here too, so the zoom is found for the current survey
    // and settings.
    measure_.ForgetIfChanged();
    return measure_.FittingZoom(PaperOfSize(pageMm.width(), pageMm.height()));
}

}  // namespace qz
