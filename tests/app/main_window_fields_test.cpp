// The main window's fields: focus moves, formats on leaving, stored values,
// the time-axis rules, button enabling and the dirty flag.
#include "main_window_fixture.h"
#include "app/main/survey_history.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

namespace qz {
namespace {

// A start field, a key, and the fields focus must reach, in order, after each press of that key.
struct FocusWalk {
    const char* start;
    Qt::Key key;
    std::vector<const char*> visited;
};

// Each walk starts from a freshly focused field. Enter runs down the header fields and passes over
// ExtTxt and ExtJft, while Up from TxbKaifuWid walks back through them. ChkTaisu keeps focus on
// Enter but goes to OptMorS_0 on Right. ZuBan1 returns to bvno on Enter, and Up from bvno goes to
// AqtFName.
TEST_F(MainWindowTest, EnterAndArrowsFollowTheFieldOrder) {
    const FocusWalk walks[] = {
        {"bvno", Qt::Key_Return,
         {"BVdep", "GLHigt", "CmbScl", "LftMgn", "BtmMgn", "AqtPath", "AqtFName", "JFTpath", "JFTFname", "ChkTaisu"}},
        {"TimeMin", Qt::Key_Return, {"TimeMax", "TxbKaifuWid", "Bmonth_0"}},
        {"ExtTxt", Qt::Key_Enter, {"JFTpath"}},
        {"ExtJft", Qt::Key_Return, {"ChkTaisu"}},
        {"ZuBan1", Qt::Key_Return, {"bvno"}},
        {"ChkTaisu", Qt::Key_Return, {"ChkTaisu"}},
        {"bvno", Qt::Key_Down, {"BVdep", "GLHigt"}},
        {"ChkTaisu", Qt::Key_Down, {"TimeMin", "TimeMax", "TxbKaifuWid", "ChkBikouran"}},
        {"TxbKaifuWid", Qt::Key_Up, {"TimeMax", "TimeMin", "ChkTaisu", "JFTFname", "JFTpath", "AqtFName", "AqtPath",
                                     "BtmMgn", "LftMgn"}},
        {"ExtTxt", Qt::Key_Up, {"AqtFName"}},
        {"ExtJft", Qt::Key_Up, {"JFTFname"}},
        {"bvno", Qt::Key_Up, {"AqtFName"}},
        {"ChkTaisu", Qt::Key_Right, {"OptMorS_0"}},
    };
    for (const FocusWalk& walk : walks) {
        Focus(walk.start);
        for (const char* expected : walk.visited) {
            Key(walk.key);
            EXPECT_EQ(Focused(), expected) << walk.start << " key " << walk.key;
        }
    }
}

// Plain arrows in the scale box choose another scale and keep focus. With Shift held they move
// focus. The plain Up comes from LftMgn, so it only moves focus back to CmbScl and leaves the
// scale at 1/250.
TEST_F(MainWindowTest, ScaleBoxMovesOnOnlyWithShift) {
    Focus("CmbScl");
    Key(Qt::Key_Down);
    EXPECT_EQ(Focused(), "CmbScl");
    EXPECT_EQ(Find<QComboBox>("CmbScl")->currentText(), "1/250");   // the arrow picked the next scale
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), "LftMgn");
    Key(Qt::Key_Up);
    Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), "GLHigt");
    EXPECT_EQ(Find<QComboBox>("CmbScl")->currentText(), "1/250");
}

