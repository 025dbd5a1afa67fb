// Start-up and the settings written at exit.
#include "app/main_window.h"

#include "settings/settings_file.h"

#include <QLineEdit>

namespace qz {

void QZRmain::Start() {
    settings_ = StartDefaults();
    settings_.ownPrinterDialog = kOwnPrinterDialog;
    RememberCurrentPrinter(printer_, settings_.printer);
    // The DXF export settings take their start defaults here.

    if (ReadSettingsFile(settingsFolder_, settings_)) {
        // QZRDXF.INI is read here, right after QZRSET.INI.
        if (settings_.ownPrinterDialog) ApplyPrinterSettings(settings_.printer, printer_);
    }
    survey_.TakeStartSettings(settings_);

    survey_.ExtTxt = "AQT";
    survey_.ExtJft = "JFE";
    survey_.logging.curves = LoggingDisplay::DefaultCurves();

    ResetDocument();
    survey_.remarks.fill(RemarksEntry{});

    survey_.dirty = false;
    survey_.TakeScaleFromText();
    DisableTableAndReferenceButtons();
    bvno_->setFocus(Qt::OtherFocusReason);
}

void QZRmain::WriteSettingsAtExit() {
    survey_.StoreSharedSettings(settings_);
    if (auto error = WriteSettingsFile(settingsFolder_, settings_)) {
        const QString file = QString::fromStdString((settingsFolder_ / kSettingsFileName).string());
        dialogs_->ShowError(this, QString::fromUtf8(kWindowCaption),
                            "設定ファイル " + file + " を保存できません。\n\n" + QString::fromStdString(*error));
    }
    // QZRDXF.INI is written here when a DXF file was written.
}

}  // namespace qz
