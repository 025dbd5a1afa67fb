// Start-up and the settings written at exit.
#include "app/main_window.h"

#include "settings/settings_file.h"

#include <QPrinterInfo>

namespace qz {

void QZRmain::Start() {
    // This platform always uses the program's own printer settings dialog, so
    // the printer settings are remembered in QZRSET.INI.
    settings_ = StartDefaults();
    settings_.ownPrinterDialog = true;
    RememberCurrentPrinter();
    // The DXF export settings take their start defaults here.

    if (ReadSettingsFile(settingsFolder_, settings_)) {
        // QZRDXF.INI is read here, right after QZRSET.INI.
        if (settings_.ownPrinterDialog) ApplyPrinterSettings();
    }
    survey_.scaleText = settings_.Scale;

    survey_.ExtTxt = "AQT";
    survey_.ExtJft = "JFE";
    survey_.OptHIchi = settings_.DefLegend;
    survey_.logging.curves = LoggingDisplay::DefaultCurves();

    ResetDocument();
    survey_.remarks.fill(RemarksEntry{});
    survey_.KeisanShiki = settings_.KeisanShiki;

    survey_.dirty = false;
    survey_.TakeScaleFromText();
    DisableTableAndReferenceButtons();
}

void QZRmain::RememberCurrentPrinter() {
    settings_.printer.ApliPrinter = QPrinterInfo::defaultPrinterName().toStdString();
    settings_.printer.copies = 1;
}

void QZRmain::ApplyPrinterSettings() {
    // The printer settings window makes the remembered printer current; until
    // it exists the platform's default printer is used as it is.
}

void QZRmain::WriteSettingsAtExit() {
    if (auto error = WriteSettingsFile(settingsFolder_, settings_)) {
        const QString file = QString::fromStdString((settingsFolder_ / kSettingsFileName).string());
        dialogs_->ShowError(this, QString::fromUtf8(kWindowCaption),
                            "設定ファイル " + file + " を保存できません。\n\n" + QString::fromStdString(*error));
    }
    // QZRDXF.INI is written here when a DXF file was written.
}

}  // namespace qz