// Enter in bvno moves on without adding text to the field. In ZuBan1, plain Enter adds no line
// break but Shift+Enter does, so the title becomes the settings' default title, a newline and
// KB-1. In TxtKiji, Enter breaks the line and keeps focus.
TEST_F(MainWindowTest, EnterNeverReachesOneLineFieldsButBreaksArticleLines) {
    Type("bvno", "B-1");
    Key(Qt::Key_Return);
    EXPECT_EQ(window->survey().bvno, "B-1");
    Focus("ZuBan1");
    Key(Qt::Key_Return);
    EXPECT_EQ(Find<QPlainTextEdit>("ZuBan1")->toPlainText().count('\n'), 0);
    Focus("ZuBan1");
    Key(Qt::Key_End);
    Key(Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(QApplication::focusWidget(), "KB-1");
    EXPECT_EQ(window->survey().ZuBan1, window->settings().Zuban1 + "\nKB-1");
    Focus("TxtKiji");
    Key(Qt::Key_End);
    Key(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "second");
    EXPECT_EQ(Focused(), "TxtKiji");
    Leave();
    EXPECT_EQ(window->survey().TxtKiji, "記事\nsecond");
}

// A one-line field selects its whole formatted text on entry. The multi-line title gets no
// selection, with the cursor at its start.
TEST_F(MainWindowTest, EnteringAFieldSelectsItsText) {
    Focus("TimeMax");
    EXPECT_EQ(Edit("TimeMax")->selectedText(), "120.0");
    Focus("ZuBan1");
    auto* title = Find<QPlainTextEdit>("ZuBan1");
    EXPECT_FALSE(title->textCursor().hasSelection());
    EXPECT_EQ(title->textCursor().position(), 0);
}

struct LeavingCase {
    const char* field;
    const char* typed;
    const char* shown;
};

// Each field is typed into and left in turn. The examples show margins and the graph width
// becoming whole numbers, BVdep and GLHigt two decimals, TimeMax one decimal, and extensions upper
// case. TimeMin shows 0.05 with two decimals, 0.25 as 0.3 and -2 as -2.00.
TEST_F(MainWindowTest, FieldsShowTheirFormatOnLeaving) {
    const LeavingCase cases[] = {
        {"BVdep", "12.345", "12.35"}, {"GLHigt", "-3.5", "-3.50"},
        {"LftMgn", "12.6", "13"},     {"BtmMgn", "5", "13"},     {"BtmMgn", "25.4", "25"},
        {"ExtTxt", "aqx", "AQX"},     {"ExtJft", "jf1", "JF1"},  {"TimeMax", "90", "90.0"},
        {"TimeMin", "0.05", "0.05"},  {"TimeMin", "0.25", "0.3"}, {"TimeMin", "-2", "-2.00"},
        {"TxbKaifuWid", "70.4", "70"},
    };
    for (const LeavingCase& c : cases) {
        Type(c.field, c.typed);
        Leave();
        EXPECT_EQ(Text(c.field), c.shown) << c.field << " " << c.typed;
    }
    // What the fields show is what the document and the settings hold.
    const Survey& s = window->survey();
    // The stored values match the shown ones: BVdep keeps the rounded 12.35, and the graph width
    // is held in the settings, not the survey.
    EXPECT_FLOAT_EQ(s.BVdep, 12.35f);
    EXPECT_FLOAT_EQ(s.GLHigt, -3.5f);
    EXPECT_EQ(s.LftMgn, 13);
    EXPECT_EQ(s.BtmMgn, 25);
    EXPECT_EQ(s.ExtTxt, "AQX");
    EXPECT_FLOAT_EQ(s.TimeMax, 90);
    EXPECT_FLOAT_EQ(s.TimeMin, -2);
    EXPECT_EQ(window->settings().KaifukuWid, 70);
}

struct TypedCase {
    const char* field;
    const char* typed;
    const char* shown;    // after leaving: the ASCII form, or what the field held when refused
    float stored;
};

// Known values are set first. The cases run in order, so a refused text shows the last accepted
// value, as abc showing the 25.50 typed just before. Full-width digits, full-width minus, ー used
// as a minus and 。 used as a point are all read. Letters, units, empty text, a negative margin and
// a zero width are refused. Surrounding spaces are dropped.
TEST_F(MainWindowTest, NumberFieldsTakeFullWidthInputAndRefuseWhatIsNoNumber) {
    Type("BVdep", "25");
    Type("GLHigt", "12.5");
    Type("TxbKaifuWid", "70");
    Type("LftMgn", "25");
    Leave();
    const TypedCase cases[] = {
        {"BVdep", "２５．５", "25.50", 25.5f},   {"BVdep", "abc", "25.50", 25.5f},
        {"BVdep", "2.5m", "25.50", 25.5f},     {"BVdep", "", "25.50", 25.5f},
        {"BVdep", " 2.5 ", "2.50", 2.5f},      {"GLHigt", "－１．２", "-1.20", -1.2f},
        {"GLHigt", "ー３。５", "-3.50", -3.5f}, {"LftMgn", "-5", "25", 25},
        {"TxbKaifuWid", "0", "70", 70},        {"TxbKaifuWid", "６０", "60", 60},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        Type(c.field, c.typed);
        Leave();
        QApplication::processEvents();
        EXPECT_EQ(Text(c.field), c.shown);
        const Survey& s = window->survey();
        const QString field = c.field;
        // Picks where the field stores its value: BVdep, GLHigt and LftMgn in the survey,
        // otherwise the graph width in the settings.
        const float stored = field == "BVdep" ? s.BVdep : field == "GLHigt" ? s.GLHigt : field == "LftMgn" ? s.LftMgn
                                                                                                         : window->settings().KaifukuWid;
        EXPECT_FLOAT_EQ(stored, c.stored);
    }
}

// Full-width １／２５０ is read as 1/250, and a bare 392 becomes 1/392. Text that is no scale, or a
// denominator of 0 or below, is refused and keeps 1/392.
TEST_F(MainWindowTest, ScaleBoxTakesFullWidthScalesAndRefusesOthers) {
    auto* scale = Find<QComboBox>("CmbScl");
    const char* const typed[][2] = {
        {"１／２５０", "1/250"}, {"392", "1/392"}, {"abc", "1/392"}, {"1/0", "1/392"}, {"1/-5", "1/392"},
    };
    for (const auto& c : typed) {
        Focus("CmbScl");
        scale->lineEdit()->selectAll();
        test::TypeText(scale->lineEdit(), QString::fromUtf8(c[0]));
        Leave();
        QApplication::processEvents();
        EXPECT_EQ(scale->currentText(), c[1]) << c[0];
    }
    EXPECT_EQ(window->survey().scaleText, "1/392");
}

// A refused field keeps focus and has its text selected again, so the next typing replaces it.
TEST_F(MainWindowTest, RefusedFieldIsSelectedAgain) {
    Type("BVdep", "abc");
    Leave();
    QApplication::processEvents();
    EXPECT_EQ(Focused(), "BVdep");
    EXPECT_EQ(Edit("BVdep")->selectedText(), Text("BVdep"));
}

// The survey takes the upper-case extension with each key typed, while the box shows the typing as
// it was entered until it is left.
TEST_F(MainWindowTest, ExtensionsAreStoredInUpperCaseWhileTyping) {
    Type("ExtTxt", "cs1");
    EXPECT_EQ(window->survey().ExtTxt, "CS1");
    EXPECT_EQ(Text("ExtTxt"), "cs1");
}

TEST_F(MainWindowTest, LogarithmicTimeAxisKeepsTheMinimumAboveZero) {
    auto* log = Find<QCheckBox>("ChkTaisu");
    Click("ChkTaisu");
    ASSERT_TRUE(log->isChecked());
    EXPECT_EQ(Text("TimeMin"), "1.0");
    EXPECT_FLOAT_EQ(window->survey().TimeMin, 1);
    Type("TimeMin", "0");
    Leave();
    EXPECT_EQ(Text("TimeMin"), "1.0");
    Type("TimeMin", "5");
    Leave();
    Click("ChkTaisu");
    EXPECT_EQ(Text("TimeMin"), "0.0");
    EXPECT_FLOAT_EQ(window->survey().TimeMin, 0);
    Type("TimeMin", "7");
    Leave();
    Click("ChkTaisu");
    EXPECT_EQ(Text("TimeMin"), "7.0");   // a positive minimum stays
    EXPECT_EQ(window->survey().ChkTaisu, 1);
}

// Each switch writes its state to the survey, and the remarks column and head diagram switches
// also write to the settings. One click leaves the remarks column at 0 and the head diagram at 1.
TEST_F(MainWindowTest, SwitchesStoreTheirState) {
    Click("OptMorS_1");
    Click("OptHIchi_2");
    Click("Check1");
    Click("Check2");
    Click("ChkBikouran");
    Click("ChkSuito");
    const Survey& s = window->survey();
    EXPECT_FLOAT_EQ(s.OptMorS, 1);
    EXPECT_EQ(s.OptHIchi, 2);
    EXPECT_EQ(s.Check1, 1);
    EXPECT_EQ(s.Check2, 1);
    EXPECT_EQ(s.BikouranSW, 0);
    EXPECT_EQ(window->settings().BikouranSW, 0);
    EXPECT_EQ(s.WHeadSW, 1);
    EXPECT_EQ(window->settings().WHeadSW, 1);
}

// Each edit starts from a saved survey. Data fields and layout switches such as the remarks column
// mark the survey dirty. The head diagram switch, the graph width and moving focus with Enter do
// not.
TEST_F(MainWindowTest, DataFieldsSetTheDirtyFlagAndViewSettingsDoNot) {
    struct Edit {
        const char* what;
        std::function<void()> run;
        bool dirty;
    };
    const Edit edits[] = {
        {"bvno", [&] { Type("bvno", "1"); }, true},
        {"scale", [&] { Type("CmbScl", "1/75"); }, true},
        {"AqtFName", [&] { Type("AqtFName", "B"); }, true},
        {"TimeMax", [&] { Type("TimeMax", "60"); }, true},
        {"article", [&] { Type("TxtKiji", "x"); }, true},
        {"title", [&] { Type("ZuBan1", "x"); }, true},
        {"table cell", [&] { Type(Cell("Bcpdep", 0), "1"); }, true},
        {"after-work mark", [&] { Click(Cell("YuChk", 0)); }, true},
        {"Check1", [&] { Click("Check1"); }, true},
        {"legend", [&] { Click("OptHIchi_0"); }, true},
        {"time unit", [&] { Click("OptMorS_1"); }, true},
        {"remarks column", [&] { Click("ChkBikouran"); }, true},
        {"head diagram", [&] { Click("ChkSuito"); }, false},
        {"graph width", [&] { Type("TxbKaifuWid", "50"); }, false},
        {"walking through fields", [&] { Focus("BVdep"); Key(Qt::Key_Return); Key(Qt::Key_Return); }, false},
    };
    for (const Edit& e : edits) {
        window->history().MarkSaved();
        e.run();
        EXPECT_EQ(window->survey().dirty, e.dirty) << e.what;
    }
}

// The steps run in order, each from the state the last one left. Focus in a table cell enables the
// row buttons and the insert menu item. CmdFlRef_0 works in AqtFName and CmdFlRef_1 in JFTpath,
// but neither works in ExtJft. Clicking Check2 or OptMorS_1 disables all of them, while Check1
// leaves them as they were.
TEST_F(MainWindowTest, FieldInUseDecidesWhichButtonsWork) {
    auto enabled = [&](const char* name) { return Find(name)->isEnabled(); };
    auto* insertItem = window->findChild<QAction*>("mnuInsRow");
    struct State {
        std::function<void()> go;
        bool rows, aqt, jft;
    };
    const State states[] = {
        {[&] { Focus(Cell("Bwl", 3)); }, true, false, false},
        {[&] { Focus("AqtFName"); }, false, true, false},
        {[&] { Focus("JFTpath"); }, false, false, true},
        {[&] { Focus("ExtJft"); }, false, false, false},
        {[&] { Focus(Cell("Bmonth", 0)); }, true, false, false},
        {[&] { Click("Check2"); }, false, false, false},
        {[&] { Focus(Cell("Bday", 1)); }, true, false, false},
        {[&] { Click("Check1"); }, true, false, false},   // this switch leaves the buttons alone
        {[&] { Click("OptMorS_1"); }, false, false, false},
    };
    int step = 0;
    for (const State& s : states) {
        s.go();
        EXPECT_EQ(enabled("CmdIns"), s.rows) << step;
        EXPECT_EQ(enabled("CmdDel"), s.rows) << step;
        EXPECT_EQ(insertItem->isEnabled(), s.rows) << step;
        EXPECT_EQ(enabled("CmdFlRef_0"), s.aqt) << step;
        EXPECT_EQ(enabled("CmdFlRef_1"), s.jft) << step;
        ++step;
    }
}

struct ReferenceCase {
    const char* chosen;
    const char* folder;
    const char* baseName;
    const char* extension;
};

TEST_F(MainWindowTest, ChosenTestFileIsSplitIntoFolderBaseNameAndExtension) {
    const ReferenceCase cases[] = {
        {"C:\\data\\B1-07.AQT", "C:\\data\\", "B1-", "AQT"},
        {"/srv/survey/kb1-12.cs1", "/srv/survey/", "kb1-", "CS1"},
        {"/srv/survey/01.AQT", "/srv/survey/", "", "AQT"},
        {"/other/1.AQ", "/srv/survey/", "", "AQT"},   // too short: nothing changes
    };
    for (const ReferenceCase& c : cases) {
        Focus("AqtPath");
        dialogs->fileAnswers.push_back(QString::fromUtf8(c.chosen));
        Click("CmdFlRef_0");
        EXPECT_EQ(Text("AqtPath").toStdString(), c.folder) << c.chosen;
        EXPECT_EQ(Text("AqtFName").toStdString(), c.baseName) << c.chosen;
        EXPECT_EQ(Text("ExtTxt").toStdString(), c.extension) << c.chosen;
    }
    // The survey holds the folder of the last accepted choice.
    EXPECT_EQ(window->survey().AqtPath, "/srv/survey/");
    EXPECT_EQ(dialogs->asked.back().filter,
              "揚水試験ファイル (*.AQ*)|*.AQ*|定常法ファイル (*.CS*)|*.CS*|すべてのファイル (*.*)|*.*|");

    // The JFT reference fills its three fields the same way and puts focus back in JFTFname.
    Focus("JFTFname");
    dialogs->fileAnswers.push_back(QString("/j/KB1J03.JFE"));
    Click("CmdFlRef_1");
    EXPECT_EQ(Text("JFTpath"), "/j/");
    EXPECT_EQ(Text("JFTFname"), "KB1J");
    EXPECT_EQ(Text("ExtJft"), "JFE");
    EXPECT_EQ(Focused(), "JFTFname");
    EXPECT_EQ(dialogs->asked.back().filter, "湧水圧試験ファイル (*.JF*)|*.JF*|すべてのファイル (*.*)|*.*|");

    // No answer is queued for this click. The fields and the saved state must stay as they were.
    window->history().MarkSaved();
    Focus("JFTpath");
    Click("CmdFlRef_1");   // cancelled
    EXPECT_EQ(Text("JFTpath"), "/j/");
    EXPECT_FALSE(window->survey().dirty);
}

}  // namespace
}  // namespace qz

namespace qz {
namespace {

// A new window puts focus in bvno, so the row buttons and the AQT reference button start disabled.
TEST_F(MainWindowTest, WindowOpensWithTheBoringNumberInUse) {
    EXPECT_EQ(Focused(), "bvno");
    EXPECT_FALSE(Find("CmdIns")->isEnabled());
    EXPECT_FALSE(Find("CmdFlRef_0")->isEnabled());
}

}  // namespace
}  // namespace qz
