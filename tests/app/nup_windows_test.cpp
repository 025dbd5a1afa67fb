// The composition dialog and the N-up window on the offscreen platform.
#include "support/test_paths.h"
#include "app/common/file_dialog_start.h"
#include "app/nup/composition_dialog.h"
#include "app/nup/nup_window.h"
#include "render/current_printer.h"
#include "composition/composition_file.h"
#include "document/survey.h"
#include "fake_dialogs.h"
#include "settings/settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace qz {
namespace {

const QString kNupWindowsExamples = QUZERIN_EXAMPLES;

// The left edge of everything that is not white, -1 on a white picture.
int InkLeft(const QImage& image) {
    // The inner loop only scans left of the best column found so far. For example, ink at x = 30
    // in row 0 and at x = 12 in row 5 gives 12, and after row 5 each row stops at x = 12.
    int left = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width() && (left < 0 || x < left); ++x)
            if (qGray(image.pixel(x, y)) <= 200) left = x;
    return left;
}

// Members are built in declaration order, so `context` refers to newSurvey, settings, printer and
// dialogs, which are all constructed before it.
struct NupWindowsTest : ::testing::Test {
    QTemporaryDir dir;
    Settings settings;
    Survey newSurvey;
    CurrentPrinter printer;
    FakeDialogs dialogs;
    CompositionPaths remembered;
    NupContext context{newSurvey, settings, printer, dialogs};
    // Filled by the dialog's draw callback instead of opening a real N-up window.
    std::vector<CompositionList> drawn;   // what Draw handed to the N-up window
    // Optional hook run for each drawn list; a test sets it to build the N-up window itself.
    std::function<void(const CompositionList&)> onNupWindow;
    std::unique_ptr<FrmMatomete> dialog;

    // The start settings are taken first and the document is then reset, the same order the
    // dialog's document has in use.
    void SetUp() override {
        newSurvey.TakeStartSettings(settings);
        newSurvey.Reset(settings);
    }
    std::filesystem::path folder() const { return dir.path().toStdString(); }

    void OpenDialog() {
        // The old dialog is destroyed before the new one is built, so only one exists at a time.
        // Its own effects, such as the print list it writes, are finished before the next one
        // reads them.
        dialog.reset();
        dialog = std::make_unique<FrmMatomete>(
            context, folder(), remembered, nullptr,
            [this](QWidget*, const CompositionList& list, const NupContext&) {
                drawn.push_back(list);
                if (onNupWindow) onNupWindow(list);
            });
        dialog->show();
        dialog->activateWindow();
        // Key clicks and focus checks need an active window, hence the wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    QLineEdit* Box(const char* column, int slot) const {
        // Boxes are named column_slot, for example "TxtX_3".
        return dialog->findChild<QLineEdit*>(QString("%1_%2").arg(column).arg(slot));
    }
    void Type(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::TabFocusReason);
        // Selecting everything first makes the typed text replace the box's contents rather than
        // add to them.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    void Click(const char* name) { dialog->findChild<QPushButton*>(name)->click(); }
    QString Focused() const {
        QWidget* w = QApplication::focusWidget();
        // An empty name when nothing has focus.
        return w ? w->objectName() : QString();
    }
};

