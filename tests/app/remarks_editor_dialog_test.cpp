// FrmBikou on the offscreen platform.
#include "app/remarks_editor/remarks_editor_dialog.h"

#include "dialog_test_support.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <cmath>
#include <memory>

namespace qz {
namespace {

// Two remark entries (0 and 3) and fixed switches and width give every test the same known state;
// each test then checks both the dialog's widgets and what ends up written back into `survey` and
// `settings`.
class RemarksEditorTest : public ::testing::Test, protected test::DialogDriver {
protected:
    // Entry fields are upper depth, lower depth, font size, comment, in the order the tests read
    // them back: entry 3 shows "8.00" as its upper depth and 8 as its size.
    void SetUp() override {
        survey.remarks[0] = {1.5f, 4, 10, "盛土"};
        survey.remarks[3] = {8, 9.25f, 8, "逸水"};
        survey.KijiSW = 1;
        survey.KijiStuckSW = 0;
        settings.BikouWid = 30;
    }
    void TearDown() override { dialog.reset(); }

    // The driver finds widgets by name under the dialog, and the wait for activation lets the keys
    // typed later reach the focused widget.
    void Open() {
        dialog = std::make_unique<FrmBikou>(survey, settings);
        SetRoot(dialog.get());
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    // Builds per-line widget names, e.g. ("TxtUpDp", 3) gives "TxtUpDp_3".
    static QString Line(const char* box, int line) { return QString("%1_%2").arg(box).arg(line); }
    QString Text(const QString& name) const { return Find<QLineEdit>(name)->text(); }

    Survey survey;
    Settings settings;
    std::unique_ptr<FrmBikou> dialog;
};

TEST_F(RemarksEditorTest, EnterAndArrowsMoveAsTheTableSays) {
    Open();
    struct Case {
        QString from;
        Qt::Key key;
        QString to;
    };
    const Case cases[] = {
        {"Opt1_2", Qt::Key_Return, "TxtUpDp_2"},   {"TxtUpDp_2", Qt::Key_Return, "TxtLoDp_2"},
        {"TxtLoDp_2", Qt::Key_Return, "TxtBikou"}, {"TxtPSize", Qt::Key_Return, "TxtBikou"},
        {"Opt1_9", Qt::Key_Down, "Opt1_0"},        {"Opt1_0", Qt::Key_Up, "Opt1_9"},
        {"TxtUpDp_4", Qt::Key_Down, "TxtUpDp_5"},  {"TxtUpDp_0", Qt::Key_Up, "TxtUpDp_9"},
        {"TxtLoDp_9", Qt::Key_Down, "TxtLoDp_0"},  {"TxtLoDp_5", Qt::Key_Up, "TxtLoDp_4"},
        {"TxbKijiWid", Qt::Key_Return, "TxbKijiWid"},
    };
    for (const Case& c : cases) {
        Focus(c.from);
        Key(c.key);
        EXPECT_EQ(Focused(), c.to) << c.from.toStdString() << " " << c.key;
    }
    // The comment takes line breaks.
    Click("Opt1_0");
    Focus("TxtBikou");
    Key(Qt::Key_Return);
    EXPECT_EQ(Focused(), "TxtBikou");
    EXPECT_EQ(Find<QPlainTextEdit>("TxtBikou")->toPlainText(), "\n盛土");
}

TEST_F(RemarksEditorTest, AFontSizeTypedBelongsToTheEntryCurrentWhenItWasTyped) {
    Open();
    EXPECT_EQ(Text("TxtUpDp_3"), "8.00");
    EXPECT_EQ(Text("TxtPSize"), "10");
    Type("TxtPSize", "12");
    Click("Opt1_3");
    EXPECT_EQ(dialog->model().current(), 3);
    EXPECT_EQ(Text("TxtPSize"), "8");
    EXPECT_EQ(Find<QPlainTextEdit>("TxtBikou")->toPlainText(), "逸水");

    // Entering a depth box makes its entry current; entering the comment box
    // applies the size just typed.
    Type("TxtUpDp_5", "6");
    EXPECT_TRUE(Find<QRadioButton>("Opt1_5")->isChecked());
    Type("TxtPSize", "14");
    Key(Qt::Key_Return);
    EXPECT_EQ(Focused(), "TxtBikou");
    // The comment box's font follows the size just applied, 14 here.
    EXPECT_DOUBLE_EQ(Find<QPlainTextEdit>("TxtBikou")->font().pointSizeF(), 14);
    test::TypeText(Find("TxtBikou"), "湧水");
    Click("CmdOK");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(survey.remarks[0].fontSize, 12);
    EXPECT_EQ(survey.remarks[3], (RemarksEntry{8, 9.25f, 8, "逸水"}));
    EXPECT_EQ(survey.remarks[5], (RemarksEntry{6, 0, 14, "湧水"}));
}

// A size of 0 (or none) would draw nothing of the comment.
TEST_F(RemarksEditorTest, AFontSizeOfZeroIsRefusedWhereTyped) {
    Open();
    Click("Opt1_3");
    // Each refused input brings back entry 3's size 8, keeps the focus in the box and selects the
    // 8 for retyping.
    for (const char* typed : {"0", "abc", "-2"}) {
        Type("TxtPSize", typed);
        Key(Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(Text("TxtPSize"), "8") << typed;
        EXPECT_EQ(Focused(), "TxtPSize") << typed;
        EXPECT_EQ(Find<QLineEdit>("TxtPSize")->selectedText(), "8") << typed;
    }
    Type("TxtPSize", "0");
    Click("CmdOK");
    QApplication::processEvents();
    // The first OK only refuses the 0 and restores 8; the second OK then closes with 8 stored.
    EXPECT_TRUE(dialog->isVisible()) << "OK over a refused size closes nothing at first";
    Click("CmdOK");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(survey.remarks[3].fontSize, 8);
}

TEST_F(RemarksEditorTest, CancelPutsBackTheSwitchesTickedAndClearHasNoEffect) {
    Open();
    Click("ChkKiji");
    Click("ChkStuck");
    // Ticking writes the switches to `survey` at once; Cancel restores the values they had on
    // opening.
    EXPECT_EQ(survey.KijiSW, 0) << "the switches act at once";
    EXPECT_EQ(survey.KijiStuckSW, 1);
    const auto before = survey.remarks;
    // Clear empties the boxes on screen only: after Cancel, `survey.remarks` equals the copy taken
    // here.
    Click("CmdClear");
    EXPECT_EQ(Focused(), "TxtUpDp_0");
    EXPECT_EQ(Text("TxtUpDp_3"), "0.00");
    EXPECT_EQ(Find<QPlainTextEdit>("TxtBikou")->toPlainText(), "");
    Click("CmdCancel");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(survey.KijiSW, 1);
    EXPECT_EQ(survey.KijiStuckSW, 0);
    EXPECT_EQ(survey.remarks, before);
}

TEST_F(RemarksEditorTest, TheCloseBoxKeepsWidthAndSwitchesAndDropsTheEntries) {
    Open();
    Click("ChkStuck");
    Type("TxbKijiWid", "40");
    Type("TxtUpDp_1", "3");
    dialog->close();
    EXPECT_EQ(survey.KijiStuckSW, 1);
    EXPECT_EQ(settings.BikouWid, 40);
    EXPECT_EQ(survey.remarks[1], RemarksEntry{});
}

TEST_F(RemarksEditorTest, TheCommentBoxFollowsTheColumnWidth) {
    Open();
    auto* box = Find<QPlainTextEdit>("TxtBikou");
    // Converts twips to pixels at 15 twips per pixel; the box is 56.5 twips per width unit plus
    // 255, e.g. width 30 gives 1950 twips, 130 px, and width 20 gives 1385 twips, 92 px.
    auto px = [](double twips) { return static_cast<int>(std::lround(twips / 15.0)); };
    EXPECT_EQ(box->width(), px(1950));
    const int windowAt30 = dialog->width();
    Type("TxbKijiWid", "45");
    EXPECT_EQ(settings.BikouWid, 45);
    EXPECT_EQ(box->width(), px(2797.5));
    EXPECT_NEAR(dialog->width() - windowAt30, px(847.5), 1);
    Type("TxbKijiWid", "20");
    EXPECT_EQ(box->width(), px(1385));
    EXPECT_EQ(dialog->width(), windowAt30) << "a narrower column narrows only the box";
    // A width below 10 leaves the setting at 20; leaving the box then puts back 30, the width the
    // dialog opened with.
    Type("TxbKijiWid", "5");
    EXPECT_EQ(settings.BikouWid, 20) << "below 10 changes nothing";
    Focus("TxtPSize");
    EXPECT_EQ(Text("TxbKijiWid"), "30");
    EXPECT_EQ(settings.BikouWid, 30);
}

}  // namespace
}  // namespace qz
