#include "render/chart_printing.h"

#include "chart/draw_chart.h"
#include "document/survey.h"
#include "render/chart_output.h"
#include "render/current_printer.h"
#include "render/chart_measure.h"
#include "render/screen_picture.h"

#include <cmath>

namespace qz {
namespace {

// Above the picture the button row, below it the warning line: 900 twips of
// the screen's height, at 15 twips to a pixel.
constexpr int kPreviewReservedPixels = 60;

}  // namespace

QSize PreviewPictureSize(const QSizeF& pageMm) { return PagePictureSize(pageMm, kPreviewReservedPixels); }

ChartPreview PreviewOfPage(const QSizeF& pageMm, const Survey& survey) {
    return ChartPreview(pageMm.width(), pageMm.height(),
                        PreviewPictureSize(pageMm).width() * 25.4 / kScreenDotsPerInch, survey);
}

std::vector<PageWarning> PrintedChartWarnings(ChartMeasure& measure, const Settings& settings,
                                              const ChartPreview& preview, const QSizeF& pageMm) {
    // Judged on the printed chart (printing fonts and widths, the moves
    // included): what runs past the paper would not be printed.
    const Paper paper = PaperOfSize(pageMm.width(), pageMm.height());
    const DrawnExtent printed = measure.OnPaper(preview.Printing(settings), paper);
    std::vector<PageWarning> warnings;
    if (!printed.Within(paper.widthMm, paper.heightMm)) {
        PageWarning warning;
        warning.neededWidthMm = NeededWidthMm(printed);
        warning.neededHeightMm = NeededHeightMm(printed, paper);
        warning.paper = paper;
        warning.zoom = preview.zoom();
        warning.fittingZoom = measure.FittingZoom(paper);
        warnings.push_back(warning);
    }
    return warnings;
}

std::optional<QString> PrintChart(Survey& survey, const Settings& settings, CurrentPrinter& printer,
                                  const ChartPreview& preview, ChartCarryOver& carryOver) {
    if (auto refusal = printer.PrepareJob(QString::fromStdString(survey.surveyTitle))) return refusal;
    const SurfaceParameters parameters = preview.Printing(settings);
    auto failure = DrawChartOnPrinter(printer.printer(), [&](Surface& surface) {
        DrawChart(survey, settings, surface, parameters, carryOver, false);
    });
    if (failure) return QString::fromStdString(*failure);
    return printer.JobResult();
}

}  // namespace qz