TEST_F(NupWindowsTest, DrawWritesThePrintListAndTheNextOpeningShowsItWithLegendsZero) {
    OpenDialog();
    Type(Box("TxtX", 0), "10");
    Type(Box("TxtY", 0), "20");
    Type(Box("TxtFiles", 0), "/s/KB-1.GWA");
    Type(Box("TxbRgIchi", 0), "2");
    // Slot 2 gets no Y typed, so it is drawn with y = 0; slot 1 is left empty.
    Type(Box("TxtX", 2), "150");
    Type(Box("TxtFiles", 2), "/s/KB-2.GWA");
    Type(Box("TxbRgIchi", 2), "1");
    dialog->findChild<QCheckBox*>("Check1")->setChecked(true);
    Click("CmdOK");
    // A single click on OK draws once.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].entries[0], (CompositionSlot{"/s/KB-1.GWA", 10, 20, 2}));
    EXPECT_EQ(drawn[0].entries[2], (CompositionSlot{"/s/KB-2.GWA", 150, 0, 1}));
    EXPECT_EQ(drawn[0].BikouranSW(), 0);

    auto printList = ReadPrintList(folder() / kPrintListFileName);
    ASSERT_TRUE(std::holds_alternative<CompositionList>(printList));
    // The print list is written to the dialog's folder; slot 1, never typed into, comes back as a
    // default slot.
    EXPECT_EQ(std::get<CompositionList>(printList).entries[1], CompositionSlot{});

    OpenDialog();
    EXPECT_EQ(Box("TxtX", 0)->text(), "10");
    EXPECT_EQ(Box("TxtY", 0)->text(), "20");
    EXPECT_EQ(Box("TxtFiles", 2)->text(), "/s/KB-2.GWA");
    EXPECT_EQ(Box("TxtFiles", 1)->text(), "");
    // Reopened, the positions and files come back from the print list, but every box in the
    // TxbRgIchi column shows 0 and the check box is clear.
    for (int slot = 0; slot < kCompositionSlots; ++slot) EXPECT_EQ(Box("TxbRgIchi", slot)->text(), "0") << slot;
    EXPECT_FALSE(dialog->findChild<QCheckBox*>("Check1")->isChecked());
    // No file or message dialog was needed for any of this.
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(NupWindowsTest, PositionTypedAs12Point6IsShownAs13AndDrawnAt13Millimetres) {
    int inkLeft = -1, expectedLeft = 0;
    // Builds the real N-up window on the drawn list, then measures the ink's left edge against 13
    // mm converted to pixels. For example, a picture 4200 pixels wide on a 420 mm page gives 13 ×
    // 4200 / 420 = 130.
    onNupWindow = [&](const CompositionList& list) {
        FrmCrosVew window(list, context);
        const QImage& picture = window.picture();
        inkLeft = InkLeft(picture);
        expectedLeft = static_cast<int>(std::lround(13 * picture.width() / window.pageSizeMm().width()));
    };
    OpenDialog();
    Type(Box("TxtX", 0), "12.6");
    // Return makes the box take its value, and the shown text is then rounded.
    QTest::keyClick(Box("TxtX", 0), Qt::Key_Return);
    EXPECT_EQ(Box("TxtX", 0)->text(), "13");
    Type(Box("TxtY", 0), "40");
    Type(Box("TxtFiles", 0), kNupWindowsExamples + "/KB-2.GWA");
    Click("CmdOK");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].entries[0].x, 13);
    // The drawing may sit one pixel either side of the rounded position.
    EXPECT_NEAR(inkLeft, expectedLeft, 1);
}

TEST_F(NupWindowsTest, KeyOrdersRunAlongTheSlotsAndWrap) {
    struct Case { const char* from; Qt::Key key; Qt::KeyboardModifiers modifiers; const char* to; };
    // Return moves along a slot's row and on to the next slot, wrapping from the last box of slot
    // 7 to TxtX_0. Up and Down stay in one column and wrap between slots 0 and 7. Shift with Left
    // or Right steps across the row boundary into the neighbouring slot.
    const Case cases[] = {
        {"TxtX_3", Qt::Key_Return, Qt::NoModifier, "TxtY_3"},
        {"TxtFiles_3", Qt::Key_Return, Qt::NoModifier, "TxbRgIchi_3"},
        {"TxbRgIchi_7", Qt::Key_Return, Qt::NoModifier, "TxtX_0"},
        {"TxtFiles_7", Qt::Key_Down, Qt::NoModifier, "TxtFiles_0"},
        {"TxtY_0", Qt::Key_Up, Qt::NoModifier, "TxtY_7"},
        {"TxbRgIchi_3", Qt::Key_Right, Qt::ShiftModifier, "TxtX_4"},
        {"TxtX_0", Qt::Key_Left, Qt::ShiftModifier, "TxbRgIchi_7"},
        {"TxtFiles_5", Qt::Key_Left, Qt::NoModifier, "TxtFiles_5"},   // the caret moves, not the focus
    };
    OpenDialog();
    for (const Case& c : cases) {
        auto* from = dialog->findChild<QLineEdit*>(c.from);
        from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(from, c.key, c.modifiers);
        EXPECT_EQ(Focused(), c.to) << c.from << " " << c.key;
    }
    // Entering a box selects its text.
    Box("TxtX", 0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Box("TxtX", 0), Qt::Key_Up);
    EXPECT_EQ(Box("TxtX", 7)->selectedText(), "0");
}

