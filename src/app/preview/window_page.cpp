#include "app/preview/window_page.h"

#include "app/common/cut_texts_message.h"
#include "app/common/field_refusal.h"
#include "common/typed_number.h"

#include <QLabel>
#include <QLineEdit>

#include <cstdio>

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

std::optional<double> TakeBoxNumber(QLineEdit* box, FieldRefusal& refusal, const QString& inEffect, bool positive) {
    const std::string typed = box->text().toStdString();
    const std::optional<double> value = ParseTypedNumber(typed);
    if (!value || (positive && !(*value > 0))) {
        refusal.Refuse(box, inEffect);
        // The value in effect, not a text typed earlier and never applied.
        box->setText(inEffect);
        return std::nullopt;
    }
    const QString ascii = QString::fromStdString(AsciiTypedText(typed));
    if (ascii != box->text()) box->setText(ascii);
    refusal.Accepted(box);
    return value;
}

std::string BoxNumberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

}  // namespace qz
