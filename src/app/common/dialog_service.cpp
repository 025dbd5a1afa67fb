/*
 * Implements the dialog interface with Qt's static file dialogs and message boxes. Both file
 * dialogs turn the windows' pipe-separated filter into Qt's ";;" list and preselect its first
 * entry. They return nothing on cancel, and they record the chosen file's folder with
 * RememberDialogFolder so that later dialogs start there. The question boxes turn the pressed
 * button into a bool and differ only in their icon and default button.
 */
#include "app/common/dialog_service.h"

#include "app/common/file_dialog_start.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace qz {

QString QtNameFilters(const QString& pairs) {
    // Qt reads the patterns from the parentheses of each description, so the
    // descriptions alone make its filter list.
    const QStringList parts = pairs.split('|');
    QStringList descriptions;
    // Only the descriptions at even positions are kept, and i + 1 < size drops an unpaired tail
    // such as the empty piece after the final "|". For example, "A (*.a)|*.a|B (*.*)|*.*|" splits
    // into five parts, the loop keeps "A (*.a)" and "B (*.*)", and the result is "A (*.a);;B
    // (*.*)".
    for (int i = 0; i + 1 < parts.size(); i += 2) descriptions << parts[i];
    return descriptions.join(";;");
}

namespace {

// Returns the first description of the ";;" list, or the whole string when it holds only one; it
// is passed as the selected filter so the dialog opens on the first pair.
QString FirstFilter(const QString& filters) { return filters.section(";;", 0, 0); }

}  // namespace

std::optional<QString> QtDialogService::OpenFileName(QWidget* parent, const QString& title, const QString& filter,
                                                     const QString& proposed) {
    const QString filters = QtNameFilters(filter);
    QString selected = FirstFilter(filters);
    QString name = QFileDialog::getOpenFileName(parent, title, proposed, filters, &selected);
    // Qt returns an empty name on cancel, which becomes nullopt, so the folder is remembered only
    // for a real choice.
    if (name.isEmpty()) return std::nullopt;
    RememberDialogFolder(name);
    return name;
}

std::optional<QString> QtDialogService::SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                                     const QString& proposed, OverwriteQuestion overwrite) {
    const QString filters = QtNameFilters(filter);
    QString selected = FirstFilter(filters);
    // The name is taken as typed, without an added extension.
    const QFileDialog::Options options =
        overwrite == OverwriteQuestion::ByCaller ? QFileDialog::DontConfirmOverwrite : QFileDialog::Options{};
    QString name = QFileDialog::getSaveFileName(parent, title, proposed, filters, &selected, options);
    if (name.isEmpty()) return std::nullopt;
    RememberDialogFolder(name);
    return name;
}

bool QtDialogService::AskYesNo(QWidget* parent, const QString& title, const QString& text) {
    // Yes is the default button, so Enter alone confirms.
    return QMessageBox::warning(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

bool QtDialogService::AskOkCancel(QWidget* parent, const QString& title, const QString& text) {
    return QMessageBox::information(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) ==
           QMessageBox::Ok;
}

bool QtDialogService::AskYesNoDefaultNo(QWidget* parent, const QString& title, const QString& text) {
    // Unlike AskYesNo, No is the default button here, so Enter alone does not confirm.
    return QMessageBox::warning(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void QtDialogService::ShowError(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::critical(parent, title, text);
}

void QtDialogService::ShowWarning(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::warning(parent, title, text);
}

void QtDialogService::ShowMessage(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::information(parent, title, text);
}

}  // namespace qz