TEST_F(NupWindowsTest, OpenAndSaveGoThroughTheFileDialogsAndNameTheFileInTheCaption) {
    OpenDialog();
    EXPECT_EQ(dialog->windowTitle(), "複数ファイルの作図");
    // The fake file dialog hands out the answers queued here, one per question.
    dialogs.fileAnswers.push_back(kNupWindowsExamples + "/KB-ALL.CMB");
    Click("CmdOpen");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    // The open dialog proposes QZRCOMB.CMB in the folder DialogFolder gives for an empty start.
    EXPECT_EQ(dialogs.asked[0].proposed, QDir(DialogFolder("")).filePath("QZRCOMB.CMB"));
    EXPECT_EQ(dialogs.asked[0].filter, "統合図化ファイル (*.CMB)|*.CMB|すべてのファイル (*.*)|*.*|");
    EXPECT_EQ(dialog->windowTitle(), "複数ファイルの作図 - " + kNupWindowsExamples + "/KB-ALL.CMB");
    // Survey paths from the list come back cleaned of any "." or ".." parts.
    EXPECT_EQ(Box("TxtFiles", 0)->text(), QDir::cleanPath(kNupWindowsExamples + "/KB-1.GWA"));

    const QString saved = dir.filePath("COPY.CMB");
    dialogs.fileAnswers.push_back(saved);
    Click("CmdSave");
    // After saving, the caption names the saved file rather than the opened one.
    EXPECT_EQ(dialog->windowTitle(), "複数ファイルの作図 - " + saved);
    EXPECT_TRUE(QFile::exists(saved));

    // A file that cannot be read is named in a message; the list stays.
    dialogs.fileAnswers.push_back(dir.filePath("NONE.CMB"));
    Click("CmdOpen");
    // The failed open shows an error naming the file, and the list that was already loaded stays.
    ASSERT_EQ(dialogs.asked.back().kind, "error");
    EXPECT_TRUE(dialogs.asked.back().text.contains("NONE.CMB"));
    EXPECT_EQ(Box("TxtFiles", 0)->text(), QDir::cleanPath(kNupWindowsExamples + "/KB-1.GWA"));

    // Cancelling the reference dialog changes nothing; choosing fills the slot.
    dialogs.fileAnswers.push_back(std::nullopt);
    dialog->findChild<QPushButton*>("CmdSansyo_4")->click();
    EXPECT_EQ(Box("TxtFiles", 4)->text(), "");
    dialogs.fileAnswers.push_back("/s/KB-9.GWA");
    dialog->findChild<QPushButton*>("CmdSansyo_4")->click();
    EXPECT_EQ(Box("TxtFiles", 4)->text(), "/s/KB-9.GWA");
    // Choosing a file also moves focus to that slot's file box.
    EXPECT_EQ(Focused(), "TxtFiles_4");
}

TEST_F(NupWindowsTest, UnreadableSlotIsNamedAfterTheDrawingAndTheOthersAreDrawn) {
    CompositionList list;
    list.entries[0] = {dir.filePath("MISSING.GWA").toStdString(), 10, 20, 0};
    list.entries[1] = {(kNupWindowsExamples + "/KB-2.GWA").toStdString(), 200, 20, 0};
    FrmCrosVew window(list, context);
    // The missing survey is left out as slot 0, and slot 1 is still drawn, so the picture holds
    // ink.
    ASSERT_EQ(window.leftOut().size(), 1u);
    EXPECT_EQ(window.leftOut()[0].slot, 0);
    EXPECT_GE(InkLeft(window.picture()), 0);
    EXPECT_TRUE(dialogs.asked.empty());   // the window shows first
    // The error message is only asked for once the event loop runs, after the window exists.
    QApplication::processEvents();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, "error");
    EXPECT_EQ(dialogs.asked[0].text, "次の作図ファイルを読み込めなかったため、描画していません。\n\n" +
                                         dir.filePath("MISSING.GWA") + ": ファイルが見つかりません。");
    // Every zoom reads the slots again; the same failure is not named again.
    ASSERT_TRUE(window.EnterZoom("50"));
    ASSERT_TRUE(window.EnterZoom("80"));
    EXPECT_EQ(dialogs.asked.size(), 1u);
}

