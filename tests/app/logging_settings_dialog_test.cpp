// FrmSettei opened from the main window on the example survey: the plot-kind
// rule, the immediate changes that Cancel keeps, the samples and the Enter
// rule around a run without a label, the file chosen with 参照, and OK.
#include "support/test_paths.h"
#include "app/logging_settings/logging_settings_dialog.h"
// GCC sees a maybe-uninitialised optional in the fixture's fake dialogs where there is none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "main_window_fixture.h"
#include "app/main/survey_history.h"
#pragma GCC diagnostic pop

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include <functional>

namespace qz {
namespace {

// Both paths point into the bundled examples folder. The survey names its logging file by the
// relative name KB-1.SDT, so the dialog has to find that file beside the survey.
const QString kExampleSurvey = QString(QUZERIN_EXAMPLES) + "/KB-1.GWA";
const QString kExampleLogging = QString(QUZERIN_EXAMPLES) + "/KB-1.SDT";

class LoggingSettingsDialogTest : public MainWindowTest {
protected:
    // Every test starts with the example survey open. The assertion stops a test early if the
    // survey does not name KB-1.SDT, because the expected run labels and samples come from that
    // file.
    void SetUp() override {
        MainWindowTest::SetUp();
        window->OpenSurveyFile(kExampleSurvey);
        ASSERT_EQ(window->survey().loggingFile, "KB-1.SDT");
    }

    // Opens the dialog with the toolbar key and runs `work` in it while it is
    // open; the dialog is cancelled afterwards when `work` left it open.
    void WithDialog(const std::function<void(FrmSettei&)>& work) {
        // test::WithModalDialog triggers the main window's 検層図 action and runs the lambda on the
        // FrmSettei it opens. EXPECT_TRUE requires its result to be true. The driver is pointed at
        // each new dialog, so Find, Click and Focus look up widgets by object name inside that
        // dialog.
        EXPECT_TRUE(test::WithModalDialog<FrmSettei>(window->findChild<QAction*>("検層図"), [&](FrmSettei& dialog) {
            inDialog.SetRoot(&dialog);
            work(dialog);
        }));
    }
    // Assumes the named check box or option button exists in the open dialog.
    bool Checked(const QString& name) const { return inDialog.Find<QAbstractButton>(name)->isChecked(); }
    // Colours in a sample picture other than its white ground and grey frame.
    static int InkedPixels(QWidget* picture) {
        // Leaves out a one-pixel border on every side and counts each remaining pixel that is not
        // pure white. Any count above zero means the sample drew something.
        const QImage image = picture->grab().toImage();
        int inked = 0;
        for (int y = 1; y < image.height() - 1; ++y)
            for (int x = 1; x < image.width() - 1; ++x)
                if (image.pixelColor(x, y) != Qt::white) ++inked;
        return inked;
    }

