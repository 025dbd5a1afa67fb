// The printer settings dialog without any printer: what OK, Cancel and the
// close box do to the remembered settings, and the copies and orientation fields.
#include "app/preview/printer_settings_dialog.h"
#include "print/printer_codes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace qz {
namespace {

// Finds a child widget by object name. A missing one records a failure with that name, and the
// result, null or not, is returned either way.
template <typename T>
T* Control(QWidget& dialog, const char* name) {
    T* control = dialog.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// A remembered printer that no machine has: the fields then always show the
// remembered values, whatever printers this machine has.
PrinterSettings Remembered() {
    PrinterSettings r;
    r.ApliPrinter = "QuzerinNoSuchPrinter";
    r.ApliPSize = 9;
    r.ApliPBin = 7;
    r.ApliPOrient = 1;
    r.copies = 2;
    return r;
}

// Selects an item by its exact text. The ASSERT leaves only this helper, not the test. activated
// is emitted by hand because setCurrentIndex alone does not emit it, and handlers bound to a
// user's choice would otherwise not run.
void Choose(QComboBox* combo, const std::string& name) {
    int index = combo->findText(QString::fromStdString(name));
    ASSERT_GE(index, 0) << name;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// remembered and printer are declared before dialog so that both exist when the dialog is built on
// them. The tests read remembered afterwards to see what the dialog wrote into it.
struct DialogFixture : ::testing::Test {
    CurrentPrinter printer;
    PrinterSettings remembered = Remembered();
    FrmPDialog dialog{remembered, printer};
    // Showing the dialog and waiting for it to be exposed lets the simulated clicks and focus
    // changes reach its widgets.
    void SetUp() override {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
};

TEST_F(DialogFixture, OpeningShowsTheRememberedValues) {
    EXPECT_EQ(Control<QComboBox>(dialog, "CmbPSize")->currentText().toStdString(), "A4、210 x 297 mm");
    EXPECT_EQ(Control<QComboBox>(dialog, "CmbKyushi")->currentText().toStdString(), "自動(既定値)");
    EXPECT_EQ(Control<QLineEdit>(dialog, "TxbBusu")->text(), "2");
    // The scroll bar holds the negated count, so a copies value of 2 reads as -2.
    EXPECT_EQ(-Control<QScrollBar>(dialog, "VScroll1")->value(), 2);
    EXPECT_TRUE(Control<QRadioButton>(dialog, "OptPOri0")->isChecked());
    // The lists show 1 to 15 (1 to 11 and 14) first and "other" last.
    auto* sizes = Control<QComboBox>(dialog, "CmbPSize");
    // 16 items: the 15 codes listed, then "other".
    ASSERT_EQ(sizes->count(), 16);
    EXPECT_EQ(sizes->itemText(0).toStdString(), "レター、8 1/2 x 11 inch");
    EXPECT_EQ(sizes->itemText(15).toStdString(), "その他(不明)");
    auto* trays = Control<QComboBox>(dialog, "CmbKyushi");
    ASSERT_EQ(trays->count(), 13);
    EXPECT_EQ(trays->itemText(11).toStdString(), "カセットカートリッジ");
}

TEST_F(DialogFixture, OkRemembersTheChosenValues) {
    Choose(Control<QComboBox>(dialog, "CmbPSize"), "B4、250 x 354 mm");
    Choose(Control<QComboBox>(dialog, "CmbKyushi"), "手差し");
    auto* copies = Control<QLineEdit>(dialog, "TxbBusu");
    copies->setFocus();
    copies->setText("");
    QTest::keyClicks(copies, "12");
    QTest::mouseClick(Control<QRadioButton>(dialog, "OptPOri1"), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>(dialog, "CmdOK"), Qt::LeftButton);

    EXPECT_TRUE(dialog.applyRequested());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The tests show the mapping: choosing B4 stores code 12, the chosen tray stores 4, and the
    // second orientation button stores 2 (the first stands for 1).
    EXPECT_EQ(remembered.ApliPSize, 12);
    EXPECT_EQ(remembered.ApliPBin, 4);
    EXPECT_EQ(remembered.copies, 12);
    EXPECT_EQ(remembered.ApliPOrient, 2);
}

// The "other" items carry no code of their own, so OK leaves the opening codes 9 and 7 in place.
TEST_F(DialogFixture, ChoosingOtherKeepsTheCode) {
    Choose(Control<QComboBox>(dialog, "CmbPSize"), "その他(不明)");
    Choose(Control<QComboBox>(dialog, "CmbKyushi"), "その他(不明)");
    QTest::mouseClick(Control<QPushButton>(dialog, "CmdOK"), Qt::LeftButton);
    EXPECT_EQ(remembered.ApliPSize, 9);
    EXPECT_EQ(remembered.ApliPBin, 7);
}

TEST_F(DialogFixture, CancelPutsBackTheOpeningValues) {
    Choose(Control<QComboBox>(dialog, "CmbPSize"), "A3、297 x 420 mm");
    QTest::mouseClick(Control<QRadioButton>(dialog, "OptPOri1"), Qt::LeftButton);
    // Cancel writes the opening values back: this 8 becomes 9 again, and applyRequested is still
    // true.
    remembered.ApliPSize = 8;   // as if something had stored it meanwhile
    QTest::mouseClick(Control<QPushButton>(dialog, "CmdCancel"), Qt::LeftButton);

    EXPECT_TRUE(dialog.applyRequested());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(remembered.ApliPSize, 9);
    EXPECT_EQ(remembered.ApliPOrient, 1);
}

// Unlike Cancel, closing the window requests no apply and stores nothing.
TEST_F(DialogFixture, CloseBoxRequestsNothing) {
    Choose(Control<QComboBox>(dialog, "CmbPSize"), "A3、297 x 420 mm");
    dialog.close();
    EXPECT_FALSE(dialog.applyRequested());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(remembered.ApliPSize, 9);
}

TEST_F(DialogFixture, CopiesOutsideTheRangeBecomeOneOnLeaving) {
    auto* copies = Control<QLineEdit>(dialog, "TxbBusu");
    auto* spin = Control<QScrollBar>(dialog, "VScroll1");
    struct Case { const char* typed; const char* shown; int spinValue; };
    // Each typed text is checked when focus moves to the size list. 1200, "abc" and 0 all become
    // 1. "7.6" stays in the text while the spin rounds it to 8.
    for (Case c : {Case{"1200", "1", 1}, Case{"12", "12", 12}, Case{"abc", "1", 1}, Case{"0", "1", 1}, Case{"7.6", "7.6", 8}}) {
        copies->setFocus();
        copies->setText(c.typed);
        Control<QComboBox>(dialog, "CmbPSize")->setFocus();
        EXPECT_EQ(copies->text().toStdString(), c.shown) << c.typed;
        EXPECT_EQ(-spin->value(), c.spinValue) << c.typed;
    }
}

TEST_F(DialogFixture, UpperSpinArrowCountsUp) {
    auto* spin = Control<QScrollBar>(dialog, "VScroll1");
    // The arrow at the top of the spin button.
    QPoint up(spin->width() / 2, 3);
    // y = 3 lies on the top arrow. From the remembered 2, one step gives 3 in both the spin and
    // the text.
    QTest::mouseClick(spin, Qt::LeftButton, {}, up);
    EXPECT_EQ(-spin->value(), 3);
    EXPECT_EQ(Control<QLineEdit>(dialog, "TxbBusu")->text(), "3");
}

TEST_F(DialogFixture, BadCopiesTextPressedWithOkStoresOne) {
    Control<QLineEdit>(dialog, "TxbBusu")->setText("x");
    // click() presses OK without any mouse event. The text "x" cannot be read as a number, so 1 is
    // stored.
    Control<QPushButton>(dialog, "CmdOK")->click();
    EXPECT_EQ(remembered.copies, 1);
}

TEST_F(DialogFixture, OrientationShapesTheSamplePage) {
    auto* sample = Control<QLabel>(dialog, "LblPOri");
    // The first orientation button shapes the sample taller than wide, and the second shapes it
    // wider than tall.
    EXPECT_LT(sample->width(), sample->height());
    QTest::mouseClick(Control<QRadioButton>(dialog, "OptPOri1"), Qt::LeftButton);
    EXPECT_GT(sample->width(), sample->height());
    QTest::mouseClick(Control<QRadioButton>(dialog, "OptPOri0"), Qt::LeftButton);
    EXPECT_LT(sample->width(), sample->height());
}

TEST(PrinterSettingsDialog, WithNoPrinterThePaperIsStillChosenAndRemembered) {
    // Runs only where no printer is installed, because only then is the printer list disabled.
    if (!InstalledPrinterNames().isEmpty()) GTEST_SKIP() << "this machine has printers";
    CurrentPrinter printer;
    PrinterSettings remembered;   // nothing remembered
    FrmPDialog dialog{remembered, printer};
    EXPECT_TRUE(Control<QLabel>(dialog, "LblSyurui")->text().contains("プリンタがインストールされていません"));
    EXPECT_FALSE(Control<QComboBox>(dialog, "CmbPrName")->isEnabled());
    ASSERT_TRUE(Control<QComboBox>(dialog, "CmbPSize")->isEnabled());
    // With nothing remembered, the paper list opens at code 9.
    EXPECT_EQ(Control<QComboBox>(dialog, "CmbPSize")->currentText().toStdString(), PaperName(9));

    Choose(Control<QComboBox>(dialog, "CmbPSize"), PaperName(8));
    QTest::mouseClick(Control<QRadioButton>(dialog, "OptPOri1"), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>(dialog, "CmdOK"), Qt::LeftButton);
    EXPECT_EQ(remembered.ApliPSize, 8);
    EXPECT_EQ(remembered.ApliPOrient, 2);
    // The paper and orientation are remembered even though no printer name is stored.
    EXPECT_TRUE(remembered.paperRemembered);
    EXPECT_TRUE(remembered.ApliPrinter.empty());

    // Applied to the stand-in printer, the preview's page is A3 landscape.
    ApplyPrinterSettings(remembered, printer);
    // Code 8 with the second orientation gives a page of about 420 by 297 mm, within 0.5 mm.
    EXPECT_NEAR(printer.PageSizeMm().width(), 420, 0.5);
    EXPECT_NEAR(printer.PageSizeMm().height(), 297, 0.5);
}

}  // namespace
}  // namespace qz
