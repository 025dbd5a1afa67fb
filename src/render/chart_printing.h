#pragma once
// The analysis chart printed as the preview window prints it: the picture the
// preview lays the printer's page out on (its zoom and moves give the printed
// position), the page rule's warnings for the printed chart, and the print
// job itself. The preview window and `quzerin print` both print through here.
#include "print/chart_preview.h"
#include "print/page_rule.h"

#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace qz {

class ChartMeasure;
class CurrentPrinter;
struct ChartCarryOver;
struct Settings;
struct Survey;

// The preview's picture of a page of `pageMm`: what the window keeps above
// and below the picture (900 twips) is taken from the screen's height.
QSize PreviewPictureSize(const QSizeF& pageMm);
// The zoom and position of a new preview of the page: 100 %, home.
ChartPreview PreviewOfPage(const QSizeF& pageMm, const Survey& survey);

// The page rule on the chart printed at the preview's zoom and position:
// one warning when it does not lie on the page, none when it does. The
// chart is measured through `measure`, which keeps what it measured.
std::vector<PageWarning> PrintedChartWarnings(ChartMeasure& measure, const Settings& settings,
                                              const ChartPreview& preview, const QSizeF& pageMm);

// Prints the chart at the preview's zoom and position through the current
// printer; returns why it was not printed.
std::optional<QString> PrintChart(Survey& survey, const Settings& settings, CurrentPrinter& printer,
                                  const ChartPreview& preview, ChartCarryOver& carryOver);

}  // namespace qz
