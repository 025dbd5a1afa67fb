#include "app/preview/window_page.h"

#include "app/common/cut_texts_message.h"
#include "app/preview/current_printer.h"
#include "settings/settings.h"

#include <QLabel>

namespace qz {

QSizeF WindowPageMm(const CurrentPrinter& printer, const Settings& settings, const PageMeasure& measure) {
    if (printer.isInstalled() || settings.printer.paperRemembered) return printer.PageSizeMm();
    const Paper paper = DecidePage({}, "", measure).paper;
    return {paper.widthMm, paper.heightMm};
}

void ShowPageWarnings(QLabel* line, const std::vector<PageWarning>& warnings,
                      const std::vector<FileWarning>& fileWarnings) {
    QString text;
    for (const PageWarning& warning : warnings) text += QString::fromStdString(warning.JapaneseText());
    for (const FileWarning& warning : fileWarnings) {
        if (!text.isEmpty()) text += "\n";
        text += JapaneseFileWarning(warning);
    }
    line->setText(text);
    line->setVisible(!text.isEmpty());
}

}  // namespace qz
