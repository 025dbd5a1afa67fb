// FrmGrOption opened from the main window: what only the window shows, the
// key orders, and settings changed by OK reaching QZRSET.INI and the chart.
#include "support/test_paths.h"
#include "app/options/graph_options_dialog.h"
// GCC sees a maybe-uninitialised optional in the fixture's fake dialogs where there is none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "main_window_fixture.h"
#pragma GCC diagnostic pop

#include "run_program.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <functional>

namespace qz {
namespace {

class GraphOptionsDialogTest : public MainWindowTest {
protected:
    // Opens the dialog from the menu and runs `work` in it while it is open;
    // `work` ends by closing it.
    void WithDialog(const std::function<void(FrmGrOption&)>& work) {
        // The menu action mnuOption opens the modal dialog and `work` runs while it is open; a
        // false result from the helper fails the test.
        EXPECT_TRUE(test::WithModalDialog<FrmGrOption>(window->findChild<QAction*>("mnuOption"), [&](FrmGrOption& dialog) {
            // Set on each opening, so that Find, Click, Focus and Type look up object names in the
            // dialog that is open now.
            inDialog.SetRoot(&dialog);
            work(dialog);
        }));
    }

    // Set by WithDialog; the test bodies use it only inside the `work` they pass.
    test::DialogDriver inDialog;
};

// Choosing the second unit rewrites the unit text of TxbTousui_3 before OK, yet Cancel leaves
// QUnit at 0 and Tani1 at "(l/min)".
TEST_F(GraphOptionsDialogTest, QUnitShowsItsTextAtOnceAndCancelKeepsTheSettings) {
    WithDialog([&](FrmGrOption&) {
        // With the default QUnit of 0, the first radio button of the group is the checked one.
        EXPECT_TRUE(inDialog.Find<QRadioButton>("OptQunit_0")->isChecked());
        inDialog.Click("OptQunit_1");
        EXPECT_EQ(inDialog.Find<QLineEdit>("TxbTousui_3")->text(), "(l/min/m)");
        inDialog.Click("CmdCancel");
    });
    EXPECT_EQ(window->settings().QUnit, 0);
    EXPECT_EQ(window->settings().Tani1, "(l/min)");
}

// CmdInitialize fills the controls with the factory values (width 2, colour 9), but Cancel
// discards them, so ThinLine stays 7 and AQTcolor 4.
TEST_F(GraphOptionsDialogTest, DefaultsThenCancelChangeNothing) {
    window->settings().ThinLine = 7;
    window->settings().AQTcolor = 4;
    WithDialog([&](FrmGrOption&) {
        // The field shows the ThinLine set on the window's settings before the dialog opened.
        EXPECT_EQ(inDialog.Find<QLineEdit>("TxbLineWidth_1")->text(), "7");
        inDialog.Click("CmdInitialize");
        EXPECT_EQ(inDialog.Find<QLineEdit>("TxbLineWidth_1")->text(), "2");
        EXPECT_EQ(inDialog.Find<QComboBox>("CmbLineColor_2")->currentText(), "9 明るい青");
        inDialog.Click("CmdCancel");
    });
    EXPECT_EQ(window->settings().ThinLine, 7);
    EXPECT_EQ(window->settings().AQTcolor, 4);
}

// OK stores the calculation method in both the settings and the open survey, marks the survey
// changed, and a second opening reads it back into OptKeisan_1.
TEST_F(GraphOptionsDialogTest, SimpleJacobIsStoredAndShownAtTheNextOpening) {
    WithDialog([&](FrmGrOption&) {
        // The dialog opens on its first tab.
        EXPECT_EQ(inDialog.Find<QTabWidget>("SSTab1")->currentIndex(), 0);
        inDialog.Click("OptKeisan_1");
        inDialog.Click("CmdOK");
    });
    EXPECT_EQ(window->settings().KeisanShiki, 1);
    EXPECT_EQ(window->survey().KeisanShiki, 1);
    EXPECT_TRUE(window->survey().dirty) << "the survey file stores the calculation method";
    WithDialog([&](FrmGrOption&) { EXPECT_TRUE(inDialog.Find<QRadioButton>("OptKeisan_1")->isChecked()); });
}

// The switch starts at 1 in both places: OK with no change keeps it, then a click clears it and OK
// carries 0 to the settings and the survey alike.
TEST_F(GraphOptionsDialogTest, SharedColumnSwitchSurvivesOkAndReachesTheSurvey) {
    window->settings().KijiStuckSW = 1;
    window->survey().KijiStuckSW = 1;
    WithDialog([&](FrmGrOption&) {
        EXPECT_TRUE(inDialog.Find<QCheckBox>("ChkKijiStack")->isChecked());
        inDialog.Click("CmdOK");
    });
    EXPECT_EQ(window->settings().KijiStuckSW, 1);
    WithDialog([&](FrmGrOption&) {
        inDialog.Click("ChkKijiStack");
        inDialog.Click("CmdOK");
    });
    // The survey shares the switch: the chart and the settings written at
    // exit follow the dialog.
    EXPECT_EQ(window->survey().KijiStuckSW, 0);
    EXPECT_EQ(window->settings().KijiStuckSW, 0);
}

// One dialog serves every case, so a refused entry shows what the case before it left: "7,8" shows
// 255,255,255 because the empty entry just before produced that colour.
TEST_F(GraphOptionsDialogTest, FieldsAreShownWithTheirFormatsOnLeaving) {
    WithDialog([&](FrmGrOption&) {
        inDialog.Find<QTabWidget>("SSTab1")->setCurrentIndex(1);
        struct Case {
            const char* field;
            const char* typed;
            const char* shown;
        };
        // TxbTousui_10 takes three colour components, clamped into 1..255 (300 gives 255, -5 gives
        // 1); TxbTousui_13 takes a whole number, so 2.5 rounds to 3.
        const Case cases[] = {{"TxbTousui_10", "300,-5,128", "255,1,128"},
                              {"TxbTousui_10", "", "255,255,255"},
                              {"TxbTousui_10", "7,8", "255,255,255"},   // refused: the colour before
                              {"TxbTousui_13", "2.5", "3"},
                              {"TxbTousui_13", "abc", "3"},
                              {"TxbTousui_13", "\xef\xbc\x94", "4"}};   // full-width 4
        for (const Case& c : cases) {
            inDialog.Focus(c.field);
            auto* edit = inDialog.Find<QLineEdit>(c.field);
            // Focusing a field selects all of its text.
            EXPECT_TRUE(edit->selectedText() == edit->text()) << c.field;
            // Select all, then Delete, so the field holds only the typed text.
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Delete);
            test::TypeText(edit, QString::fromUtf8(c.typed));
            QTest::keyClick(edit, Qt::Key_Return);   // Enter leaves the field
            // Lets the handling of Enter run before the field's text is checked.
            QApplication::processEvents();
            EXPECT_EQ(edit->text(), c.shown) << c.typed;
        }
        inDialog.Click("CmdOK");
    });
    // After OK, the last accepted colour 255,255,255 and the last accepted TxbTousui_13 value 4
    // are what the settings hold.
    EXPECT_EQ(window->settings().JFTKukanRed, 255);
    EXPECT_EQ(window->settings().JFTKukanGreen, 255);
    EXPECT_EQ(window->settings().AQTLine, 4);
}

// A negative width goes back to the value before, the field keeps the focus
// with its text selected, and OK clicked over it closes nothing at first.
TEST_F(GraphOptionsDialogTest, ANegativeWidthIsRefusedWhereTyped) {
    // The bold-line width field TxbLineWidth_2 opens showing this 4.
    window->settings().BoldLine = 4;
    WithDialog([&](FrmGrOption& dialog) {
        auto* bold = inDialog.Find<QLineEdit>("TxbLineWidth_2");
        inDialog.Type("TxbLineWidth_2", "-3");
        inDialog.Key(Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(bold->text(), "4");
        EXPECT_EQ(inDialog.Focused(), "TxbLineWidth_2");
        EXPECT_EQ(bold->selectedText(), "4");
        // The refused -3 never reached the working copy.
        EXPECT_EQ(dialog.model().WorkingCopy().BoldLine, 4);

        // This time the field is left by clicking OK rather than by pressing Enter.
        inDialog.Type("TxbLineWidth_2", "-1");
        inDialog.Click("CmdOK");
        QApplication::processEvents();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(bold->text(), "4");
        EXPECT_EQ(inDialog.Focused(), "TxbLineWidth_2");
        // The field now holds the accepted 4, so the same click closes the dialog.
        inDialog.Click("CmdOK");
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(window->settings().BoldLine, 4);
}

// Each move chooses the tab, focuses `from`, sends one key and expects focus on `to`; Down from
// the last field goes back to the first (TxbLineWidth_10 to TxbLineWidth_0), and Up goes the other
// way.
TEST_F(GraphOptionsDialogTest, EnterAndArrowsFollowTheTabsOrders) {
    struct Move {
        int tab;
        const char* from;
        Qt::Key key;
        const char* to;
    };
    const Move moves[] = {
        {0, "TxbLineWidth_7", Qt::Key_Return, "CmbLineColor_0"}, {0, "CmbLineColor_0", Qt::Key_Return, "CmbLineColor_1"},
        {0, "CmbLineColor_1", Qt::Key_Return, "TxbLineWidth_8"}, {0, "TxbLineWidth_10", Qt::Key_Down, "TxbLineWidth_0"},
        {0, "TxbLineWidth_0", Qt::Key_Up, "TxbLineWidth_10"},    {0, "TxbLineWidth_8", Qt::Key_Up, "CmbLineColor_1"},
        {1, "TxbTousui_7", Qt::Key_Down, "CmbLineColor_2"},      {1, "CmbLineColor_2", Qt::Key_Return, "TxbTousui_13"},
        {1, "TxbTousui_9", Qt::Key_Return, "CmbLineColor_3"},    {1, "CmbLineColor_3", Qt::Key_Return, "TxbTousui_10"},
        {1, "TxbTousui_8", Qt::Key_Up, "TxbTousui_13"},          {1, "TxbTousui_12", Qt::Key_Return, "TxbTousui_0"},
        {2, "TxbKussaku_6", Qt::Key_Return, "CmbWLColor_0"},     {2, "CmbWLColor_2", Qt::Key_Return, "TxbKussaku_7"},
        {2, "TxbKussaku_8", Qt::Key_Return, "TxbKussaku_9"},     {2, "TxbKussaku_8", Qt::Key_Down, "TxbKussaku_14"},
        {2, "TxbKussaku_9", Qt::Key_Up, "TxbKussaku_14"},        {2, "TxbKussaku_13", Qt::Key_Down, "TxbKussaku_0"},
        {3, "TxbKenso_5", Qt::Key_Return, "TxbKenso_0"},         {3, "TxbKenso_0", Qt::Key_Up, "TxbKenso_5"},
    };
    WithDialog([&](FrmGrOption& dialog) {
        // The key clicks go to QApplication::focusWidget(), which could be null while the dialog
        // is not the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        for (const Move& m : moves) {
            // Shows the move's page first, so the field to focus is on the visible tab.
            inDialog.Find<QTabWidget>("SSTab1")->setCurrentIndex(m.tab);
            inDialog.Focus(m.from);
            QTest::keyClick(QApplication::focusWidget(), m.key);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), m.to) << m.from << " " << m.key;
        }
        // In a colour list the arrows pick a colour and stay.
        inDialog.Find<QTabWidget>("SSTab1")->setCurrentIndex(0);
        inDialog.Focus("CmbLineColor_0");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "CmbLineColor_0");
        EXPECT_EQ(inDialog.Find<QComboBox>("CmbLineColor_0")->currentText(), "12 明るい赤");
    });
}

