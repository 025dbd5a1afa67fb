// Undo and redo over every change to the survey in the main window, the
// dirty flag following the history's clean state, and the question at exit
// after each editing dialog's OK.
#include "support/test_paths.h"
#include "app/main/survey_history.h"

#include "dialog_test_support.h"
// GCC sees a maybe-uninitialised optional in the fixture's fake dialogs where there is none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "main_window_fixture.h"
#pragma GCC diagnostic pop

#include <QAction>
#include <QCheckBox>
#include <QDir>

#include <functional>

namespace qz {
namespace {

// The example survey that the tests open. QUZERIN_EXAMPLES is a macro that holds the examples
// folder.
const QString kHistoryExample = QString(QUZERIN_EXAMPLES) + "/KB-1.GWA";

class SurveyHistoryTest : public MainWindowTest {
protected:
    // Precondition: an action with this object name exists, because the findChild result is
    // triggered directly.
    void Run(const char* action) { window->findChild<QAction*>(action)->trigger(); }

    // Exit; the user answers No to a question. Returns whether one was asked.
    bool ExitAsks() {
        // Only dialogs recorded from this point on count, so questions asked earlier in a test
        // cannot make a later exit look as if it asked.
        const size_t before = dialogs->asked.size();
        window->close();
        // The exit question is found by its text among the new records. Any other dialog shown
        // while closing is ignored.
        for (size_t i = before; i < dialogs->asked.size(); ++i)
            if (dialogs->asked[i].kind == "question" && dialogs->asked[i].text.contains("終了しますか。")) return true;
        return false;
    }
};

// For each editing dialog, the case says whether the edit changes what save writes. If it does,
// the dirty flag is set and exit asks; if not, both stay off.
TEST_F(SurveyHistoryTest, AnOkThatChangesWhatSaveWritesMakesExitAsk) {
    struct Case {
        const char* what;
        const char* action;
        std::function<void(test::DialogDriver&)> edit;
        bool asks;
    };
    // Two cases end in cancel yet expect a question: the strata edit and the log-scale checkbox,
    // which acts at once. What they change is kept even though the dialog is cancelled.
    const Case cases[] = {
        {"strata edited", "mnuStrata",
         [](test::DialogDriver& d) {
             d.Type("SouDep_1", "5");
             // Return is expected to move focus on, and the soil name is typed into whatever
             // widget then has focus.
             d.Key(Qt::Key_Return);
             test::TypeText(QApplication::focusWidget(), "シルト質粘土");
             d.Click("CmdCancel");
         },
         true},
        {"strata looked at", "mnuStrata", [](test::DialogDriver& d) { d.Click("CmdCancel"); }, false},
        {"remarks OK", "mnuRemarks",
         [](test::DialogDriver& d) {
             d.Type("TxtUpDp_0", "3");
             d.Click("CmdOK");
         },
         true},
        {"remarks cancelled", "mnuRemarks",
         [](test::DialogDriver& d) {
             d.Type("TxtUpDp_0", "3");
             d.Click("CmdCancel");
         },
         false},
        {"remarks OK unchanged", "mnuRemarks", [](test::DialogDriver& d) { d.Click("CmdOK"); }, false},
        {"logging OK", "mnuLogging",
         [](test::DialogDriver& d) {
             d.Click("OptHanrei_1");
             d.Click("CmdOK");
         },
         true},
        {"logging cancelled", "mnuLogging",
         [](test::DialogDriver& d) {
             d.Click("OptHanrei_1");
             d.Click("CmdCansel");
         },
         false},
        {"logging OK unchanged", "mnuLogging", [](test::DialogDriver& d) { d.Click("CmdOK"); }, false},
        {"logging cancelled, the log scale kept", "mnuLogging",
         [](test::DialogDriver& d) {
             d.Click("ChkTaisu");   // acts at once
             d.Click("CmdCansel");
         },
         true},
        {"graph options: calculation method", "mnuOption",
         [](test::DialogDriver& d) {
             d.Click("OptKeisan_1");
             d.Click("CmdOK");
         },
         true},
        {"graph options: a chart setting only", "mnuOption",
         [](test::DialogDriver& d) {
             // Line width is a chart setting that save does not write, so OK leaves the survey
             // unchanged.
             d.Type("TxbLineWidth_1", "3");
             d.Click("CmdOK");
         },
         false},
    };
    for (const Case& c : cases) {
        // Each case starts from a new window and a newly opened file, so the edits and undo
        // history of one case cannot leak into the next.
        window.reset();
        StartWindow();
        window->OpenSurveyFile(kHistoryExample);
        ASSERT_FALSE(window->survey().dirty) << c.what;
        // WithDialog opens the dialog through its menu action and runs the edit on it. A false
        // result stops the case before the flag checks.
        ASSERT_TRUE(WithDialog(c.action, c.edit)) << c.what;
        // The dirty flag and the exit question must agree with each other and with the case.
        EXPECT_EQ(window->survey().dirty, c.asks) << c.what;
        EXPECT_EQ(ExitAsks(), c.asks) << c.what;
    }
}

TEST_F(SurveyHistoryTest, UndoAndRedoWalkCellsRowsAndDialogsWithTheDirtyFlag) {
    window->OpenSurveyFile(kHistoryExample);
    // A copy of the survey as opened, used by the remarks and Check2 checks and by the final
    // comparison.
    const Survey opened = window->survey();
    // Rows count from 0, so row 1 is the second drilling row. Checking its month confirms that the
    // expected example file was opened.
    ASSERT_EQ(Text(Cell("Bmonth", 1)), "10");
    const QString secondDay = Text(Cell("Bday", 1));
    const QString secondLevel = Text(Cell("Bwl", 1));
    // Joins a row's day and level as "day/level", which tells one row from another after deletes
    // and inserts.
    auto rowShown = [&](int line) { return Text(Cell("Bday", line)) + "/" + Text(Cell("Bwl", line)); };
    const QString thirdRow = rowShown(2);

    struct Step {
        const char* what;
        std::function<void()> run;
        std::function<bool()> shows;
        bool dirty;
    };
    // The steps run in order, and each one depends on the state the earlier steps left. dirty must
    // be false exactly when the history is back at the state the file was opened in.
    const Step steps[] = {
        {"a cell typed and left", [&] { Type(Cell("Bwl", 1), "2.5"); Leave(); },
         [&] { return Text(Cell("Bwl", 1)) == "2.50"; }, true},
        {"undo the cell", [&] { Run("mnuUndo"); }, [&] { return Text(Cell("Bwl", 1)) == secondLevel; }, false},
        {"redo the cell", [&] { Run("mnuRedo"); }, [&] { return Text(Cell("Bwl", 1)) == "2.50"; }, true},
        {"undo it again", [&] { Run("mnuUndo"); }, [&] { return Text(Cell("Bwl", 1)) == secondLevel; }, false},
        {"delete row 1", [&] { Focus(Cell("Bday", 1)); Click("CmdDel"); },
         [&] { return rowShown(1) == thirdRow; }, true},
        {"undo the delete", [&] { Run("mnuUndo"); },
         [&] { return Text(Cell("Bday", 1)) == secondDay && rowShown(2) == thirdRow; }, false},
        {"insert before row 1", [&] { Focus(Cell("Bday", 1)); Click("CmdIns"); },
         [&] { return Text(Cell("Bday", 1)).isEmpty() && Text(Cell("Bday", 2)) == secondDay; }, true},
        {"undo the insert", [&] { Run("mnuUndo"); }, [&] { return Text(Cell("Bday", 1)) == secondDay; }, false},
        {"redo the insert", [&] { Run("mnuRedo"); }, [&] { return Text(Cell("Bday", 2)) == secondDay; }, true},
        {"undo, then a remarks OK", [&] {
             // Undoing the insert and then making a new step (the remarks OK) drops the redo of
             // the insert, so the next redo changes nothing.
             Run("mnuUndo");
             WithDialog("mnuRemarks", [](test::DialogDriver& d) {
                 d.Type("TxtUpDp_0", "3");
                 d.Click("CmdOK");
             });
         },
         [&] { return window->survey().remarks != opened.remarks; }, true},
        {"the insert cannot be redone after a new step", [&] { Run("mnuRedo"); },
         [&] { return Text(Cell("Bday", 1)) == secondDay; }, true},
        {"undo the remarks", [&] { Run("mnuUndo"); },
         [&] { return window->survey().remarks == opened.remarks; }, false},
        {"a switch", [&] { Click("Check2"); }, [&] { return window->survey().Check2 != opened.Check2; }, true},
        {"undo the switch", [&] { Run("mnuUndo"); },
         [&] { return Find<QCheckBox>("Check2")->isChecked() == (opened.Check2 != 0); }, false},
    };
    for (const Step& step : steps) {
        step.run();
        EXPECT_TRUE(step.shows()) << step.what;
        EXPECT_EQ(window->survey().dirty, step.dirty) << step.what;
    }
    // SameEdits compares the edited survey with the opened copy. After the last undo they must
    // match, and exit must not ask.
    EXPECT_TRUE(SurveyHistory::SameEdits(window->survey(), opened)) << "back where the file left it";
    EXPECT_FALSE(ExitAsks());
}

// A field still being typed, not yet left, is undone by Ctrl+Z as a survey step, and focus stays
// in the field. Both Ctrl+Shift+Z and Ctrl+Y redo.
TEST_F(SurveyHistoryTest, TheKeysUndoTheSurveyWhileAFieldIsBeingTyped) {
    Type("bvno", "KB-9");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text("bvno"), "");
    EXPECT_EQ(Focused(), "bvno");
    EXPECT_FALSE(window->survey().dirty);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Text("bvno"), "KB-9");
    Type("BVdep", "12");
    // The first undo takes back the depth typed into BVdep and the second takes back the borehole
    // name. The single redo then brings back only the name.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text("bvno"), "");
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Text("bvno"), "KB-9");
    EXPECT_TRUE(window->survey().dirty);
}

// Save As moves the clean point. Undoing back to the saved text clears dirty, undoing past it sets
// dirty again, and the survey path stays the path it was saved to.
TEST_F(SurveyHistoryTest, UndoingToTheSavedStateClearsTheFlagAfterSaveAs) {
    Type("bvno", "KB-7");
    Leave();
    const QString path = QDir(folder.path()).filePath("kb7.GWA");
    // The fake file dialog answers Save As with this path.
    dialogs->fileAnswers.push_back(path);
    Run("mnuSaveAs");
    EXPECT_FALSE(window->survey().dirty);
    Type("bvno", "KB-8");
    Leave();
    EXPECT_TRUE(window->survey().dirty);
    Run("mnuUndo");
    EXPECT_EQ(Text("bvno"), "KB-7");
    EXPECT_FALSE(window->survey().dirty);
    EXPECT_EQ(window->survey().surveyPath, path.toStdString()) << "undo does not move the survey";
    Run("mnuUndo");
    EXPECT_EQ(Text("bvno"), "");
    EXPECT_TRUE(window->survey().dirty) << "before the save is not what the file holds";
}

}  // namespace
}  // namespace qz
