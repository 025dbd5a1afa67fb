/*
 * Edits the remembered printer settings against the current printer. The constructor shows the
 * remembered values, or the printer's own when nothing is remembered yet, and keeps a copy of the
 * settings for Cancel. The controls update `paperCode_`, `trayCode_`, `orientation_` and the
 * copies text, and nothing is stored until OK. OK writes these to the printer and then to the
 * remembered settings. Cancel restores the opening copy. Both set `applyRequested_`, which
 * RunPrinterSettingsCommand reads to decide whether the settings are applied afterwards.
 */
#include "app/preview/printer_settings_dialog.h"
#include "app/common/widget_text.h"

#include "common/number_format.h"
#include "print/printer_codes.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace qz {
namespace {

// Control geometry is given in twips; the screen has 15 of them to a pixel.
constexpr int PrinterPx(int twips) { return twips / 15; }


}  // namespace

// `remembered_` refers to the caller's settings; `openingCopy_` is a separate copy taken before
// any edit.
FrmPDialog::FrmPDialog(PrinterSettings& remembered, CurrentPrinter& printer, QWidget* parent)
    : QDialog(parent), remembered_(remembered), openingCopy_(remembered), printer_(printer) {
    setObjectName("FrmPDialog");
    setWindowTitle("プリンタ設定");
    BuildControls();

    // The list shows the remembered printer; when that is not installed the
    // one that printing would really use, the current printer.
    QStringList installed = InstalledPrinterNames();
    CmbPrName->addItems(installed);
    QString shown = Q(remembered_.ApliPrinter);
    if (!installed.contains(shown)) shown = printer_.name();
    // If neither name is in the list, indexOf gives -1 and the list shows no selection.
    CmbPrName->setCurrentIndex(installed.indexOf(shown));

    if (installed.isEmpty()) {
        LblSyurui->setText("種類:    プリンタがインストールされていません。");
        LblBasyo->setText("場所:    用紙と向きは選べます（ＰＤＦに保存するときの用紙）。");
        // Nothing to print on, but the paper and its orientation are still
        // chosen here: the preview, N-up and the record sheet lay out their
        // pages on it and save them as PDF. Tray and copies are kept for
        // when a printer is back.
        CmbPrName->setEnabled(false);
    }

    // The early return skips the remembered values below, because the printer's values already
    // fill every field.
    if (remembered_.ApliPrinter.empty() && printer_.isInstalled()) {
        // Nothing remembered yet: start from the printer itself, so that OK
        // never stores empty fields.
        RefillFromPrinter();
        return;
    }
    ShowCopies(remembered_.copies);
    // Remembered codes pass through the range helpers before they are shown; the resulting code is
    // what OK stores.
    paperCode_ = PaperCodeInRange(remembered_.ApliPSize);
    FillPaperList(paperCode_);
    trayCode_ = TrayCodeInRange(remembered_.ApliPBin);
    FillTrayList(trayCode_);
    // Any stored orientation other than landscape shows as portrait.
    ShowOrientation(remembered_.ApliPOrient == kLandscape ? kLandscape : kPortrait);
}