    // Looks up widgets in whichever dialog WithDialog last opened.
    test::DialogDriver inDialog;
};

// The dialog must open on the survey's logging settings and the labels of KB-1.SDT. Focus starts
// in the file name box, with plot kind 0, an automatic maximum and the kΩ･cm unit.
TEST_F(LoggingSettingsDialogTest, OpensOnTheSurveysSettingsAndTheFilesRuns) {
    WithDialog([&](FrmSettei& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "地下水検層書式設定");
        EXPECT_EQ(inDialog.Find<QLineEdit>("SdtFname")->text(), "KB-1.SDT");
        EXPECT_EQ(Focused(), "SdtFname");
        EXPECT_TRUE(inDialog.Find("CmdFlRef")->isEnabled());
        EXPECT_TRUE(Checked("OptSakuzu_0"));
        EXPECT_EQ(inDialog.Find<QComboBox>("CmbMax")->currentText(), "自動");
        EXPECT_EQ(inDialog.Find<QLabel>("Label10")->text(), "kΩ･cm");
        EXPECT_EQ(inDialog.Find<QComboBox>("CmbMemori_0")->currentText(), "10");
        EXPECT_TRUE(Checked("OptHanrei_3"));
        EXPECT_EQ(inDialog.Find<QLineEdit>("TxtJikan_0")->text(), "投入前");
        EXPECT_EQ(inDialog.Find<QLineEdit>("TxtJikan_7")->text(), "240分");
        EXPECT_EQ(inDialog.Find<QComboBox>("CmbColor_6")->currentText(), "09明るい青");
        // Mark sizes are shown with one decimal.
        EXPECT_EQ(inDialog.Find<QLineEdit>("TxtOkisa_2")->text(), "6.0");
        // Under plot kind 0, run 1's plot box is off while run 2's stays on.
        EXPECT_FALSE(Checked("ChkSakuzu_1"));
        EXPECT_TRUE(Checked("ChkSakuzu_2"));
        // The whole frame must fit a 1366×768 screen, with 40 pixels of height to spare.
        EXPECT_LE(dialog.frameGeometry().width(), 1366);
        EXPECT_LE(dialog.frameGeometry().height(), 768 - 40);
    });
}

// Runs 0 and 1 start plotted and the survey starts marked saved. That way Cancel can be shown to
// leave the plot kind, the plot boxes and the dirty flag as they were.
TEST_F(LoggingSettingsDialogTest, PlotKindRuleAndCancel) {
    window->survey().logging.curves[0].plot = 1;
    window->survey().logging.curves[1].plot = 1;
    window->history().MarkSaved();   // as the survey file holds it
    WithDialog([&](FrmSettei&) {
        // Kind 2 clears the plot boxes of runs 0 and 1 and the log scale, and sets the maximum box
        // to 1.0 with the ×100% unit.
        inDialog.Click("OptSakuzu_2");
        EXPECT_FALSE(Checked("ChkSakuzu_0"));
        EXPECT_FALSE(Checked("ChkSakuzu_1"));
        EXPECT_TRUE(Checked("ChkSakuzu_2"));
        EXPECT_FALSE(Checked("ChkTaisu"));
        EXPECT_EQ(inDialog.Find<QComboBox>("CmbMax")->currentText(), "1.0");
        EXPECT_EQ(inDialog.Find<QLabel>("Label10")->text(), "×100%");
        // Run 0 is ticked by hand first, so the kind change that follows can be seen to keep both
        // boxes as they stand.
        inDialog.Click("ChkSakuzu_0");
        inDialog.Click("OptSakuzu_1");   // 測定値 changes no plot box
        EXPECT_TRUE(Checked("ChkSakuzu_0"));
        EXPECT_FALSE(Checked("ChkSakuzu_1"));
        EXPECT_EQ(inDialog.Find<QLabel>("Label10")->text(), "kΩ･cm");
        inDialog.Click("CmdCansel");
    });
    // After Cancel the survey still holds plot kind 0 and run 1 plotted, and nothing the dialog
    // did has marked it dirty.
    EXPECT_EQ(window->survey().logging.plotKind, 0);
    EXPECT_EQ(window->survey().logging.curves[1].plot, 1);
    EXPECT_FALSE(window->survey().dirty);
}

// The log scale and the logging file name go into the survey as they change, not on OK, so Cancel
// does not take them back.
TEST_F(LoggingSettingsDialogTest, CancelKeepsTheLogScaleAndTheFileReference) {
    WithDialog([&](FrmSettei&) {
        inDialog.Click("ChkTaisu");
        EXPECT_EQ(window->survey().logging.logScale, 1);   // at once
        inDialog.Focus("SdtFname");
        // The X lands after the existing name, so focusing the name box this way does not select
        // its text.
        QTest::keyClicks(inDialog.Find("SdtFname"), "X");
        EXPECT_EQ(window->survey().loggingFile, "KB-1.SDTX");
        inDialog.Click("CmdCansel");
    });
    EXPECT_EQ(window->survey().logging.logScale, 1);
    EXPECT_EQ(window->survey().loggingFile, "KB-1.SDTX");
}

// The example file labels runs 0 to 7. Sample 7 is drawn, while sample 8, a run with no label,
// stays blank. Enter in a plot box moves to the next run's line-type box. From the last labelled
// run it goes back to the first plot-kind option instead, passing over runs 8 and 9.
TEST_F(LoggingSettingsDialogTest, RunWithoutLabelHasNoSampleAndEnterSkipsIt) {
    WithDialog([&](FrmSettei&) {
        EXPECT_GT(InkedPixels(inDialog.Find("PicSampl_7")), 0);
        EXPECT_EQ(InkedPixels(inDialog.Find("PicSampl_8")), 0);
        inDialog.Focus("ChkSakuzu_6");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(Focused(), "CmbSensyu_7");
        inDialog.Focus("ChkSakuzu_7");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(Focused(), "OptSakuzu_0");
    });
}

// Choosing the ● mark must add ink to the sample. Choosing the red colour must turn the pixel one
// eighth across and halfway down red, with a red component above 200.
TEST_F(LoggingSettingsDialogTest, SampleFollowsTheLine) {
    WithDialog([&](FrmSettei&) {
        QWidget* picture = inDialog.Find("PicSampl_2");
        const int plain = InkedPixels(picture);
        auto* mark = inDialog.Find<QComboBox>("CmbMark_2");
        mark->setCurrentIndex(mark->findText("●"));
        EXPECT_GT(InkedPixels(picture), plain);
        auto* colour = inDialog.Find<QComboBox>("CmbColor_2");
        colour->setCurrentIndex(colour->findText("12明るい赤"));
        EXPECT_TRUE(picture->grab().toImage().pixelColor(picture->width() / 8, picture->height() / 2).red() > 200);
    });
}

// Each move starts from a freshly focused widget. Enter walks along one run's boxes in order: line
// type, colour, width, mark, mark size, plot. Up and Down cross between sections and wrap around.
// For example, Up from SdtFname goes to OptHanrei_3, and Down from TxtOkisa_9 returns to
// OptSakuzu_0.
TEST_F(LoggingSettingsDialogTest, EnterAndArrowMoves) {
    struct Move {
        const char* from;
        Qt::Key key;
        const char* to;
    };
    const Move moves[] = {
        {"SdtFname", Qt::Key_Return, "OptSakuzu_0"},  {"SdtFname", Qt::Key_Up, "OptHanrei_3"},
        {"OptSakuzu_0", Qt::Key_Return, "CmbMax"},    {"OptSakuzu_0", Qt::Key_Up, "ChkSakuzu_9"},
        {"OptSakuzu_1", Qt::Key_Down, "OptSakuzu_2"}, {"OptSakuzu_2", Qt::Key_Down, "OptHanrei_0"},
        {"OptSakuzu_2", Qt::Key_Return, "CmbMemori_0"}, {"CmbMax", Qt::Key_Return, "CmbMemori_0"},
        {"ChkTaisu", Qt::Key_Return, "CmbMemori_0"},  {"CmbMemori_2", Qt::Key_Return, "OptHanrei_0"},
        {"OptHanrei_0", Qt::Key_Up, "OptSakuzu_2"},   {"OptHanrei_4", Qt::Key_Return, "CmbSensyu_0"},
        {"OptHanrei_4", Qt::Key_Down, "TxtFutosa_0"}, {"CmbSensyu_3", Qt::Key_Return, "CmbColor_3"},
        {"CmbColor_3", Qt::Key_Return, "TxtFutosa_3"}, {"TxtFutosa_3", Qt::Key_Return, "CmbMark_3"},
        {"CmbMark_3", Qt::Key_Return, "TxtOkisa_3"},  {"TxtOkisa_3", Qt::Key_Return, "ChkSakuzu_3"},
        {"TxtFutosa_9", Qt::Key_Down, "TxtOkisa_0"},  {"TxtFutosa_0", Qt::Key_Up, "OptHanrei_3"},
        {"TxtOkisa_9", Qt::Key_Down, "OptSakuzu_0"},  {"TxtOkisa_0", Qt::Key_Up, "TxtFutosa_3"},
    };
    WithDialog([&](FrmSettei&) {
        for (const Move& m : moves) {
            inDialog.Focus(m.from);
            QTest::keyClick(QApplication::focusWidget(), m.key);
            EXPECT_EQ(Focused(), m.to) << m.from << " " << m.key;
        }
        EXPECT_TRUE(Checked("OptSakuzu_0"));   // moving never chooses an option
    });
}

// Typed text replaces the selected text, and Enter leaves the box so its value is checked. A
// refused value brings back what the box held. OK then writes every accepted value to the survey
// and marks it dirty.
TEST_F(LoggingSettingsDialogTest, RefusedValuesComeBackOnLeavingAndOkTakesTheRest) {
    WithDialog([&](FrmSettei&) {
        auto typeAndLeave = [&](const char* name, const char* text) {
            inDialog.Focus(name);
            QTest::keyClicks(QApplication::focusWidget(), text);   // over the selected text
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        };
        // 7 is taken and shown as 7.0. The -3 typed next is refused, and 7.0 comes back.
        typeAndLeave("CmbMax", "7");
        EXPECT_EQ(inDialog.Find<QComboBox>("CmbMax")->currentText(), "7.0");
        typeAndLeave("CmbMax", "-3");
        EXPECT_EQ(inDialog.Find<QComboBox>("CmbMax")->currentText(), "7.0");
        // An interval of 0 is refused, so run interval 1 shows its earlier 1 again.
        typeAndLeave("CmbMemori_1", "0");
        EXPECT_EQ(inDialog.Find<QComboBox>("CmbMemori_1")->currentText(), "1");
        typeAndLeave("CmbMemori_2", "2");
        // Line widths are whole numbers, so 3.6 is shown and stored as 4.
        typeAndLeave("TxtFutosa_4", "3.6");
        EXPECT_EQ(inDialog.Find<QLineEdit>("TxtFutosa_4")->text(), "4");
        inDialog.Click("OptHanrei_1");
        inDialog.Click("CmdOK");
    });
    const LoggingDisplay& logging = window->survey().logging;
    EXPECT_FLOAT_EQ(logging.maximum, 7);
    EXPECT_FLOAT_EQ(logging.scaleIntervals[1], 1);
    EXPECT_FLOAT_EQ(logging.scaleIntervals[2], 2);
    EXPECT_EQ(logging.curves[4].width, 4);
    EXPECT_EQ(logging.legendPosition, 1);
    EXPECT_TRUE(window->survey().dirty);
}

// The depth labels and main grid step in whole metres: the box shows the
// step the chart draws once it is left.
TEST_F(LoggingSettingsDialogTest, AWholeMetreIntervalShowsWhatTheChartDraws) {
    // 2.5 typed for the depth-label interval shows 2 once left, and 2 is what OK stores, so the
    // box and the chart agree.
    WithDialog([&](FrmSettei&) {
        inDialog.Focus("CmbMemori_2");
        QTest::keyClicks(QApplication::focusWidget(), "2.5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(inDialog.Find<QComboBox>("CmbMemori_2")->currentText(), "2");
        inDialog.Click("CmdOK");
    });
    EXPECT_FLOAT_EQ(window->survey().logging.scaleIntervals[2], 2);
}

// 参照 opens on the file the survey names, found in the survey's folder.
TEST_F(LoggingSettingsDialogTest, ReferenceStartsAtTheNamedFileInTheSurveysFolder) {
    // Only 参照 is clicked. The fake dialogs record each file request, so exactly one open request
    // must appear. It must propose the absolute path of KB-1.SDT beside the survey, not the bare
    // relative name.
    WithDialog([&](FrmSettei&) { inDialog.Click("CmdFlRef"); });
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].kind, "open");
    EXPECT_EQ(QFileInfo(dialogs->asked[0].proposed).absoluteFilePath(), QFileInfo(kExampleLogging).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(dialogs->asked[0].proposed).isAbsolute());
}

