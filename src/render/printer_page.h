#pragma once
// The page a chart or an N-up page is laid out on before it is printed: the
// printer's page when a printer is installed or a paper has been chosen;
// with neither, the smallest standard paper that holds the drawing
// (print/page_rule.h), so the first picture is never cut.
#include "print/page_rule.h"

#include <QSizeF>

namespace qz {

class CurrentPrinter;
struct Settings;

QSizeF WindowPageMm(const CurrentPrinter& printer, const Settings& settings, const PageMeasure& measure);

}  // namespace qz
