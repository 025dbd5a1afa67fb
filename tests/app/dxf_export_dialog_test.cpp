/*
 * Drives the real FrmMakeDXF window on the example survey. Keyboard and mouse input goes through
 * the DialogDriver helpers, and FakeDialogs answers and records every save, question, message and
 * error prompt. The tests check the opening values, tab layout and scrolling; Return and arrow
 * focus orders; storing on each change and reformatting on leaving; refusals; and the export flow
 * with its overwrite and write-protection questions. On close they check the written flag and the
 * copy handed back to programWide, and that the dialog writes the same bytes as the `dxf` command.
 * DxfMenuTest opens the dialog from the main window's menu and checks whether QZRDXF.INI is
 * written at exit.
 */
#include "support/test_paths.h"
#include "app/dxf_dialog/dxf_export_dialog.h"

#include "document/survey_file.h"
#include "dxf/dxf_settings_file.h"
#include "dialog_test_support.h"
#include "fake_dialogs.h"
#include "main_window_fixture.h"
#include "settings/settings_file.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace qz {
namespace {

const std::string kDialogSurvey = std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA";

std::string DialogReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class DxfExportDialogTest : public ::testing::Test, protected test::DialogDriver {
protected:
    // The same steps the command test uses to load the example survey. ASSERT_FALSE here stops the
    // test if the survey fails to load.
    void SetUp() override {
        settings = StartDefaults();
        survey.TakeStartSettings(settings);
        survey.Reset(settings);
        ASSERT_FALSE(ReadSurveyFile(kDialogSurvey, survey, settings));
    }
    // Destroys the dialog before the fixture members it was given references or copies of.
    void TearDown() override { dialog.reset(); }

    void Open(bool settingsFileExists = false) {
        // The dialog gets programWide and written from the fixture. Tests read both after closing
        // to see what was handed back.
        dialog = std::make_unique<FrmMakeDXF>(survey, settings, programWide, written, settingsFileExists, dialogs);
        SetRoot(dialog.get());
        dialog->show();
        dialog->activateWindow();
        // Waiting for activation makes the synthetic keys reach this window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    QString Text(const QString& name) const {
        // Some named boxes are editable lists, so lists are tried first. Anything else must be a
        // line edit.
        if (auto* list = dialog->findChild<QComboBox*>(name)) return list->currentText();
        return Find<QLineEdit>(name)->text();
    }
    void Export() { QTest::mouseClick(Find<QPushButton>("CmdFlRef"), Qt::LeftButton); }
    QString Path(const char* name) const { return dir.filePath(name); }
    std::vector<QString> Kinds() const {
        std::vector<QString> kinds;
        // Prompt kinds in the order the dialog asked them, so tests can check the whole sequence.
        for (const auto& a : dialogs.asked) kinds.push_back(a.kind);
        return kinds;
    }

    QTemporaryDir dir;
    Settings settings;
    Survey survey;
    DxfSettings programWide;
    // Starts true so the first test can show that opening clears it.
    bool written = true;
    FakeDialogs dialogs;
    std::unique_ptr<FrmMakeDXF> dialog;
};

TEST_F(DxfExportDialogTest, OpensWithTheFourTabsAndTheCopyShown) {
    programWide.CmbMax = 500;
    programWide.layer[10] = "透水枠";
    Open(true);
    EXPECT_FALSE(written) << "the written flag is cleared at opening";
    EXPECT_EQ(dialog->windowTitle(), "ＤＸＦファイルの作成");
    auto* tabs = Find<QTabWidget>("SSTab1");
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), "全体設定(&F)");
    EXPECT_EQ(tabs->tabText(3), "掘削中水位(&B)");
    EXPECT_EQ(Text("CmbMax"), "1/500");
    EXPECT_EQ(Text("TxbHosei"), "1.00");
    EXPECT_EQ(Text("TxbAQLayer_0"), "透水枠");
    EXPECT_EQ(Text("TxtOkisa_1"), "0.50");
    EXPECT_EQ(Text("TxtOkisa_3"), "2.00");
    EXPECT_EQ(Text("TxbAQScl"), "1.0");
    EXPECT_EQ(Text("TxbAQlog0"), "2.5");
    EXPECT_EQ(Text("CmbSDMax"), "自動");
    EXPECT_EQ(Text("CmbColor_0"), "2黄");
    EXPECT_EQ(Text("CmbMark_4"), "▼");
    EXPECT_EQ(Text("CmbSDMark_0"), "なし");
    EXPECT_FALSE(Find<QComboBox>("CmbColor_0")->isEditable());
    EXPECT_TRUE(Find<QComboBox>("CmbSDMax")->isEditable());
    // Sizes only where rows draw marks or texts, widths only where they draw lines.
    EXPECT_EQ(dialog->findChild<QLineEdit*>("TxbSdLWid_10"), nullptr);
    EXPECT_EQ(dialog->findChild<QComboBox*>("CmbMark_2"), nullptr);
    EXPECT_NE(dialog->findChild<QComboBox*>("CmbJFMark"), nullptr);
    // The example's logging file gives the series labels.
    EXPECT_FALSE(Text("TxtJikan_0").isEmpty());
    EXPECT_EQ(dialog->model().WorkingCopy().layer[10], "透水枠");
}

