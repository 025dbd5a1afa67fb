// The page rule in the preview and N-up windows without a printer: the
// first picture lies on its page, a page too small says so on the warning
// line, "用紙に合わせる" makes it fit, and printing saves a PDF.
#include "support/test_paths.h"
#include "app/nup/nup_window.h"
#include "render/current_printer.h"
#include "app/preview/preview_window.h"
#include "document/survey.h"
#include "document/survey_file.h"
#include "print/page_rule.h"
#include "app/common/dialog_service.h"
#include "settings/settings.h"
#include "settings/settings_file.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace qz {
namespace {

const std::filesystem::path kRuleWindowExamples = QUZERIN_EXAMPLES;

void ExpectPage(const QSizeF& page, double width, double height) {
    EXPECT_NEAR(page.width(), width, 0.5);
    EXPECT_NEAR(page.height(), height, 0.5);
}

struct WindowPageRule : ::testing::Test {
    Settings settings = StartDefaults();
    Survey survey;
    CurrentPrinter printer;

    void SetUp() override {
        if (printer.isInstalled()) GTEST_SKIP() << "this machine has a printer";
        survey.TakeStartSettings(settings);
        survey.Reset(settings);
    }
    void Read(const char* name) { ASSERT_FALSE(ReadSurveyFile(kRuleWindowExamples / name, survey, settings)); }
    // Chosen in the printer settings dialog: A4 portrait.
    void RememberA4Portrait() {
        settings.printer.ApliPSize = 9;
        settings.printer.ApliPOrient = 1;
        settings.printer.paperRemembered = true;
        ApplyPrinterSettings(settings.printer, printer);
    }
};

TEST_F(WindowPageRule, FirstPreviewOfTheExampleIsWholeWithoutPrinterOrPaper) {
    Read("KB-1.GWA");
    FrmView view(survey, settings, printer);
    ExpectPage(view.pageSizeMm(), 420, 297);
    // The line names only KB-1's first remark, which its box cannot hold.
    EXPECT_TRUE(view.pageWarnings().empty()) << view.pageWarning().toStdString();
    EXPECT_FALSE(view.windowTitle().contains("はみ出し"));
}

TEST_F(WindowPageRule, FitButtonFitsTheExampleOnA4Portrait) {
    Read("KB-1.GWA");
    RememberA4Portrait();
    FrmView view(survey, settings, printer);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ExpectPage(view.pageSizeMm(), 210, 297);
    const QString warning = view.pageWarning();
    EXPECT_TRUE(warning.contains("A4 縦（210 × 297 mm）")) << warning.toStdString();
    EXPECT_TRUE(warning.contains("用紙に合わせる")) << warning.toStdString();

    QTest::mouseClick(view.findChild<QPushButton*>("CmdFit"), Qt::LeftButton);
    const double fitted = view.preview().zoom();
    EXPECT_LT(fitted, 100);
    EXPECT_GT(fitted, 20);
    EXPECT_EQ(view.findChild<QLineEdit*>("Resize1")->text().toDouble(), fitted);
    EXPECT_TRUE(view.pageWarnings().empty()) << view.pageWarning().toStdString();
    // The line says the chart is off the survey's scale, as `chart --zoom fit` does.
    const QString note = QString::fromStdString(JapaneseScaleNote(fitted, survey.scaleDenominator));
    ASSERT_FALSE(note.isEmpty());
    EXPECT_EQ(view.pageWarning().count(note), 1) << view.pageWarning().toStdString();
    // One per cent more runs off the page again, and the fitted zoom's note goes.
    ASSERT_TRUE(view.EnterZoom(QString::number(fitted + 1)));
    EXPECT_FALSE(view.pageWarnings().empty());
    EXPECT_FALSE(view.pageWarning().contains(note)) << view.pageWarning().toStdString();
}

// Answers the save dialog with one file and notes what else was shown.
struct SaveAnswer : DialogService {
    QString answer;
    int saveAsked = 0, otherAsked = 0;
    std::optional<QString> OpenFileName(QWidget*, const QString&, const QString&, const QString&) override {
        ++otherAsked;
        return std::nullopt;
    }
    std::optional<QString> SaveFileName(QWidget*, const QString&, const QString&, const QString&,
                                        OverwriteQuestion) override {
        ++saveAsked;
        return answer;
    }
    bool AskYesNo(QWidget*, const QString&, const QString&) override { return ++otherAsked, false; }
    bool AskOkCancel(QWidget*, const QString&, const QString&) override { return ++otherAsked, false; }
    void ShowError(QWidget*, const QString&, const QString&) override { ++otherAsked; }
    void ShowMessage(QWidget*, const QString&, const QString&) override { ++otherAsked; }
};

struct NupPageRule : WindowPageRule {
    SaveAnswer dialogs;
    NupContext context{survey, settings, printer, dialogs};
    QTemporaryDir dir;
    CompositionList BothExamples() {
        CompositionList list;
        list.entries[0] = {(kRuleWindowExamples / "KB-1.GWA").string(), 10, 15, 1};
        list.entries[1] = {(kRuleWindowExamples / "KB-2.GWA").string(), 390, 15, 1};
        return list;
    }
};

TEST_F(NupPageRule, PageTooSmallForEverySlotSaysSoAndFitMakesItHold) {
    FrmCrosVew window(BothExamples(), context);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // No paper holds both at full size: the largest, with the warning line.
    ExpectPage(window.pageSizeMm(), 420, 297);
    EXPECT_TRUE(window.pageWarning().contains("A3 横")) << window.pageWarning().toStdString();
    QTest::mouseClick(window.findChild<QPushButton*>("CmdFit"), Qt::LeftButton);
    EXPECT_LT(window.placement().zoom(), 100);
    // What stays is KB-1's first remark, which its box cannot hold.
    EXPECT_FALSE(window.pageWarning().contains("A3 横")) << window.pageWarning().toStdString();
    EXPECT_TRUE(window.pageWarning().contains("礫混じり")) << window.pageWarning().toStdString();
    // Both examples are drawn at 1/200: one scale note.
    const QString note = QString::fromStdString(JapaneseScaleNote(window.placement().zoom(), 200));
    EXPECT_EQ(window.pageWarning().count("では、用紙上の縮尺は"), 1) << window.pageWarning().toStdString();
    EXPECT_EQ(window.pageWarning().count(note), 1) << window.pageWarning().toStdString();
}

TEST_F(NupPageRule, PrintingWithoutPrinterSavesThePageAsPdf) {
    RememberA4Portrait();
    FrmCrosVew window(BothExamples(), context);
    ExpectPage(window.pageSizeMm(), 210, 297);
    const QString name = dir.filePath("nup.pdf");
    dialogs.answer = name;
    QTest::mouseClick(window.findChild<QPushButton*>("Command1_0"), Qt::LeftButton);
    EXPECT_EQ(dialogs.saveAsked, 1);
    EXPECT_EQ(dialogs.otherAsked, 0);
    QFile written(name);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5).startsWith("%PDF"));
}

}  // namespace
}  // namespace qz