// The whole frame, title bar included, must fit within 1366 by 768 − 40.
TEST_F(GraphOptionsDialogTest, FitsTheSmallestScreen) {
    WithDialog([&](FrmGrOption& dialog) {
        EXPECT_LE(dialog.frameGeometry().width(), 1366);
        EXPECT_LE(dialog.frameGeometry().height(), 768 - 40);
    });
}

// The recovery-curve colour chosen with OK is written to QZRSET.INI at exit
// and the example's chart, drawn with that settings folder, uses it.
TEST_F(GraphOptionsDialogTest, OkReachesTheSettingsFileAndTheChart) {
    const std::string folderPath = folder.path().toStdString();
    // Runs the chart command on the KB-1 example with this test's settings folder, which writes
    // one JSON object per line, and counts the "line" operations drawn in 255,0,255.
    auto magentaLines = [&] {
        const std::string out = folderPath + "/kb1.jsonl";
        auto [status, output] = test::RunCommandLine(std::string(QUZERIN_BINARY) + " chart " + QUZERIN_EXAMPLES +
                                                     "/KB-1.GWA -o " + out + " --settings-dir " + folderPath + " 2>&1");
        EXPECT_EQ(status, 0) << output;
        QFile file(QString::fromStdString(out));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        int count = 0;
        for (const QByteArray& line : file.readAll().split('\n')) {
            // A line that is not JSON, such as the empty one after the last newline, gives an
            // empty object and counts for nothing.
            const QJsonObject op = QJsonDocument::fromJson(line).object();
            if (op["op"] == "line" && op["color"].toArray() == QJsonArray{255, 0, 255}) ++count;
        }
        return count;
    };
    // The baseline then shows that the starting settings draw no magenta line.
    window->close();   // writes the start settings
    ASSERT_EQ(magentaLines(), 0);

    // Closing ended the window, so a new one is started before the dialog can be opened.
    StartWindow();
    WithDialog([&](FrmGrOption&) {
        inDialog.Find<QTabWidget>("SSTab1")->setCurrentIndex(1);
        auto* colour = inDialog.Find<QComboBox>("CmbLineColor_2");
        // Picks the colour by its listed name.
        colour->setCurrentIndex(colour->findText("13 明るいマゼンタ"));
        inDialog.Click("CmdOK");
    });
    EXPECT_EQ(window->settings().AQTcolor, 13);
    // Closing writes the settings held by the window to the settings folder.
    window->close();
    QFile ini(folder.filePath("QZRSET.INI"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // Each key is stored as a CRLF-ended "name=value" line.
    EXPECT_TRUE(ini.readAll().contains("AQTcolor=13\r\n"));
    EXPECT_GT(magentaLines(), 0);
}

}  // namespace
}  // namespace qz
