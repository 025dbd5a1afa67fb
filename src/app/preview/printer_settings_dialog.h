#pragma once
// FrmPDialog, "プリンタ設定": chooses the printer, paper, tray, copies and
// orientation that all printing uses, and remembers them.
#include "render/current_printer.h"
#include "settings/settings.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace qz {

class FrmPDialog : public QDialog {
    Q_OBJECT
public:
    FrmPDialog(PrinterSettings& remembered, CurrentPrinter& printer, QWidget* parent = nullptr);

    // Set by OK and Cancel; the close box leaves it clear, and then nothing
    // is applied afterwards.
    bool applyRequested() const { return applyRequested_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void FillPaperList(int16_t code);
    void FillTrayList(int16_t code);
    void ShowOrientation(int16_t orientation);
    void ShowCopies(int copies);
    void RefillFromPrinter();

    void OnPrinterChosen(int index);
    void OnCopiesText(const QString& text);
    void OnSpin(int value);
    void OnOK();
    void OnCancel();

    PrinterSettings& remembered_;
    const PrinterSettings openingCopy_;
    CurrentPrinter& printer_;
    bool applyRequested_ = false;

    int16_t paperCode_ = 0;
    int16_t trayCode_ = 0;
    int16_t orientation_ = 1;

    QComboBox* CmbPrName = nullptr;
    QLabel* LblSyurui = nullptr;
    QLabel* LblBasyo = nullptr;
    QComboBox* CmbPSize = nullptr;
    QComboBox* CmbKyushi = nullptr;
    QLineEdit* TxbBusu = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QRadioButton* OptPOri[2] = {nullptr, nullptr};
    QLabel* LblPOri = nullptr;
};

// The printer settings command of the menus: the own dialog followed by
// applying what it remembered, or else the system's page set-up dialog.
void RunPrinterSettingsCommand(QWidget* parent, Settings& settings, CurrentPrinter& printer);

}  // namespace qz
