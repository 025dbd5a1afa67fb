#include "app/preview/window_page.h"

#include "app/common/cut_texts_message.h"

#include <QLabel>

namespace qz {

void ShowPageWarnings(QLabel* line, const std::vector<PageWarning>& warnings,
                      const std::vector<FileWarning>& fileWarnings, const QStringList& notes) {
    QString text;
    for (const PageWarning& warning : warnings) text += QString::fromStdString(warning.JapaneseText());
    for (const FileWarning& warning : fileWarnings) {
        if (!text.isEmpty()) text += "\n";
        text += JapaneseFileWarning(warning);
    }
    for (const QString& note : notes) {
        if (note.isEmpty()) continue;
        if (!text.isEmpty()) text += "\n";
        text += note;
    }
    line->setText(text);
    line->setVisible(!text.isEmpty());
    // A line that needs more room than it was laid out with grows downwards,
    // and its fixed-size window with it, so that no warning is cut off.
    const int grow = line->heightForWidth(line->width()) - line->height();
    if (text.isEmpty() || grow <= 0) return;
    line->resize(line->width(), line->height() + grow);
    QWidget* window = line->window();
    if (window == line) return;
    if (window->minimumHeight() == window->maximumHeight())
        window->setFixedHeight(window->height() + grow);
    else
        window->resize(window->width(), window->height() + grow);
}

}  // namespace qz
