// The main window's "測定記録(&S)" command: a preview and a question per
// page; OK prints the page, or saves it as a PDF when there is no printer.
#include "app/sheet/data_sheet_window.h"
// GCC sees a maybe-uninitialised optional in the fixture's fake dialogs where there is none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "main_window_fixture.h"
#pragma GCC diagnostic pop
#include "private_cups.h"
#include "document/survey.h"
#include "settings/settings_file.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace qz {
namespace {

int PdfPages(const QString& path) {
    QProcess info;
    info.start("pdfinfo", {path});
    if (!info.waitForFinished(30000)) return -1;
    for (const QByteArray& line : info.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

// What was on the screen while a question was asked.
struct SeenPreview {
    QString caption;
    bool pictureHasInk = false;
};

// Fake dialogs that also look at the preview window each question is asked over.
class WatchingDialogs : public FakeDialogs {
public:
    std::vector<SeenPreview> seen;
    bool AskOkCancel(QWidget* parent, const QString& title, const QString& text) override {
        SeenPreview s;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* sheet = qobject_cast<DataSheet*>(w);
            if (!sheet || !sheet->isVisible()) continue;
            s.caption = sheet->windowTitle();
            const QImage& picture = sheet->picture();
            for (int y = 0; y < picture.height() && !s.pictureHasInk; y += 2)
                for (int x = 0; x < picture.width() && !s.pictureHasInk; ++x)
                    s.pictureHasInk = qGray(picture.pixel(x, y)) < 100;
        }
        seen.push_back(s);
        return FakeDialogs::AskOkCancel(parent, title, text);
    }
};

class RecordSheetCommandTest : public MainWindowTest {
protected:
    void SetUp() override {}   // each test starts the window when its printers are in place

    void StartWatchedWindow() {
        auto fake = std::make_unique<WatchingDialogs>();
        watching = fake.get();
        dialogs = fake.get();
        window = std::make_unique<QZRmain>(folder.path().toStdString(), std::move(fake));
        window->show();
    }

    // Readings on `n` days: the sheet has floor(last row index / 30) + 1 pages.
    void FillTable(int n, int lastRowIndex) {
        Survey& survey = window->survey();
        survey.BVdep = 20;
        for (int i = 0; i < n; ++i) survey.rows[i] = {5, static_cast<float>(1 + i % 30), 0, 0, 20, 3};
        survey.lastRowIndex = static_cast<int16_t>(lastRowIndex);
    }

    std::vector<QString> Asked(const QString& kind) const {
        std::vector<QString> texts;
        for (const auto& a : dialogs->asked)
            if (a.kind == kind) texts.push_back(a.text);
        return texts;
    }

    void RunCommand() {
        auto* command = window->findChild<QAction*>("mnuRecord");
        ASSERT_NE(command, nullptr);
        ASSERT_TRUE(command->isEnabled());
        command->trigger();
    }

    WatchingDialogs* watching = nullptr;
};

TEST_F(RecordSheetCommandTest, WithoutAPrinterOkSavesThePageAsAPdf) {
    StartWatchedWindow();
    if (window->printer().isInstalled()) GTEST_SKIP() << "a printer is installed here";
    FillTable(31, 30);
    QTemporaryDir out;
    const QString pdf = out.filePath("sheet2.pdf");
    dialogs->questionAnswers = {false, true};   // Cancel on page 1, OK on page 2
    dialogs->fileAnswers = {pdf};
    RunCommand();

    EXPECT_EQ(Asked("okcancel"), (std::vector<QString>{"Ａ４サイズ(縦)で印刷します。(1/2)",
                                                       "Ａ４サイズ(縦)で印刷します。(2/2)"}));
    ASSERT_EQ(watching->seen.size(), 2u);
    for (const SeenPreview& s : watching->seen) {
        EXPECT_EQ(s.caption, "プレビュー (データシート)");
        EXPECT_TRUE(s.pictureHasInk);
    }
    EXPECT_EQ(Asked("save").size(), 1u);
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_TRUE(Asked("error").empty());
    // Each preview is closed with its page.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* sheet = qobject_cast<DataSheet*>(w)) {
            EXPECT_FALSE(sheet->isVisible());
        }
}

TEST_F(RecordSheetCommandTest, CancellingTheSaveDialogWritesNothing) {
    StartWatchedWindow();
    if (window->printer().isInstalled()) GTEST_SKIP() << "a printer is installed here";
    window->printer().SetPaperSize(8);   // A3: the question asks for A4 portrait
    dialogs->questionAnswers = {true};
    RunCommand();
    EXPECT_EQ(Asked("okcancel"),
              (std::vector<QString>{"用紙設定をしてください(Ａ４縦)。このまま印刷しますか。(1/1)"}));
    EXPECT_EQ(Asked("save").size(), 1u);
    EXPECT_TRUE(Asked("error").empty());
}

TEST_F(RecordSheetCommandTest, EveryOkPrintsItsPageOnTheQueue) {
    testing::PrivateCups cups;
    if (!cups.failure().isEmpty()) GTEST_SKIP() << cups.failure().toStdString();
    const QString queue = cups.AddPdfQueue("sheet");
    ASSERT_FALSE(queue.isEmpty());
    StartWatchedWindow();
    ASSERT_TRUE(window->printer().Select(queue));
    window->printer().SetPaperSize(9);
    window->printer().SetOrientation(1);
    FillTable(61, 60);
    // The sheet counts from the corner of the printable area, less the whole
    // millimetres of the printer's left offset.
    const QMarginsF margins = window->printer().printer().pageLayout().margins(QPageLayout::Millimeter);
    const double frameLeft = 40 - std::floor((margins.left() + margins.right()) / 2) + margins.left();
    const double headerTop = 25 + margins.top();
    dialogs->questionAnswers = {true, false, true};
    RunCommand();

    const std::vector<QString> questions = Asked("okcancel");
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[1], "Ａ４サイズ(縦)で印刷します。(2/3)");
    EXPECT_TRUE(Asked("error").empty());
    EXPECT_TRUE(Asked("save").empty());
    const QStringList pdfs = cups.WaitForPdfs(2, 60);
    ASSERT_EQ(pdfs.size(), 2);
    for (const QString& pdf : pdfs) {
        EXPECT_EQ(PdfPages(pdf), 1) << pdf.toStdString();
        QTemporaryDir pngDir;
        const QString png = pngDir.filePath("page");
        ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, png}), 0);
        const QImage page(png + ".png");
        ASSERT_FALSE(page.isNull());
        const double mmPerPixel = 25.4 / 72;
        int left = page.width(), top = -1;
        for (int y = 0; y < page.height(); ++y) {
            int dark = 0;
            for (int x = 0; x < page.width(); ++x) {
                if (qGray(page.pixel(x, y)) >= 160) continue;
                ++dark;
                left = std::min(left, x);
            }
            if (top < 0 && dark * mmPerPixel > 100) top = y;
        }
        EXPECT_NEAR(left * mmPerPixel, frameLeft, 1.0);
        EXPECT_NEAR(top * mmPerPixel, headerTop, 1.0);
    }
}

// The preview shows the warning `quzerin sheet` prints for a sheet that runs
// off its page, and nothing for one that lies on it.
TEST(DataSheetWindow, WarningLineSaysWhenTheSheetRunsOffThePage) {
    Settings settings = StartDefaults();
    Survey survey;
    survey.TakeStartSettings(settings);
    survey.Reset(settings);
    survey.bvno = "KB-1";
    survey.BVdep = 20;
    {
        DataSheet sheet(survey, settings, QSizeF(210, 297), 1);
        EXPECT_TRUE(sheet.pageWarning().isEmpty()) << sheet.pageWarning().toStdString();
    }
    // A boring number far wider than the header's field.
    survey.bvno = std::string(120, 'W');
    DataSheet sheet(survey, settings, QSizeF(210, 297), 1);
    sheet.show();
    const QString warning = sheet.pageWarning();
    EXPECT_TRUE(warning.contains("A4 縦（210 × 297 mm）からはみ出します")) << warning.toStdString();
    auto* line = sheet.findChild<QLabel*>("PageWarning");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_LE(line->geometry().bottom(), sheet.height());
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
}

}  // namespace
}  // namespace qz
