/*
 * Chooses the window's page: the printer's size when one is installed or a paper was remembered,
 * otherwise the paper ChoosePaper picks from the measure.
 */
#include "render/printer_page.h"

#include "render/current_printer.h"
#include "settings/settings.h"

namespace qz {

QSizeF WindowPageMm(const CurrentPrinter& printer, const Settings& settings, const PageMeasure& measure) {
    if (printer.isInstalled() || settings.printer.paperRemembered) return printer.PageSizeMm();
    const Paper paper = ChoosePaper({}, measure);
    return {paper.widthMm, paper.heightMm};
}

}  // namespace qz