TEST_F(DxfExportDialogTest, FitsTheScreenAndScrollsTablesThatDoNotFit) {
    Open();
    const QRect free = dialog->screen()->availableGeometry();
    EXPECT_LE(dialog->frameGeometry().height(), free.height());
    EXPECT_LE(dialog->frameGeometry().width(), free.width());
    // On a lower screen the logging rows scroll, and the keys bring each
    // row they reach into view.
    dialog->resize(dialog->width(), 420);
    Focus("ChkSDSkz_0");
    QWidget* last = Find("ChkSDSkz_11");
    EXPECT_TRUE(last->visibleRegion().isEmpty());
    // Return moves down the ChkSDSkz column, so kLoggingRows - 1 presses lead from row 0 to row
    // 11.
    for (int row = 1; row < kLoggingRows; ++row) Key(Qt::Key_Return);
    ASSERT_EQ(Focused(), "ChkSDSkz_11");
    // Reaching the row scrolls it fully into view.
    EXPECT_EQ(last->visibleRegion().boundingRect().size(), last->size());
}

TEST_F(DxfExportDialogTest, ScaleTextsOnLeaving) {
    struct Case {
        const char* typed;
        const char* shown;
        float denominator;
        bool refused;   // the scale held comes back, the box selected again
    };
    // All cases run in turn on one dialog. A refusal shows the scale accepted just before it:
    // "0/250" brings back 1/250, and "abc" brings back 1/300.
    const Case cases[] = {{"1/250", "1/250", 250, false}, {"0/250", "1/250", 250, true}, {"１／３００", "1/300", 300, false},
                          {"abc", "1/300", 300, true},    {"1/0", "1/300", 300, true},    {"150", "1/150", 150, false}};
    Open();
    for (const Case& c : cases) {
        Type("CmbMax", QString::fromUtf8(c.typed));
        Key(Qt::Key_Return);
        QApplication::processEvents();
        // An accepted scale passes focus on to TxbHosei; a refused one keeps it in CmbMax.
        EXPECT_EQ(Focused(), c.refused ? "CmbMax" : "TxbHosei") << c.typed;
        EXPECT_EQ(Text("CmbMax"), c.shown) << c.typed;
        EXPECT_EQ(dialog->model().WorkingCopy().CmbMax, c.denominator) << c.typed;
    }
}

