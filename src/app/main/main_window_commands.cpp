// The one place where the main window's commands (menu items and the toolbar
// buttons that stand for them) meet the code that runs them.
#include "app/dxf_dialog/dxf_export_dialog.h"
#include "app/help/about_window.h"
#include "app/preview/printer_settings_dialog.h"
#include "app/preview/preview_window.h"
#include "app/help/help_window.h"
#include "app/logging_settings/logging_settings_dialog.h"
#include "app/options/graph_options_dialog.h"
#include "app/sheet/record_sheet_command.h"
#include "app/main/main_window.h"
#include "app/main/survey_history.h"
#include "app/remarks_editor/remarks_editor_dialog.h"
#include "app/results/results_window.h"
#include "app/section/section_window.h"
#include "app/strata_editor/strata_editor_dialog.h"

#include "common/number_format.h"
#include "common/text_file.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace qz {

namespace {

// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z belong to the survey's history even while a
// text field has the focus: the field's own undo would only know its text.
class HistoryKeys : public QObject {
public:
    HistoryKeys(QAction* undo, QAction* redo, QObject* parent) : QObject(parent), undo_(undo), redo_(redo) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        const auto modifiers = key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        const bool control = modifiers == Qt::ControlModifier;
        QAction* command = nullptr;
        if (key->key() == Qt::Key_Z && control) command = undo_;
        if ((key->key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) ||
            (key->key() == Qt::Key_Y && control))
            command = redo_;
        if (!command) return QObject::eventFilter(watched, event);
        // The field never sees the key: as a shortcut it goes to the menu
        // item, and a key press that still arrives runs the item itself.
        if (event->type() == QEvent::ShortcutOverride) {
            event->ignore();
            return true;
        }
        if (command->isEnabled()) command->trigger();
        return true;
    }

private:
    QAction* undo_;
    QAction* redo_;
};

}  // namespace

void QZRmain::ConnectCommands() {
    auto connectCommand = [this](QAction* action, auto run) {
        connect(action, &QAction::triggered, this, run);
        action->setEnabled(true);
    };
    connectCommand(actions_.newSurvey, &QZRmain::NewSurvey);
    connectCommand(actions_.open, &QZRmain::Open);
    connectCommand(actions_.saveAs, &QZRmain::SaveAs);
    connectCommand(actions_.save, &QZRmain::Save);
    connectCommand(actions_.importXml, &QZRmain::ImportBoringXml);
    connectCommand(actions_.exit, [this] { close(); });
    connectCommand(actions_.undo, [this] { history_->Undo(); });
    connectCommand(actions_.redo, [this] { history_->Redo(); });
    auto* historyKeys = new HistoryKeys(actions_.undo, actions_.redo, this);
    for (QWidget* field : findChildren<QLineEdit*>()) field->installEventFilter(historyKeys);
    for (QWidget* field : findChildren<QPlainTextEdit*>()) field->installEventFilter(historyKeys);
    // An editable list hands its keys to its line edit directly.
    for (QWidget* field : findChildren<QComboBox*>()) field->installEventFilter(historyKeys);
    connectCommand(actions_.insertRow, &QZRmain::InsertRow);
    connectCommand(actions_.deleteRow, &QZRmain::DeleteRow);
    connectCommand(actions_.help, &QZRmain::ShowHelp);
    connectCommand(actions_.about, &QZRmain::ShowAbout);
    connectCommand(actions_.printerSettings, [this] { RunPrinterSettingsCommand(this, settings_, printer_); });
    connectCommand(actions_.preview, &QZRmain::ShowPreview);
    connectCommand(actions_.options,
                   [this] { RunEditingDialog("グラフオプション", [this] { RunGraphOptionsCommand(this, settings_, survey_); return true; }); });
    connectCommand(actions_.logging, [this] {
        RunEditingDialog("地下水検層データ", [this] {
            const int16_t logScale = survey_.logging.logScale;
            const std::string file = survey_.loggingFile;
            const bool ok = RunLoggingSettingsCommand(this, survey_, *dialogs_);
            // The log scale and the file reference act at once: Cancel keeps them.
            return ok || survey_.logging.logScale != logScale || survey_.loggingFile != file;
        });
    });
    connectCommand(actions_.recordSheet, [this] {
        RunOutputCommand([this] { RunRecordSheetCommand(this, survey_, settings_, printer_, *dialogs_); });
    });

    connectCommand(actions_.nUp, &QZRmain::ShowComposition);
    connectCommand(actions_.section, &QZRmain::ShowSection);
    connectCommand(actions_.results, &QZRmain::ShowResults);

    connectCommand(actions_.strata, [this] {
        RunEditingDialog("地層区分", [this] {
            FrmClm editor(survey_, settingsFolder_, *dialogs_, this);
            editor.exec();
            return true;   // the editor has no cancel: closing keeps what it shows
        });
    });
    connectCommand(actions_.remarks, [this] {
        RunEditingDialog("備考欄", [this] {
            FrmBikou editor(survey_, settings_, this);
            editor.exec();
            return true;   // the switches act at once and the close box keeps them; Cancel puts all back
        });
    });

    connectCommand(actions_.dxf, [this] {
        RunOutputCommand([this] {
            RunDxfExportCommand(this, survey_, settings_, dxfSettings_, dxfWritten_, settingsFolder_, *dialogs_);
        });
    });
}

void QZRmain::RunOutputCommand(const std::function<void()>& run) {
    RecordEdit();
    inCommand_ = true;
    run();
    inCommand_ = false;
    // A chart run tidies the document as it reads it (test folders ending in
    // a separator, the strata's working slot): no edit of the user's.
    history_->Absorb();
    survey_.dirty = history_->Changed();
}

void QZRmain::RunEditingDialog(const char* step, const std::function<bool()>& run) {
    RecordEdit();
    const Settings settingsBefore = settings_;
    inCommand_ = true;
    const bool kept = run();
    inCommand_ = false;
    // A dialog may change what the main window shows (a logging file of the
    // old format names the boring); the fields show the survey again.
    if (history_->Pending()) ShowDocument(false);
    if (kept) {
        history_->Record(QString::fromUtf8(step), settingsBefore);
    } else {
        // A cancelled dialog is no step; what it showed from its files (the
        // boring named by a logging file of the old format) stays without
        // making the survey changed.
        history_->Absorb();
        survey_.dirty = history_->Changed();
    }
}

void QZRmain::ShowHelp() {
    // The help window stays open beside the main window; asking again brings
    // it to the front.
    if (!help_) help_ = new FrmHelp(FrmHelp::UsageTextFolders(settingsFolder_), this);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void QZRmain::ShowResults() {
    CommitPendingEdits();
    if (!results_) results_ = new FrmResults(survey_, settings_, *dialogs_, this);
    results_->Refresh();
    results_->show();
    results_->raise();
    results_->activateWindow();
}

void QZRmain::ShowSection() {
    CommitPendingEdits();
    std::optional<std::filesystem::path> saved;
    if (!history_->Changed() && !survey_.surveyPath.empty()) saved = NativePath(survey_.surveyPath);
    RunSectionCommand(this, {settings_, printer_, *dialogs_, saved, {}});
}

void QZRmain::ShowPreview() {
    TakeScaleFromBox();
    RunOutputCommand([this] {
        FrmView preview(survey_, settings_, printer_, this);
        preview.exec();
    });
}

void QZRmain::ShowAbout() {
    frmAbout about(this);
    about.exec();
}

}  // namespace qz
