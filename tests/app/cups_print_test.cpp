// Printing to real CUPS queues: a daemon of the test's own with PDF queues.
#include "support/test_paths.h"
#include "render/current_printer.h"
#include "app/preview/printer_settings_dialog.h"
#include "private_cups.h"

#include "document/survey.h"
#include "document/survey_file.h"
#include "settings/settings.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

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

struct ProgramRun {
    int status = -1;
    QString errors;
};

// Runs the built program; it talks to the private daemon through CUPS_SERVER.
ProgramRun Quzerin(const QStringList& arguments) {
    QProcess process;
    process.start(QUZERIN_BINARY, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

const QString kExample = QString(QUZERIN_EXAMPLES) + "/KB-1.GWA";

// The bounding box of everything that is not white.
QRect Ink(const QImage& image) {
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// What a printed page shows, in millimetres of the paper.
struct PrintedPage {
    double widthMm = 0, heightMm = 0;
    double chartLeftMm = 0;       // from the left edge to the first ink
    double baseLineMm = 0;        // from the bottom edge up to the frame's base line
    double chartWidthMm = 0, chartHeightMm = 0;
};

// The one PDF the queue has written, read at 72 dpi and then removed.
PrintedPage TakePrintedPage(testing::PrivateCups& cups) {
    PrintedPage printed;
    QStringList pdfs = cups.WaitForPdfs(1, 60);
    EXPECT_EQ(pdfs.size(), 1);
    if (pdfs.size() != 1) return printed;
    QTemporaryDir pngDir;
    QString png = pngDir.filePath("page");
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", "72", "-png", "-singlefile", pdfs[0], png}), 0);
    QFile::remove(pdfs[0]);
    QImage page(png + ".png");
    EXPECT_FALSE(page.isNull());
    const double mmPerPixel = 25.4 / 72;
    QRect ink = Ink(page);
    // The frame's base line: the lowest row dark over half the chart's width
    // (the drawing title below it is text, never that long).
    int baseLine = -1;
    for (int y = ink.bottom(); y >= ink.top() && baseLine < 0; --y) {
        int dark = 0;
        for (int x = ink.left(); x <= ink.right(); ++x) dark += qGray(page.pixel(x, y)) < 200;
        if (dark > ink.width() / 2) baseLine = y;
    }
    printed.widthMm = page.width() * mmPerPixel;
    printed.heightMm = page.height() * mmPerPixel;
    printed.chartLeftMm = ink.left() * mmPerPixel;
    printed.baseLineMm = (page.height() - baseLine) * mmPerPixel;
    printed.chartWidthMm = ink.width() * mmPerPixel;
    printed.chartHeightMm = ink.height() * mmPerPixel;
    return printed;
}

TEST_F(CupsFixture, PrintCommandPutsTheChartAtTheMarginsOfThePaper) {
    Settings settings;
    Survey survey;
    survey.Reset(settings);
    ASSERT_FALSE(ReadSurveyFile(kExample.toStdString(), survey, settings));
    QTemporaryDir settingsDir;

    ProgramRun run = Quzerin({"print", kExample, "--printer", queue, "--settings-dir", settingsDir.path()});
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    PrintedPage full = TakePrintedPage(*cups);
    EXPECT_NEAR(full.widthMm, 210, 1);
    EXPECT_NEAR(full.heightMm, 297, 1);
    EXPECT_NEAR(full.chartLeftMm, survey.LftMgn, 1.0);
    EXPECT_NEAR(full.baseLineMm, survey.BtmMgn + 5, 1.0);
    EXPECT_GT(full.chartWidthMm, full.chartHeightMm);

    // At half size the base line stays; the left edge follows the offset
    // rule of printing, 4 + (LftMgn − 2) / 2.
    run = Quzerin({"print", kExample, "--printer", queue, "--zoom", "50", "--settings-dir", settingsDir.path()});
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    PrintedPage half = TakePrintedPage(*cups);
    EXPECT_NEAR(half.baseLineMm, survey.BtmMgn + 5, 1.0);
    EXPECT_NEAR(half.chartLeftMm, 4 + (survey.LftMgn - 2) / 2.0, 1.0);
}

TEST_F(CupsFixture, PrintCommandAppliesTheRememberedPrinterSettings) {
    QTemporaryDir settingsDir;
    QFile ini(settingsDir.filePath("QZRSET.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QString("ApliPrinter=%1\r\nApliPSize=8\r\nApliPBin=7\r\nApliPOrient=2\r\n").arg(queue).toLatin1());
    ini.close();
    ProgramRun run = Quzerin({"print", kExample, "--settings-dir", settingsDir.path()});
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    PrintedPage page = TakePrintedPage(*cups);
    // An A3 sheet, fed upright as printers feed landscape pages: the chart,
    // wide on its own, stands turned on it.
    EXPECT_NEAR(page.widthMm, 297, 1);
    EXPECT_NEAR(page.heightMm, 420, 1);
    EXPECT_GT(page.chartHeightMm, page.chartWidthMm);
}

TEST_F(CupsFixture, PrintCommandFailsClearlyForAPrinterThatIsNotThere) {
    QTemporaryDir settingsDir;
    ProgramRun run = Quzerin({"print", kExample, "--printer", "QuzerinNoSuchPrinter", "--settings-dir", settingsDir.path()});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.errors.contains("QuzerinNoSuchPrinter does not exist")) << run.errors.toStdString();
}

TEST_F(CupsFixture, PrintCommandFailsClearlyWhenTheQueueRefusesJobs) {
    ASSERT_TRUE(cups->RejectJobs(queue));
    QTemporaryDir settingsDir;
    ProgramRun run = Quzerin({"print", kExample, "--printer", queue, "--settings-dir", settingsDir.path()});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.errors.contains("does not accept jobs")) << run.errors.toStdString();
    EXPECT_TRUE(cups->WaitForPdfs(1, 2).isEmpty());
}

}  // namespace
}  // namespace qz
