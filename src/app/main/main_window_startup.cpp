// Start-up and the settings written at exit.
#include "app/common/japanese_reason.h"
#include "app/main/main_window.h"
#include "app/main/survey_history.h"

#include "dxf/dxf_settings_file.h"
#include "platform/path_text.h"
#include "settings/settings_file.h"

#include <QLineEdit>

namespace qz {

void QZRmain::Start() {
    settings_ = StartDefaults();
    settings_.ownPrinterDialog = kOwnPrinterDialog;
    RememberCurrentPrinter(printer_, settings_.printer);
    dxfSettings_ = DxfSettings{};
    dxfWritten_ = false;

    if (ReadSettingsFile(settingsFolder_, settings_)) {
        // QZRDXF.INI belongs to the settings: it is read right after QZRSET.INI
        // (a missing file leaves the defaults).
        ReadDxfSettingsFile(DxfSettingsFilePath(settingsFolder_), dxfSettings_);
        if (settings_.ownPrinterDialog) ApplyPrinterSettings(settings_.printer, printer_);
    }
    survey_.TakeStartSettings(settings_);
    // Open and Save write the survey's switches into the window's settings;
    // an import starts from these, as the command line does.
    startSettings_ = settings_;

    survey_.ExtTxt = "AQT";
    survey_.ExtJft = "JFE";
    survey_.logging.curves = LoggingDisplay::DefaultCurves();

    ResetDocument();
    survey_.remarks.fill(RemarksEntry{});

    survey_.TakeScaleFromText();
    history_->Restart(true);
    DisableTableAndReferenceButtons();
    bvno_->setFocus(Qt::OtherFocusReason);
}

void QZRmain::WriteSettingsAtExit() {
    survey_.StoreSharedSettings(settings_);
    if (auto error = WriteSettingsFile(settingsFolder_, settings_)) {
        const QString file = QString::fromStdString(Utf8FromPath(settingsFolder_ / kSettingsFileName));
        dialogs_->ShowError(this, QString::fromUtf8(kWindowCaption),
                            "設定ファイル " + file + " を保存できません。\n\n" + JapaneseReason(*error));
    }
    if (!dxfWritten_) return;
    const std::filesystem::path dxfFile = DxfSettingsFilePath(settingsFolder_);
    if (auto error = WriteDxfSettingsFile(dxfFile, dxfSettings_)) {
        dialogs_->ShowError(this, QString::fromUtf8(kWindowCaption),
                            "設定ファイル " + QString::fromStdString(Utf8FromPath(dxfFile)) + " を保存できません。\n\n" +
                                JapaneseReason(*error));
    }
}

}  // namespace qz
