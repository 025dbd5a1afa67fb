// Work is never lost by a stray key: every question that would discard it
// keeps it by default, the title bar marks a changed survey, and undo and
// redo are offered only when there is something to undo or redo.
#include "main_window_fixture.h"

#include <QAction>

namespace qz {
namespace {

class UnsavedWorkTest : public MainWindowTest {
protected:
    QAction* Action(const char* name) { return window->findChild<QAction*>(name); }
};

TEST_F(UnsavedWorkTest, EveryDiscardQuestionKeepsTheWorkByDefault) {
    for (const char* command : {"mnuNew", "mnuOpen", "mnuImportXml", "mnuNup", "mnuExit"}) {
        SCOPED_TRACE(command);
        Type("bvno", "B-12");
        Leave();
        dialogs->asked.clear();
        dialogs->questionAnswers.push_back(false);   // the No that Enter would give
        Action(command)->trigger();
        QApplication::processEvents();
        ASSERT_FALSE(dialogs->asked.empty());
        EXPECT_EQ(dialogs->asked[0].kind, "question");
        EXPECT_TRUE(dialogs->asked[0].defaultNo);
        EXPECT_TRUE(dialogs->asked[0].text.startsWith("新規データの内容が変更されています。"));
        EXPECT_EQ(Text("bvno"), "B-12");
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(UnsavedWorkTest, TitleMarksChangesAndUndoRedoAreGreyedWithNothingToDo) {
    QAction* undo = Action("mnuUndo");
    QAction* redo = Action("mnuRedo");
    EXPECT_TRUE(window->windowTitle().endsWith("[*]"));
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    Type("bvno", "B");   // typed, not yet a step: there is something to undo
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    undo->trigger();
    EXPECT_EQ(Text("bvno"), "");
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());

    Type(Cell("Bmonth", 0), "4");   // a cell typed ends what there was to redo
    QApplication::processEvents();
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_TRUE(window->isWindowModified());
}

}  // namespace
}  // namespace qz
