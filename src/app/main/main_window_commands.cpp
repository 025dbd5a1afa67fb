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
#include "app/remarks_editor/remarks_editor_dialog.h"
#include "app/results/results_window.h"
#include "app/strata_editor/strata_editor_dialog.h"

#include "common/number_format.h"

#include <QAction>

namespace qz {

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
    connectCommand(actions_.insertRow, &QZRmain::InsertRow);
    connectCommand(actions_.deleteRow, &QZRmain::DeleteRow);
    connectCommand(actions_.help, &QZRmain::ShowHelp);
    connectCommand(actions_.about, &QZRmain::ShowAbout);
    connectCommand(actions_.printerSettings, [this] { RunPrinterSettingsCommand(this, settings_, printer_); });
    connectCommand(actions_.preview, &QZRmain::ShowPreview);
    connectCommand(actions_.options, [this] { RunGraphOptionsCommand(this, settings_, survey_); });
    connectCommand(actions_.logging, [this] {
        const std::string bvno = survey_.bvno;
        const float BVdep = survey_.BVdep;
        RunLoggingSettingsCommand(this, survey_, *dialogs_);
        // A logging file of the old format names the boring: show it, without
        // making the survey dirty.
        if (survey_.bvno == bvno && survey_.BVdep == BVdep) return;
        const bool dirty = survey_.dirty;
        Show(bvno_, QString::fromStdString(survey_.bvno));
        Show(BVdep_, QString::fromStdString(FormatSingle(survey_.BVdep, "0.00")));
        survey_.dirty = dirty;
    });
    connectCommand(actions_.recordSheet, [this] {
        CommitPendingEdits();
        RunRecordSheetCommand(this, survey_, settings_, printer_, *dialogs_);
    });

    connectCommand(actions_.nUp, &QZRmain::ShowComposition);
    connectCommand(actions_.results, &QZRmain::ShowResults);

    connectCommand(actions_.strata, [this] {
        FrmClm editor(survey_, settingsFolder_, *dialogs_, this);
        editor.exec();
    });
    connectCommand(actions_.remarks, [this] {
        FrmBikou editor(survey_, settings_, this);
        editor.exec();
    });

    connectCommand(actions_.dxf, [this] {
        CommitPendingEdits();
        RunDxfExportCommand(this, survey_, settings_, dxfSettings_, dxfWritten_, settingsFolder_, *dialogs_);
    });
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

void QZRmain::ShowPreview() {
    TakeScaleFromBox();
    CommitPendingEdits();
    FrmView preview(survey_, settings_, printer_, this);
    preview.exec();
}

void QZRmain::ShowAbout() {
    frmAbout about(this);
    about.exec();
}

}  // namespace qz