TEST_F(DxfExportDialogTest, NumberFieldsStoreOnEveryChangeAndReformatOnLeaving) {
    Open();
    Type("TxbAQScl", "2");
    // The threshold follows the scale while it is typed, before the box is left.
    EXPECT_EQ(Text("TxbAQlog0"), "5.0");
    EXPECT_EQ(dialog->model().WorkingCopy().TxbAQlog0, 5);
    Key(Qt::Key_Return);
    EXPECT_EQ(Text("TxbAQScl"), "2.0");

    // Box 5 of TxtAQOkisa writes the kJftTest row's width.
    Type("TxtAQOkisa_5", "1.5");
    EXPECT_EQ(dialog->model().WorkingCopy().permeability[kJftTest].width, 1.5f);
    Type("TxbGLX_0", "１２");
    Key(Qt::Key_Return);
    EXPECT_EQ(Text("TxbGLX_0"), "12.00");
    EXPECT_EQ(dialog->model().WorkingCopy().TxbGLX[0], 12);
    // The refused text is replaced by the last accepted "12.00", and 12 stays stored.
    Type("TxbGLX_0", "abc");
    Key(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Text("TxbGLX_0"), "12.00");
    EXPECT_EQ(dialog->model().WorkingCopy().TxbGLX[0], 12);

    // The logging maximum is stored as it is typed, then reshown with one decimal when Return
    // leaves it.
    Type("CmbSDMax", "12");
    EXPECT_EQ(dialog->model().WorkingCopy().CmbSDMax, 12);
    Key(Qt::Key_Return);
    EXPECT_EQ(Text("CmbSDMax"), "12.0");
    EXPECT_EQ(Focused(), "TxbSDLayer_0");
}

// The overall correction multiplies every coordinate: empty, no number or 0
// would put every entity on 0,0, so it goes back where it was typed, and an
// export clicked over it writes nothing at first.
TEST_F(DxfExportDialogTest, AnOverallCorrectionThatWouldCollapseTheDrawingIsRefused) {
    // A held correction of 1.5 makes each refusal visibly restore "1.50".
    programWide.TxbHosei = 1.5f;
    Open();
    for (const char* typed : {"abc", "", "0", "-", "0.00", "-1"}) {
        Focus("TxbHosei");
        Key(Qt::Key_Delete);
        test::TypeText(QApplication::focusWidget(), typed);
        // While the refused text is typed, the stored value never moves.
        EXPECT_EQ(dialog->model().WorkingCopy().TxbHosei, 1.5f) << typed;
        Key(Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(Text("TxbHosei"), "1.50") << typed;
        EXPECT_EQ(Focused(), "TxbHosei") << typed;
        // The restored text is selected, so the next typing replaces it.
        EXPECT_EQ(Find<QLineEdit>("TxbHosei")->selectedText(), "1.50") << typed;
    }
    // "x" is left in the box without leaving it, then Export is clicked over it.
    Type("TxbHosei", "x");
    Export();
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.asked.empty()) << "no save dialog over a refused correction";
    EXPECT_EQ(Text("TxbHosei"), "1.50");
    Type("TxbHosei", "2");
    Key(Qt::Key_Return);
    EXPECT_EQ(Text("TxbHosei"), "2.00");
    EXPECT_EQ(dialog->model().WorkingCopy().TxbHosei, 2);
}

TEST_F(DxfExportDialogTest, UntickingEveryPermeabilityBoxZeroesTheWaterLevelOffset) {
    // A non-empty JFT name keeps that row ticked on opening, so every box below starts ticked.
    survey.JFTFname = "J";   // the JFT row stays ticked
    Open(false);
    ASSERT_NE(Text("TxbOffset_2"), "0.0");
    for (int row = 0; row < kPermeabilityRows; ++row) {
        auto* box = Find<QCheckBox>(QString("ChkAQSakuzu_%1").arg(row));
        ASSERT_TRUE(box->isChecked()) << row;
        // The box must be on the shown tab before it is clicked.
        ShowTabOf(box);
        box->click();
    }
    EXPECT_EQ(Text("TxbOffset_2"), "0.0");
    EXPECT_EQ(dialog->model().WorkingCopy().TxbOffset[kWaterLevelDiagram], 0);
}