void FrmPDialog::BuildControls() {
    auto* printerFrame = new QGroupBox("プリンタ", this);
    auto* printerGrid = new QGridLayout(printerFrame);
    auto* nameLabel = new QLabel("名前(&N):", printerFrame);
    CmbPrName = new QComboBox(printerFrame);
    CmbPrName->setObjectName("CmbPrName");
    // 4200 twips make 280 pixels.
    CmbPrName->setMinimumWidth(PrinterPx(4200));
    nameLabel->setBuddy(CmbPrName);
    LblSyurui = new QLabel("種類：", printerFrame);
    LblSyurui->setObjectName("LblSyurui");
    LblBasyo = new QLabel("場所：", printerFrame);
    LblBasyo->setObjectName("LblBasyo");
    printerGrid->addWidget(nameLabel, 0, 0);
    printerGrid->addWidget(CmbPrName, 0, 1);
    printerGrid->addWidget(LblSyurui, 1, 0, 1, 2);
    printerGrid->addWidget(LblBasyo, 2, 0, 1, 2);

    auto* paperFrame = new QGroupBox("用紙", this);
    auto* paperGrid = new QGridLayout(paperFrame);
    auto* sizeLabel = new QLabel("サイズ(&Z):", paperFrame);
    CmbPSize = new QComboBox(paperFrame);
    CmbPSize->setObjectName("CmbPSize");
    // The paper names mix Japanese with digits: one Japanese font draws both,
    // where the platform font would take the digits from another face.
    QFont japanese(QStringLiteral("IPAPGothic"));
    japanese.setPointSizeF(CmbPSize->font().pointSizeF());
    CmbPSize->setFont(japanese);
    sizeLabel->setBuddy(CmbPSize);
    auto* trayLabel = new QLabel("給紙方法(&S):", paperFrame);
    CmbKyushi = new QComboBox(paperFrame);
    CmbKyushi->setObjectName("CmbKyushi");
    trayLabel->setBuddy(CmbKyushi);
    auto* copiesLabel = new QLabel("部数(&C)", paperFrame);
    TxbBusu = new QLineEdit(paperFrame);
    TxbBusu->setObjectName("TxbBusu");
    TxbBusu->setFixedWidth(PrinterPx(600));
    TxbBusu->installEventFilter(this);
    copiesLabel->setBuddy(TxbBusu);
    VScroll1 = new QScrollBar(Qt::Vertical, paperFrame);
    VScroll1->setObjectName("VScroll1");
    // A vertical scroll bar counts up downwards; the copies run the other
    // way, so it holds the negated number and its upper arrow counts up.
    VScroll1->setRange(-kMaxCopies, -kMinCopies);
    VScroll1->setFixedHeight(TxbBusu->sizeHint().height());
    auto* copiesRow = new QHBoxLayout;
    copiesRow->setSpacing(0);
    copiesRow->addWidget(TxbBusu);
    copiesRow->addWidget(VScroll1);
    copiesRow->addSpacing(6);
    copiesRow->addWidget(new QLabel("部 (1-999)", paperFrame));
    copiesRow->addStretch();
    paperGrid->addWidget(sizeLabel, 0, 0);
    paperGrid->addWidget(CmbPSize, 0, 1);
    paperGrid->addWidget(trayLabel, 1, 0);
    paperGrid->addWidget(CmbKyushi, 1, 1);
    paperGrid->addWidget(copiesLabel, 2, 0);
    paperGrid->addLayout(copiesRow, 2, 1);

    auto* orientationFrame = new QGroupBox("印刷の向き", this);
    // The frame has a fixed size because ShowOrientation positions the sample letter inside it by
    // absolute geometry.
    orientationFrame->setFixedSize(PrinterPx(2200), PrinterPx(1400));
    LblPOri = new QLabel("A", orientationFrame);
    LblPOri->setObjectName("LblPOri");
    LblPOri->setFrameShape(QFrame::Box);
    LblPOri->setAlignment(Qt::AlignCenter);
    LblPOri->setAutoFillBackground(true);
    LblPOri->setFont(QFont("Times New Roman", 18));
    OptPOri[0] = new QRadioButton("縦(&P)", orientationFrame);
    OptPOri[0]->setObjectName("OptPOri0");
    OptPOri[0]->move(PrinterPx(1100), PrinterPx(500));
    OptPOri[1] = new QRadioButton("横(&L)", orientationFrame);
    OptPOri[1]->setObjectName("OptPOri1");
    OptPOri[1]->move(PrinterPx(1100), PrinterPx(900));

    auto* ok = new QPushButton("Ｏ　Ｋ (&O)", this);
    ok->setObjectName("CmdOK");
    auto* cancel = new QPushButton("キャンセル(&Q)", this);
    cancel->setObjectName("CmdCancel");
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);

    auto* lower = new QHBoxLayout;
    lower->addWidget(orientationFrame);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    lower->addStretch();
    lower->addLayout(buttons);
    auto* all = new QVBoxLayout(this);
    all->addWidget(printerFrame);
    all->addWidget(paperFrame);
    all->addLayout(lower);
    // The dialog is fixed at the size its layout asks for once every control is in place.
    setFixedSize(sizeHint());

    connect(CmbPrName, &QComboBox::activated, this, &FrmPDialog::OnPrinterChosen);
    connect(CmbPSize, &QComboBox::activated, this, [this](int index) {
        int16_t code = static_cast<int16_t>(CmbPSize->itemData(index).toInt());
        // Choosing the "other" entry keeps the previous code, so OK stores the last real choice.
        if (code != kOtherCode) paperCode_ = code;
    });
    connect(CmbKyushi, &QComboBox::activated, this, [this](int index) {
        int16_t code = static_cast<int16_t>(CmbKyushi->itemData(index).toInt());
        if (code != kOtherCode) trayCode_ = code;
    });
    // The copies text and the scroll bar keep each other in step: a typed number moves the bar,
    // and the bar rewrites the text.
    connect(TxbBusu, &QLineEdit::textChanged, this, &FrmPDialog::OnCopiesText);
    connect(VScroll1, &QScrollBar::valueChanged, this, &FrmPDialog::OnSpin);
    connect(OptPOri[0], &QRadioButton::clicked, this, [this] { ShowOrientation(kPortrait); });
    connect(OptPOri[1], &QRadioButton::clicked, this, [this] { ShowOrientation(kLandscape); });
    connect(ok, &QPushButton::clicked, this, &FrmPDialog::OnOK);
    connect(cancel, &QPushButton::clicked, this, &FrmPDialog::OnCancel);
}

void FrmPDialog::FillPaperList(int16_t code) {
    CmbPSize->clear();
    for (int16_t c : PaperListCodes()) CmbPSize->addItem(Q(PaperName(c)), c);
    // If the code is not in the list, findData gives -1 and no paper is selected.
    CmbPSize->setCurrentIndex(CmbPSize->findData(PaperCodeInRange(code)));
}