// With no logging file named, the dialog opens with empty labels and blank samples. Two answers
// are queued for the fake file dialog. The first 参照 is cancelled and must change nothing. The
// second returns the example file, which fills the labels and samples, shows the chosen path,
// moves focus back to the name box and stores the path in the survey.
TEST_F(LoggingSettingsDialogTest, ReferenceButtonReadsTheChosenFile) {
    window->survey().loggingFile.clear();
    dialogs->fileAnswers.push_back(std::nullopt);   // cancelled: nothing changes
    dialogs->fileAnswers.push_back(kExampleLogging);
    WithDialog([&](FrmSettei&) {
        EXPECT_EQ(inDialog.Find<QLineEdit>("TxtJikan_0")->text(), "");
        EXPECT_EQ(InkedPixels(inDialog.Find("PicSampl_2")), 0);
        inDialog.Focus("OptSakuzu_0");
        inDialog.Click("CmdFlRef");
        EXPECT_EQ(inDialog.Find<QLineEdit>("SdtFname")->text(), "");
        inDialog.Click("CmdFlRef");
        EXPECT_EQ(inDialog.Find<QLineEdit>("SdtFname")->text(), kExampleLogging);
        EXPECT_EQ(inDialog.Find<QLineEdit>("TxtJikan_0")->text(), "投入前");
        EXPECT_GT(InkedPixels(inDialog.Find("PicSampl_2")), 0);
        EXPECT_EQ(Focused(), "SdtFname");
        // The Enter rule follows the runs just read.
        inDialog.Focus("ChkSakuzu_0");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Before the file was read no run had a label, so this Enter would have gone back to the
        // first plot-kind option instead.
        EXPECT_EQ(Focused(), "CmbSensyu_1");
    });
    ASSERT_FALSE(dialogs->asked.empty());
    // The filter is a list of description and pattern pairs separated by |, ending with |.
    EXPECT_EQ(dialogs->asked.back().filter, "地下水検層ファイル (*.SDT)|*.SDT|すべてのファイル (*.*)|*.*|");
    EXPECT_EQ(window->survey().loggingFile, kExampleLogging.toStdString());
}

// The file's first line names boring B-7 with depth 20. Each later row starts with a quoted run
// label: "15" for run 0 and "30" for run 1. Opening the dialog reads the file, which fills the
// main window's boring number and depth and the logging depth range, yet the survey stays marked
// saved.
TEST_F(LoggingSettingsDialogTest, OldFormatFileNamesTheBoringWithoutMakingTheSurveyDirty) {
    const QString old = folder.filePath("OLD.SDT");
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\"OLD\",\"B-7\",20,5,2,15,2\r\n\"15\",1,2,3,4,5\r\n\"30\",6,7,8,9,10\r\n");
    file.close();
    window->survey().loggingFile = old.toStdString();
    window->history().MarkSaved();   // as the survey file holds it
    WithDialog([&](FrmSettei&) { EXPECT_EQ(inDialog.Find<QLineEdit>("TxtJikan_1")->text(), "30"); });
    EXPECT_EQ(Text("bvno"), "B-7");
    EXPECT_EQ(Text("BVdep"), "20.00");
    // The third depth-range value takes the depth 20 read from the file.
    EXPECT_FLOAT_EQ(window->survey().logging.depthRange[2], 20);
    EXPECT_FALSE(window->survey().dirty);
}

}  // namespace
}  // namespace qz
