// Printing to real CUPS queues: a daemon of the test's own with PDF queues.
#include "app/current_printer.h"
#include "app/frm_p_dialog.h"
#include "private_cups.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace qz {
namespace {

struct CupsFixture : ::testing::Test {
    std::unique_ptr<testing::PrivateCups> cups;
    QString queue;
    void SetUp() override {
        cups = std::make_unique<testing::PrivateCups>();
        if (!cups->failure().isEmpty()) GTEST_SKIP() << cups->failure().toStdString();
        queue = cups->AddPdfQueue("a");
        ASSERT_FALSE(queue.isEmpty());
    }
};

TEST_F(CupsFixture, QtListsTheQueueAndItsDriver) {
    EXPECT_TRUE(InstalledPrinterNames().contains(queue));
    CurrentPrinter printer;
    ASSERT_TRUE(printer.Select(queue));
    PrinterDetails details = printer.Details();
    EXPECT_EQ(details.name, queue);
    EXPECT_TRUE(details.driver.contains("CUPS-PDF")) << details.driver.toStdString();
    EXPECT_EQ(details.copies, 1);
    // The queue has no tray choice: it feeds by itself, and refuses a tray.
    EXPECT_EQ(details.trayCode, 7);
    EXPECT_FALSE(printer.SetPaperBin(2));
    EXPECT_TRUE(printer.SetPaperSize(8));
    EXPECT_EQ(printer.Details().paperCode, 8);
}

TEST_F(CupsFixture, CancelAfterPickingAnotherPrinterKeepsTheRememberedOneCurrent) {
    QString other = cups->AddPdfQueue("b");
    ASSERT_FALSE(other.isEmpty());
    Settings settings;
    settings.printer.ApliPrinter = queue.toStdString();
    CurrentPrinter printer;
    ApplyPrinterSettings(settings.printer, printer);
    ASSERT_EQ(printer.name(), queue);

    bool operated = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<FrmPDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* list = dialog->findChild<QComboBox*>("CmbPrName");
        int index = list->findText(other);
        list->setCurrentIndex(index);
        emit list->activated(index);
        operated = printer.name() == other;   // picking makes it current at once
        dialog->findChild<QPushButton*>("CmdCancel")->click();
    });
    RunPrinterSettingsCommand(nullptr, settings, printer);
    EXPECT_TRUE(operated);
    EXPECT_EQ(printer.name(), queue);
    EXPECT_EQ(settings.printer.ApliPrinter, queue.toStdString());
}

TEST_F(CupsFixture, OkRemembersThePickedPrinter) {
    QString other = cups->AddPdfQueue("b");
    Settings settings;
    settings.printer.ApliPrinter = queue.toStdString();
    CurrentPrinter printer;
    ApplyPrinterSettings(settings.printer, printer);
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<FrmPDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* list = dialog->findChild<QComboBox*>("CmbPrName");
        int index = list->findText(other);
        list->setCurrentIndex(index);
        emit list->activated(index);
        dialog->findChild<QPushButton*>("CmdOK")->click();
    });
    RunPrinterSettingsCommand(nullptr, settings, printer);
    EXPECT_EQ(printer.name(), other);
    EXPECT_EQ(settings.printer.ApliPrinter, other.toStdString());
}

}  // namespace
}  // namespace qz