TEST_F(DxfExportDialogTest, GeneralTabEnterOrder) {
    Open();
    // The order starts and ends at CmbMax, so Return wraps around the whole tab.
    const QStringList order = {"TxbHosei",    "TxbGLX_0",    "TxbGLX_1",     "ChkDrawON_0",  "TxbOffset_0",
                               "ChkDrawON_1", "TxbOffset_1", "ChkDrawON_2",  "TxbOffset_2",  "TxbLinePat_1",
                               "TxbLinePat_2", "TxbLinePat_3", "TxbLinePat_4", "CmbMax"};
    Focus("CmbMax");
    for (const QString& next : order) {
        Key(Qt::Key_Return);
        EXPECT_EQ(Focused(), next);
    }
    // Plain Down moves to the next row from a text box. Shift+Left moves sideways, and Up moves
    // between the check boxes.
    Focus("TxbOffset_0");
    Key(Qt::Key_Down);
    EXPECT_EQ(Focused(), "TxbOffset_1");
    Key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), "ChkDrawON_1");
    Key(Qt::Key_Up);
    EXPECT_EQ(Focused(), "ChkDrawON_0");
}

TEST_F(DxfExportDialogTest, TableEnterOrders) {
    struct Case {
        const char* start;
        QStringList order;
    };
    const Case cases[] = {
        {"TxbAQLayer_2", {"CmbAQSensyu_2", "CmbAQColor_2", "TxtAQOkisa_2", "ChkAQSakuzu_2", "TxbAQLayer_3",
                          "CmbAQSensyu_3", "CmbAQColor_3", "CmbAQMark", "TxtAQOkisa_3", "ChkAQSakuzu_3"}},
        // The JFT row's colour list keeps the focus.
        {"CmbAQColor_5", {"CmbAQColor_5"}},
        {"ChkAQSakuzu_5", {"TxbAQScl", "TxbAQlog0", "TxbWLPitch", "TxbWLPitch"}},
        // The water-level table wraps from its last row to its first.
        {"CmbMark_4", {"TxtOkisa_4", "ChkSakuzu_4", "TxbLayer_5", "CmbSensyu_5", "CmbColor_5", "TxtOkisa_5",
                       "ChkSakuzu_5", "TxbLayer_0"}},
        {"TxbSDLayer_2", {"TxbSDLayer_3", "CmbSDLTyp_0", "CmbSDLCol_0", "TxbSdLWid_0", "CmbSDMark_0", "TxbSDMSz_0",
                          "ChkSDSkz_0", "ChkSDSkz_1"}},
        {"CmbSDLTyp_10", {"CmbSDLCol_10", "TxbSDMSz_10", "ChkSDSkz_10", "ChkSDSkz_11", "TxbSDWid", "OptSakuzu_0",
                          "CmbSDMax", "TxbSDLayer_0"}},
    };
    Open();
    for (const Case& c : cases) {
        Focus(c.start);
        for (const QString& next : c.order) {
            Key(Qt::Key_Return);
            EXPECT_EQ(Focused(), next) << c.start;
        }
    }
    // Enter in the figure width leads to the chosen option.
    Find<QRadioButton>("OptSakuzu_2")->click();
    Focus("TxbSDWid");
    Key(Qt::Key_Return);
    EXPECT_EQ(Focused(), "OptSakuzu_2");
    Key(Qt::Key_Return);
    EXPECT_EQ(Focused(), "TxbSDLayer_0");
}