TEST_F(NupWindowsTest, RemarkAChartCannotDrawStandsOnTheWarningLineNotInAMessage) {
    CompositionList list;
    const std::string kb1 = (kNupWindowsExamples + "/KB-1.GWA").toStdString();
    list.entries[0] = {kb1, 10, 20, 0};
    FrmCrosVew window(list, context);
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.asked.empty());
    // The warning names the survey file, the remark and its depth span, and says the remark was
    // not drawn.
    const QString line = QString::fromStdString(kb1) +
                         ": 備考欄の記事 1（0.00\u20131.20 m）が欄に収まりません。「礫混じり」は描かれていません。";
    EXPECT_EQ(window.pageWarning().count(line), 1) << window.pageWarning().toStdString();
    ASSERT_TRUE(window.EnterZoom("50"));
    // Drawing again at 50 % must not add a second copy of the same line.
    EXPECT_EQ(window.pageWarning().count(line), 1) << window.pageWarning().toStdString();
}

TEST_F(NupWindowsTest, ZoomThatIsNoPositiveNumberLeavesThePicture) {
    CompositionList list;
    list.entries[3] = {(kNupWindowsExamples + "/KB-2.GWA").toStdString(), 10, 20, 0};
    FrmCrosVew window(list, context);
    const int fullLeft = InkLeft(window.picture());
    ASSERT_TRUE(window.EnterZoom("50"));
    const QImage half = window.picture();
    // At half size the ink starts at half the distance from the left edge, give or take one pixel.
    EXPECT_NEAR(InkLeft(half), fullLeft / 2.0, 1);
    // Zero, a negative number, text and an empty box are each refused. The picture stays the one
    // drawn at 50 %, and the box shows 50 again.
    for (const char* zoom : {"0", "-50", "abc", ""}) {
        EXPECT_FALSE(window.EnterZoom(zoom)) << zoom;
        EXPECT_EQ(window.picture(), half) << zoom;
        EXPECT_EQ(window.findChild<QLineEdit*>("Resize1")->text(), "50") << "the zoom in effect comes back";
    }
    // The input method's full-width digits are the same zoom, shown in ASCII.
    ASSERT_TRUE(window.EnterZoom("５０。５"));
    EXPECT_EQ(window.placement().zoom(), 50.5);
    EXPECT_EQ(window.findChild<QLineEdit*>("Resize1")->text(), "50.5");
}

TEST_F(NupWindowsTest, SavesStartBesideTheCompositionFileUnderItsName) {
    CompositionList list;
    list.entries[0] = {(kNupWindowsExamples + "/KB-2.GWA").toStdString(), 10, 20, 0};
    NupContext fromFile = context;
    // With a composition path in the context, the bitmap is proposed beside that file under its
    // base name.
    fromFile.compositionPath = dir.filePath("KB-ALL.CMB").toStdString();
    FrmCrosVew window(list, fromFile);
    window.findChild<QPushButton*>("CmdBMP")->click();   // cancelled
    ASSERT_EQ(dialogs.asked.size(), 1u);
    // KB-ALL.CMB becomes KB-ALL.bmp in the same folder.
    EXPECT_EQ(dialogs.asked[0].proposed, dir.filePath("KB-ALL.bmp"));
}

TEST_F(NupWindowsTest, BitmapIsWrittenUnderTheChosenName) {
    CompositionList list;
    list.entries[0] = {(kNupWindowsExamples + "/KB-2.GWA").toStdString(), 10, 20, 0};
    FrmCrosVew window(list, context);
    const QString name = dir.filePath("page.bmp");
    dialogs.fileAnswers.push_back(name);
    window.findChild<QPushButton*>("CmdBMP")->click();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    // Without a composition path, the bitmap is proposed as Bitmap.bmp in the folder DialogFolder
    // gives for an empty start.
    EXPECT_EQ(dialogs.asked[0].proposed, QDir(DialogFolder("")).filePath("Bitmap.bmp"));
    QImage written(name);
    ASSERT_FALSE(written.isNull());
    // The written file has the same size as the picture on screen.
    EXPECT_EQ(written.size(), window.picture().size());
    // The second save is cancelled; the dialog is still asked, so the count reaches 2.
    dialogs.fileAnswers.push_back(std::nullopt);
    window.findChild<QPushButton*>("CmdBMP")->click();
    EXPECT_EQ(dialogs.asked.size(), 2u);
}

}  // namespace
}  // namespace qz
