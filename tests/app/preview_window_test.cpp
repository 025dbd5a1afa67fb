// The preview window on the offscreen platform: zoom, moves, "◎", the
// bitmap output and printing without a printer.
#include "support/test_paths.h"
#include "app/preview/preview_window.h"
#include "app/common/file_dialog_start.h"
#include "document/survey.h"
#include "document/survey_file.h"
#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace qz {
namespace {

// A 10 m hole with two strata and a few readings: enough for a frame, a
// strata column and a water-level diagram.
Survey SmallSurvey(const Settings& settings) {
    Survey survey;
    survey.Reset(settings);
    survey.bvno = "T-1";
    survey.BVdep = 10;
    // Two strata, with their lower depths at 4 and 10 m.
    survey.strata[0] = {4, "粘土"};
    survey.strata[1] = {10, "砂礫"};
    survey.rows[0] = {10, 1, 0, 1, 3, 2.5f};
    survey.rows[1] = {10, 1, 1, 1, 5, 2.8f};
    survey.rows[2] = {10, 2, 0, 4, 8, 3.0f};
    return survey;
}

// The bounding box of everything that is not white.
QRect PreviewInk(const QImage& image) {
    // The bounds start inverted, so a picture with no ink leaves right at -1 and gives an empty
    // QRect.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        // Reads each row as 32-bit pixels, which avoids a pixel() call per point.
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Gray above 200 counts as white, so only clearly drawn pixels widen the box.
            if (qGray(line[x]) > 200) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The row of the frame's base line: the lowest row dark over half the
// chart's width (the drawing title below it is text, never that long).
int BaseLineRow(const QImage& image) {
    QRect ink = PreviewInk(image);
    // Scans upward from the lowest ink and returns the first row where more than half the ink's
    // width is dark.
    for (int y = ink.bottom(); y >= ink.top(); --y) {
        int dark = 0;
        for (int x = ink.left(); x <= ink.right(); ++x) dark += qGray(image.pixel(x, y)) <= 200;
        if (dark > ink.width() / 2) return y;
    }
    // Returns -1 when no row is that dark.
    return -1;
}

struct ViewFixture : ::testing::Test {
    Settings settings;
    Survey survey = SmallSurvey(settings);
    CurrentPrinter printer;
    QStringList told;
    QString bitmapAnswer;
    // Answers the fixture's prompts give in place of dialogs; each test sets them before clicking.
    bool cropAnswer = false;
    int dotsPerInchAnswer = 300;
    QString pdfAnswer;
    int bitmapAsked = 0;
    std::unique_ptr<FrmView> view;

    void SetUp() override {
        FrmView::Prompts prompts;
        // The bitmap prompt counts its calls and checks that the suggested name comes from the
        // survey's path with a .bmp default.
        prompts.bitmapName = [this](QWidget*, const QString& suggested, const QString&) {
            ++bitmapAsked;
            EXPECT_EQ(suggested, OutputStartPath(survey.surveyPath, "bmp", "Bitmap.bmp"));
            return BitmapChoice(bitmapAnswer, cropAnswer, dotsPerInchAnswer);
        };
        prompts.tell = [this](QWidget*, const QString& message) { told << message; };
        prompts.pdfName = [this](QWidget*, const QString&, const QString&) { return pdfAnswer; };
        view = std::make_unique<FrmView>(survey, settings, printer, nullptr, prompts);
        view->show();
        // Waits until the window is exposed, so the first picture exists before any test reads it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    template <typename T>
    T* Control(const char* name) {
        T* control = view->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    void EnterZoom(const char* text) {
        auto* box = Control<QLineEdit>("Resize1");
        box->setFocus();
        // Selecting everything first makes the typed text replace the old zoom.
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    void Click(const char* name) { QTest::mouseClick(Control<QPushButton>(name), Qt::LeftButton); }
    // Picture pixels per chart millimetre at 100 %.
    double PixelsPerMm() const { return view->preview().Screen().magnification * 96 / 25.4 * 100 / view->preview().zoom(); }
};

TEST_F(ViewFixture, PictureHasThePageShapeAndShowsTheChart) {
    const QImage& picture = view->picture();
    QSizeF page = view->pageSizeMm();
    // The picture's width-to-height ratio matches the page's within 0.01.
    EXPECT_NEAR(double(picture.width()) / picture.height(), page.width() / page.height(), 0.01);
    QRect ink = PreviewInk(picture);
    ASSERT_FALSE(ink.isNull());
    // The frame's left edge at LftMgn, its base line BtmMgn + 5 above the page's foot.
    EXPECT_NEAR(ink.left() / PixelsPerMm(), survey.LftMgn, 1.0);
    EXPECT_NEAR((picture.height() - BaseLineRow(picture)) / PixelsPerMm(), survey.BtmMgn + 5, 1.0);
}

TEST_F(ViewFixture, ZoomDoublesTheChartAndKeepsItsBaseLine) {
    QRect before = PreviewInk(view->picture());
    int baseBefore = BaseLineRow(view->picture());
    EnterZoom("200");
    EXPECT_TRUE(view->isVisible()) << "Enter in the zoom box must not close the window";
    EXPECT_EQ(Control<QLineEdit>("Resize1")->text(), "200");
    QRect after = PreviewInk(view->picture());
    int baseAfter = BaseLineRow(view->picture());
    EXPECT_NEAR(baseAfter, baseBefore, 2);
    // At double zoom the base line stays put and everything above it stretches twice as far up.
    // For example, a base at row 800 with the top at 600 moves the top to 400.
    EXPECT_NEAR(after.top(), baseBefore - 2 * (baseBefore - before.top()), 3);
    // Horizontally the picture scales from its left edge, so the left margin doubles.
    EXPECT_NEAR(after.left(), 2 * before.left(), 3);
}

TEST_F(ViewFixture, ZoomOfZeroOrNoNumberLeavesThePicture) {
    EnterZoom("150");
    QImage shown = view->picture();
    // Zero, letters and an empty box are all ignored, leaving the 150 % picture unchanged.
    for (const char* text : {"0", "abc", ""}) {
        EnterZoom(text);
        EXPECT_EQ(view->picture(), shown) << text;
    }
}

TEST_F(ViewFixture, ToolbarBoxesTakeFullWidthNumbersAndRefuseWhatIsNoNumber) {
    auto* zoom = Control<QLineEdit>("Resize1");
    auto* pitch = Control<QLineEdit>("TxtPitch");
    struct Case { const char* typed; double zoom; const char* shown; bool refused; };
    // Full-width digits are accepted and shown half-width, a full-width full stop counts as a
    // decimal point, and surrounding ideographic spaces are trimmed. Units and a full-width minus
    // are refused, and the earlier zoom stays.
    for (Case c : {Case{"１５０", 150, "150", false}, Case{"abc", 150, "150", true}, Case{"２．５ｍ", 150, "150", true},
                   Case{"１２０。５", 120.5, "120.5", false}, Case{"－５０", 120.5, "120.5", true},
                   Case{"　８０　", 80, "80", false}}) {
        // The input method hands the box whole texts.
        zoom->setFocus();
        zoom->setText(QString::fromUtf8(c.typed));
        QTest::keyClick(zoom, Qt::Key_Return);
        // Processes pending events so a refused entry's reselection has taken effect before the
        // box is checked.
        QTest::qWait(0);
        EXPECT_EQ(view->preview().zoom(), c.zoom) << c.typed;
        EXPECT_EQ(zoom->text(), c.shown) << c.typed;
        if (c.refused) {
            EXPECT_EQ(zoom->selectedText(), zoom->text()) << "a refused zoom is selected again: " << c.typed;
        }
    }
    // The pitch is read as typed when a move is clicked; what is no number moves nothing.
    pitch->setText("１０");
    const QImage before = view->picture();
    Click("CmdIdou_3");
    // The full-width pitch is rewritten as half-width digits when the move reads it.
    EXPECT_EQ(pitch->text(), "10");
    const QImage moved = view->picture();
    EXPECT_NE(moved, before);
    pitch->setText("abc");
    Click("CmdIdou_3");
    QTest::qWait(0);
    // A pitch that is no number leaves the picture as it was and puts back the last pitch,
    // selected.
    EXPECT_EQ(view->picture(), moved);
    EXPECT_EQ(pitch->text(), "10");
    EXPECT_EQ(pitch->selectedText(), "10");
}

TEST_F(ViewFixture, MovesShiftThePictureByThePitch) {
    Control<QLineEdit>("TxtPitch")->setText("10");
    EnterZoom("200");
    QRect start = PreviewInk(view->picture());
    // A 10 mm pitch in picture pixels: 10 × pixels per millimetre at 100 % × the zoom of 2.
    double step = 10 * PixelsPerMm() * 2;
    struct Case { const char* button; double dx, dy; };
    for (Case c : {Case{"CmdIdou_0", step, 0}, Case{"CmdIdou_3", -step, 0}, Case{"CmdIdou_1", 0, -step},
                   Case{"CmdIdou_2", 0, step}}) {
        Click(c.button);
        QRect moved = PreviewInk(view->picture());
        EXPECT_NEAR(moved.left() - start.left(), c.dx, 2) << c.button;
        EXPECT_NEAR(moved.top() - start.top(), c.dy, 2) << c.button;
        // Each shift is measured from the previous picture, so the expected signs follow one
        // another.
        start = moved;
    }
}

TEST_F(ViewFixture, HomeAfterZoomAndMovesGivesTheFirstPicture) {
    QImage first = view->picture();
    EnterZoom("300");
    Click("CmdIdou_2");
    Click("CmdIdou_0");
    // Home resets the zoom to 100 and the position, giving exactly the first picture.
    Click("CmdIdou_4");
    EXPECT_EQ(Control<QLineEdit>("Resize1")->text(), "100");
    EXPECT_EQ(view->picture(), first);
}

TEST_F(ViewFixture, CancelledBitmapDialogWritesNothing) {
    QTemporaryDir dir;
    // Any file written under a relative name would land in this empty folder, where the check
    // below would see it.
    QDir::setCurrent(dir.path());
    bitmapAnswer.clear();
    Click("CmdBMP");
    EXPECT_EQ(bitmapAsked, 1);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(ViewFixture, BitmapHoldsThePicture) {
    QTemporaryDir dir;
    bitmapAnswer = dir.filePath("chart.bmp");
    Click("CmdBMP");
    QImage saved(bitmapAnswer, "BMP");
    ASSERT_FALSE(saved.isNull());
    // Both images are converted to RGB32 first, since the loaded BMP's format may differ from the
    // picture's.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), view->picture().convertToFormat(QImage::Format_RGB32));
}

TEST_F(ViewFixture, CroppedBitmapIsTheDrawingAloneAtTheChosenResolution) {
    QTemporaryDir dir;
    bitmapAnswer = dir.filePath("chart.bmp");
    cropAnswer = true;
    dotsPerInchAnswer = 150;
    Click("CmdBMP");
    QImage saved(bitmapAnswer, "BMP");
    ASSERT_FALSE(saved.isNull());
    const double pixelsPerMm = 150 / 25.4;
    // The cropped image is narrower than the page and less than half its height at 150 dpi.
    EXPECT_LT(saved.width(), view->pageSizeMm().width() * pixelsPerMm);
    EXPECT_LT(saved.height(), view->pageSizeMm().height() * pixelsPerMm / 2);
    // 5 mm of white on every side of the drawing.
    const QRect ink = PreviewInk(saved);
    EXPECT_NEAR(ink.left() / pixelsPerMm, 5, 0.6);
    EXPECT_NEAR(ink.top() / pixelsPerMm, 5, 0.6);
    EXPECT_NEAR((saved.width() - 1 - ink.right()) / pixelsPerMm, 5, 0.6);
    EXPECT_NEAR((saved.height() - 1 - ink.bottom()) / pixelsPerMm, 5, 0.6);
}

TEST_F(ViewFixture, BitmapThatCannotBeSavedSaysSo) {
    // A file in a folder that does not exist cannot be written.
    bitmapAnswer = "/nonexistent-folder/chart.bmp";
    Click("CmdBMP");
    ASSERT_EQ(told.size(), 1);
    // The message starts with a fixed text, a line break and the path that failed.
    EXPECT_TRUE(told[0].startsWith("保存できませんでした。\n/nonexistent-folder/chart.bmp"));
    EXPECT_FALSE(std::filesystem::exists("/nonexistent-folder/chart.bmp"));
}

TEST_F(ViewFixture, PrintingWithoutPrinterSavesThePageAsPdf) {
    // With a printer installed, printing would go to it instead of to a PDF file, so the test is
    // skipped.
    if (printer.isInstalled()) GTEST_SKIP() << "this machine has a printer";
    QTemporaryDir dir;
    pdfAnswer = dir.filePath("chart.pdf");
    Click("Command1_0");
    EXPECT_TRUE(told.isEmpty()) << told.join("\n").toStdString();
    QFile written(pdfAnswer);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5).startsWith("%PDF"));
    // Cancelled: nothing written, nothing said.
    pdfAnswer.clear();
    Click("Command1_0");
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(ViewFixture, EnteringTheZoomOrPitchBoxSelectsItsText) {
    for (const char* name : {"Resize1", "TxtPitch"}) {
        auto* box = Control<QLineEdit>(name);
        box->setText("125");
        // The cursor is placed mid-text and focus is moved away and back by a mouse reason, so any
        // selection afterward comes from entering the box.
        box->setCursorPosition(1);
        Control<QPushButton>("CmdBMP")->setFocus();
        box->setFocus(Qt::MouseFocusReason);
        QTest::qWait(10);
        EXPECT_EQ(box->selectedText(), "125") << name;
    }
}

TEST_F(ViewFixture, CloseButtonClosesTheWindow) {
    Click("Command1_1");
    EXPECT_FALSE(view->isVisible());
}

// A text the chart has no room for is named on the warning line, once.
TEST(FrmViewWarnings, RemarkThatDoesNotFitIsNamedOnTheWarningLine) {
    Settings settings;
    Survey survey;
    survey.TakeStartSettings(settings);
    survey.Reset(settings);
    ASSERT_FALSE(ReadSurveyFile(std::filesystem::path(QUZERIN_EXAMPLES) / "KB-1.GWA", survey, settings));
    CurrentPrinter printer;
    FrmView view(survey, settings, printer);
    // The expected line is the survey's path followed by a message naming remark 1, its 0.00 to
    // 1.20 m range and the text that was not drawn.
    const QString line = QString::fromStdString(survey.surveyPath) +
                         QString::fromUtf8(": 備考欄の記事 1（0.00\u20131.20 m）が欄に収まりません。「礫混じり」は描かれていません。");
    EXPECT_EQ(view.pageWarning().count(line), 1) << view.pageWarning().toStdString();
    view.EnterZoom("150");
    // Redrawing at another zoom must not repeat the warning.
    EXPECT_EQ(view.pageWarning().count(line), 1) << view.pageWarning().toStdString();
}

// Zoom and moves redraw the logging diagram from the data read when the
// window opened: the file is not read again.
TEST(FrmViewLogging, RedrawsReuseTheLoggingDataOfTheFirstDrawing) {
    QTemporaryDir dir;
    std::filesystem::path logging = std::filesystem::path(dir.path().toStdString()) / "KB-1.SDT";
    std::filesystem::copy_file(std::filesystem::path(QUZERIN_EXAMPLES) / "KB-1.SDT", logging);
    Settings settings;
    Survey survey = SmallSurvey(settings);
    survey.loggingFile = logging.string();
    CurrentPrinter printer;

    // The reference picture, drawn while the logging file is present.
    FrmView withFile(survey, settings, printer);
    withFile.EnterZoom("120");
    QImage expected = withFile.picture();

    FrmView opened(survey, settings, printer);
    // The file is deleted after the window opens, so the zoom redraw can only use the data read at
    // opening.
    std::filesystem::remove(logging);
    opened.EnterZoom("120");
    EXPECT_EQ(opened.picture(), expected);

    // A window opened after the deletion draws differently, which shows that the reference picture
    // depends on the file.
    FrmView withoutFile(survey, settings, printer);
    withoutFile.EnterZoom("120");
    EXPECT_NE(withoutFile.picture(), expected) << "the logging diagram does not show at all";
}

}  // namespace
}  // namespace qz