TEST_F(DxfExportDialogTest, ArrowsMoveBetweenRowsAndNeverChangeAValue) {
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* focused;
    };
    Open();
    // Snapshot to compare after every move. Plain Down on a list changes its item, as the byte
    // test below uses on CmbColor_3, so the lists here move with Shift.
    const DxfSettings before = dialog->model().WorkingCopy();
    Focus("CmbAQSensyu_0");
    const Step steps[] = {
        {Qt::Key_Down, Qt::ShiftModifier, "CmbAQSensyu_1"},
        {Qt::Key_Right, Qt::ShiftModifier, "CmbAQColor_1"},
        {Qt::Key_Right, Qt::ShiftModifier, "TxtAQOkisa_1"},
        {Qt::Key_Down, Qt::NoModifier, "TxtAQOkisa_2"},
        {Qt::Key_Down, Qt::NoModifier, "TxtAQOkisa_3"},
        {Qt::Key_Left, Qt::ShiftModifier, "CmbAQMark"},
        {Qt::Key_Up, Qt::ShiftModifier, "CmbAQMark"},     // no mark above: stays, nothing picked
        {Qt::Key_Down, Qt::ShiftModifier, "CmbJFMark"},
        {Qt::Key_Down, Qt::ShiftModifier, "CmbJFMark"},
        {Qt::Key_Right, Qt::ShiftModifier, "TxtAQOkisa_5"},
        {Qt::Key_Right, Qt::ShiftModifier, "ChkAQSakuzu_5"},
        {Qt::Key_Up, Qt::NoModifier, "ChkAQSakuzu_4"},
        {Qt::Key_Left, Qt::NoModifier, "TxtAQOkisa_4"},
        {Qt::Key_Right, Qt::NoModifier, "TxtAQOkisa_4"},   // plain sideways arrows stay in a text field
    };
    for (const Step& s : steps) {
        Key(s.key, s.modifiers);
        EXPECT_EQ(Focused().toStdString(), s.focused);
    }
    Focus("OptSakuzu_0");
    Key(Qt::Key_Right);
    EXPECT_EQ(Focused(), "OptSakuzu_1");
    Key(Qt::Key_Down);
    EXPECT_EQ(Focused(), "OptSakuzu_2");
    Focus("ChkSDSkz_3");
    Key(Qt::Key_Down);
    EXPECT_EQ(Focused(), "ChkSDSkz_4");
    Key(Qt::Key_Left);
    EXPECT_EQ(Focused(), "TxbSDMSz_4");
    Focus("CmbSDLCol_0");
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), "CmbSDLCol_1");
    // Moving focus away lets any leaving step run before the comparison.
    Focus("CmbMax");
    EXPECT_EQ(dialog->model().WorkingCopy(), before);
}

TEST_F(DxfExportDialogTest, ExportTwiceIntoOneFileAsksBeforeReplacing) {
    // The default name is proposed in the survey's folder, here the temporary folder.
    survey.surveyPath = Path("KB-1.GWA").toStdString();
    Open();
    const QString path = Path("OUT.DXF");
    // The first export uses one answer and the second uses two: the name is asked again after a
    // No.
    dialogs.fileAnswers = {path, path, path};
    dialogs.questionAnswers = {false, true};
    Export();
    ASSERT_EQ(Kinds(), (std::vector<QString>{"save", "message"}));
    const auto& save = dialogs.asked[0];
    EXPECT_EQ(save.proposed, Path("QZR000.DXF")) << "the default name in the survey's folder";
    EXPECT_EQ(save.filter, "ＤＸＦファイル (*.DXF)|*.DXF|すべてのファイル (*.*)|*.*|");
    EXPECT_TRUE(save.callerAsksOverwrite) << "the platform dialog must not ask a second time";
    EXPECT_EQ(dialogs.asked[1].title, "ＤＸＦ作成");
    EXPECT_EQ(dialogs.asked[1].text, path + " が作成されました。");
    EXPECT_TRUE(dialog->model().written());

    // The second export must find an existing file for the replace question to appear.
    std::filesystem::remove(path.toStdString());
    std::ofstream(path.toStdString()) << "old";
    Export();
    // Second export: save, question answered No, save again, question answered Yes, then the done
    // message.
    EXPECT_EQ(Kinds(), (std::vector<QString>{"save", "message", "save", "question", "save", "question", "message"}));
    EXPECT_EQ(dialogs.asked[3].title, "ＤＸＦ作成");
    EXPECT_EQ(dialogs.asked[3].text, "ファイル " + path + " は既に存在します。\n\n上書きしますか。");
    EXPECT_NE(DialogReadBytes(path.toStdString()), "old");
}