void FrmPDialog::FillTrayList(int16_t code) {
    CmbKyushi->clear();
    for (int16_t c : TrayListCodes()) CmbKyushi->addItem(Q(TrayName(c)), c);
    // Trays without a name of their own (12, 13) show as "other".
    int index = CmbKyushi->findData(code);
    CmbKyushi->setCurrentIndex(index >= 0 ? index : CmbKyushi->findData(kOtherCode));
}

void FrmPDialog::ShowOrientation(int16_t orientation) {
    orientation_ = orientation;
    bool landscape = orientation == kLandscape;
    // The radio buttons share a parent and are auto-exclusive, so checking one unchecks the other.
    OptPOri[landscape ? 1 : 0]->setChecked(true);
    // The sample's width and height swap: 37 × 28 pixels for landscape, 28 × 37 for portrait.
    if (landscape)
        LblPOri->setGeometry(PrinterPx(315), PrinterPx(675), PrinterPx(555), PrinterPx(420));
    else
        LblPOri->setGeometry(PrinterPx(360), PrinterPx(620), PrinterPx(420), PrinterPx(555));
}

void FrmPDialog::ShowCopies(int copies) {
    // Setting the text also fires textChanged, which moves the scroll bar to match.
    TxbBusu->setText(QString::number(copies));
}

void FrmPDialog::RefillFromPrinter() {
    PrinterDetails d = printer_.Details();
    LblSyurui->setText("種類:    " + d.driver);
    LblBasyo->setText("場所:    " + d.port);
    // A copy count from the printer outside the allowed range shows as 1.
    ShowCopies(d.copies >= kMinCopies && d.copies <= kMaxCopies ? d.copies : 1);
    paperCode_ = PaperCodeInRange(d.paperCode);
    FillPaperList(paperCode_);
    trayCode_ = TrayCodeInRange(d.trayCode);
    FillTrayList(trayCode_);
    ShowOrientation(d.orientation == kLandscape ? kLandscape : kPortrait);
}

void FrmPDialog::OnPrinterChosen(int index) {
    // If the printer cannot be selected, the fields keep their values, although the list still
    // shows the chosen name.
    if (!printer_.Select(CmbPrName->itemText(index))) return;
    RefillFromPrinter();
}

void FrmPDialog::OnCopiesText(const QString& text) {
    int copies = 0;
    if (!CopiesFromText(text.toStdString(), copies)) return;
    // Without the blocker, the bar's valueChanged would rewrite the text while it is being typed;
    // for example, "05" would turn into "5".
    QSignalBlocker block(VScroll1);
    VScroll1->setValue(-copies);
}

void FrmPDialog::OnSpin(int value) {
    // The value is negated back into a positive copy count.
    TxbBusu->setText(QString::number(-value));
}

bool FrmPDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TxbBusu) {
        if (event->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, TxbBusu, &QLineEdit::selectAll);
        } else if (event->type() == QEvent::FocusOut) {
            int copies = 0;
            // On leaving the copies box, a text that is no valid count is replaced by "1".
            if (!CopiesFromText(TxbBusu->text().toStdString(), copies)) TxbBusu->setText("1");
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmPDialog::OnOK() {
    // Set by both OK and Cancel. Closing the dialog by other means, such as Escape, leaves it
    // false.
    applyRequested_ = true;
    int copies = 0;
    // A shortcut can press OK while the copies field still holds a bad text.
    if (!CopiesFromText(TxbBusu->text().toStdString(), copies)) copies = 1;
    // The printer is updated first, and then the remembered settings.
    printer_.SetPaperSize(paperCode_);
    printer_.SetPaperBin(trayCode_);
    printer_.SetCopies(copies);
    printer_.SetOrientation(orientation_);
    // With no printer installed the list is empty; the remembered printer
    // stays remembered for when it is back.
    if (CmbPrName->currentIndex() >= 0) remembered_.ApliPrinter = CmbPrName->currentText().toStdString();
    remembered_.ApliPSize = paperCode_;
    remembered_.ApliPBin = trayCode_;
    // The count is narrowed to the 16-bit field.
    remembered_.copies = static_cast<int16_t>(copies);
    remembered_.ApliPOrient = orientation_;
    remembered_.paperRemembered = true;
    accept();
}

void FrmPDialog::OnCancel() {
    // Restores the remembered settings from the opening copy; a printer selected through the list
    // stays selected.
    remembered_ = openingCopy_;
    applyRequested_ = true;
    reject();
}

void RunPrinterSettingsCommand(QWidget* parent, Settings& settings, CurrentPrinter& printer) {
    // Without the dialog of its own, Qt's page setup edits the printer directly, and
    // ApplyPrinterSettings is not called.
    if (!settings.ownPrinterDialog) {
        QPageSetupDialog setup(&printer.printer(), parent);
        setup.exec();
        return;
    }
    FrmPDialog dialog(settings.printer, printer, parent);
    dialog.exec();
    // The settings are applied only after OK or Cancel; a dialog closed any other way applies
    // nothing.
    if (dialog.applyRequested()) ApplyPrinterSettings(settings.printer, printer);
}

}  // namespace qz
