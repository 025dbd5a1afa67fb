#include "app/results/fit_plot_view.h"

#include "app/common/japanese_reason.h"
#include "render/painter_surface.h"
#include "chart/fit_plot.h"
#include "fielddata/result_reasons.h"

#include <QPainter>

#include <algorithm>

namespace qz {

namespace {

// The plot is laid out on this box and magnified to fill the view.
constexpr FitPlotBox kViewBox{0, 0, 100, 90};

}  // namespace

FitPlotView::FitPlotView(QWidget* parent) : QWidget(parent) {
    setObjectName("FitPlotView");
    setMinimumSize(360, 320);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FitPlotView::Show(std::optional<TestResultRow> row, int kUnit) {
    // The plot words the analyses' reasons itself; a reader's reason is
    // English until the window's translation words it.
    if (row && !row->reason.empty() && JapaneseResultReason(row->reason).empty())
        row->reason = JapaneseReason(row->reason).toStdString();
    row_ = std::move(row);
    kUnit_ = kUnit;
    update();
}

void FitPlotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!row_) return;
    painter.setRenderHint(QPainter::Antialiasing);
    const double dotsPerInch = logicalDpiX();
    const double pixelsPerMm = dotsPerInch / 25.4;
    const double M = std::min(width() / pixelsPerMm / kViewBox.width, height() / pixelsPerMm / kViewBox.height);
    PainterSurface surface(painter, dotsPerInch);
    surface.SetScale(0, 0);
    DrawFitPlot(surface, M, kViewBox, *row_, kUnit_);
    surface.Flush();
}

}  // namespace qz