TEST_F(DxfExportDialogTest, WriteProtectedFileIsReplacedOnlyAfterYesToTheOneQuestion) {
    Open();
    const QString path = Path("OUT.DXF");
    std::ofstream(path.toStdString()) << "old";
    // A read-only file gets a write-protection question instead of the plain replace question.
    ASSERT_EQ(::chmod(path.toStdString().c_str(), 0444), 0);
    // nullopt cancels the second save prompt, ending the first export without writing.
    dialogs.fileAnswers = {path, std::nullopt, path};
    dialogs.questionAnswers = {false, true};
    Export();   // No: the name is asked again, and that is cancelled
    ASSERT_EQ(Kinds(), (std::vector<QString>{"save", "question", "save"}));
    EXPECT_TRUE(dialogs.asked[1].text.contains("書き込み禁止")) << dialogs.asked[1].text.toStdString();
    EXPECT_TRUE(dialogs.asked[1].text.contains(path));
    EXPECT_EQ(DialogReadBytes(path.toStdString()), "old");
    Export();
    // The second export uses the last path and the remaining Yes, and the file is replaced.
    EXPECT_EQ(Kinds(), (std::vector<QString>{"save", "question", "save", "save", "question", "message"}));
    EXPECT_NE(DialogReadBytes(path.toStdString()), "old");
}

TEST_F(DxfExportDialogTest, CancelledSaveDialogWritesNothing) {
    Open();
    // Both nullopt and an empty name count as a cancelled save prompt.
    dialogs.fileAnswers = {std::nullopt, QString()};
    Export();
    Export();
    EXPECT_EQ(Kinds(), (std::vector<QString>{"save", "save"}));
    EXPECT_FALSE(dialog->model().written());
}

TEST_F(DxfExportDialogTest, FailedWriteTellsAndKeepsTheFlagClear) {
    Open();
    // The parent folder does not exist, so the write fails.
    const QString path = Path("no/such/OUT.DXF");
    dialogs.fileAnswers = {path};
    Export();
    ASSERT_EQ(Kinds(), (std::vector<QString>{"save", "error"}));
    EXPECT_TRUE(dialogs.asked[1].text.startsWith("ファイル " + path + " を作成できません。\n\n"));
    // Some reason follows the fixed opening of the message.
    EXPECT_GT(dialogs.asked[1].text.size(), ("ファイル " + path + " を作成できません。\n\n").size());
    EXPECT_FALSE(std::filesystem::exists(Path("no").toStdString()));
    EXPECT_FALSE(dialog->model().written());
    // CmdCansel closes the dialog. With no file written, programWide is handed back unchanged.
    Find<QPushButton>("CmdCansel")->click();
    EXPECT_FALSE(written);
    EXPECT_EQ(programWide, DxfSettings{});
}

TEST_F(DxfExportDialogTest, ClosingKeepsTheEditsOnlyAfterAnExport) {
    for (bool exportFirst : {false, true}) {
        // Each pass starts from defaults and a new dialog, so the second pass does not see the
        // first pass's edits.
        programWide = DxfSettings{};
        Open(true);
        Focus("TxbLayer_0");
        Find<QLineEdit>("TxbLayer_0")->setText("枠");
        Type("CmbMax", "1/500");
        Key(Qt::Key_Return);
        if (exportFirst) {
            dialogs.fileAnswers = {Path("KEEP.DXF")};
            Export();
        }
        Find<QPushButton>("CmdCansel")->click();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(written, exportFirst);
        // "_0-0" and 200 are the default layer 0 name and scale the closing leaves when nothing
        // was written.
        EXPECT_EQ(programWide.layer[0], exportFirst ? "枠" : "_0-0");
        EXPECT_EQ(programWide.CmbMax, exportFirst ? 500 : 200);
    }
}

TEST_F(DxfExportDialogTest, WritesTheBytesOfTheDxfCommand) {
    // Settings beside QZRSET.INI, then edits in the dialog.
    programWide.TxbGLX = {50, 20};
    programWide.ChkKhyoji = 1;
    Open(true);
    Type("CmbMax", "1/100");
    Key(Qt::Key_Return);
    Type("TxbSDWid", "40");
    Find<QLineEdit>("TxbLinePat_2")->setText("1 -1");
    Focus("CmbColor_3");
    // Plain Down on the focused list steps to its next colour, giving one more edit.
    Key(Qt::Key_Down);
    dialogs.fileAnswers = {Path("DIALOG.DXF")};
    Export();
    ASSERT_TRUE(dialog->model().written());

    // The command with the dialog's settings as its settings file.
    ASSERT_FALSE(WriteDxfSettingsFile(Path("USED.INI").toStdString(), dialog->model().WorkingCopy()));
    const std::string command = std::string(QUZERIN_BINARY) + " dxf '" + kDialogSurvey + "' -o '" +
                                Path("COMMAND.DXF").toStdString() + "' --dxf-settings '" +
                                Path("USED.INI").toStdString() + "' --settings-dir '" + dir.path().toStdString() +
                                "' >/dev/null 2>&1";
    ASSERT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);
    const std::string fromDialog = DialogReadBytes(Path("DIALOG.DXF").toStdString());
    // The size check keeps two empty files from passing the equality below.
    EXPECT_GT(fromDialog.size(), 1000u);
    EXPECT_EQ(fromDialog, DialogReadBytes(Path("COMMAND.DXF").toStdString()));
    // This only holds if the TxbLinePat_2 text "1 -1" reached the file at the 1/100 scale.
    EXPECT_NE(fromDialog.find("\r\n 49\r\n0.100\r\n 49\r\n-0.100\r\n"), std::string::npos);   // "1 -1" at 1/100
}

// The dialog as the main window opens it: its export decides whether
// QZRDXF.INI is written at exit.
class DxfMenuTest : public MainWindowTest {
protected:
    // Opens the dialog from the menu; exports when asked, then closes it.
    void RunDialog(bool exportFile) {
        // The timer is queued before the menu is triggered, so the lambda runs from the event
        // processing that happens while the dialog is open.
        QTimer::singleShot(0, [this, exportFile] {
            auto* open = window->findChild<FrmMakeDXF*>();
            ASSERT_NE(open, nullptr);
            if (exportFile) {
                dialogs->fileAnswers = {folder.filePath("MENU.DXF")};
                // Yes answers a replace question if MENU.DXF is still there from an earlier case.
                dialogs->questionAnswers = {true};
                open->ExportDxfFile();
            }
            // reject closes the dialog the same way the cancel button does.
            open->reject();
        });
        Find<QAction>("mnuDxf")->trigger();
    }
};

TEST_F(DxfMenuTest, MenuItemAndToolbarButtonAreEnabled) {
    EXPECT_TRUE(Find<QAction>("mnuDxf")->isEnabled());
    EXPECT_TRUE(Find<QAction>("DXF")->isEnabled());
}

// The last opening decides: an opening without an export clears the flag an earlier export set.
TEST_F(DxfMenuTest, WrittenFlagDecidesTheSettingsFileAtExit) {
    struct Case {
        const char* name;
        std::vector<bool> exports;   // one per opening
        bool fileWritten;
    };
    const Case cases[] = {
        {"closed without an export", {false}, false},
        {"an export", {true}, true},
        {"opened again without an export", {true, false}, false},
    };
    for (const Case& c : cases) {
        StartWindow();
        const std::filesystem::path ini = DxfSettingsFilePath(folder.path().toStdString());
        // Each case starts with no settings file, so its existence afterwards comes from this run
        // alone.
        std::filesystem::remove(ini);
        for (bool exportFile : c.exports) RunDialog(exportFile);
        // Closing the main window is the exit at which the settings file is or is not written.
        window->close();
        EXPECT_EQ(std::filesystem::exists(ini), c.fileWritten) << c.name;
    }
}

}  // namespace
}  // namespace qz
