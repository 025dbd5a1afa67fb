// The File menu's recent surveys, and files dropped on the main window.
#include "support/test_paths.h"
#include "../core/boring_xml_fixtures.h"
#include "app/main/survey_history.h"

// GCC sees a maybe-uninitialised optional in the fixture's fake dialogs where there is none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "main_window_fixture.h"
#pragma GCC diagnostic pop

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

namespace qz {
namespace {

// Absolute, so the paths match the full paths the recent entries show.
const QString kRecentExamples = QFileInfo(QString(QUZERIN_EXAMPLES)).absoluteFilePath();

class RecentFilesAndDropTest : public MainWindowTest {
protected:
    void Run(const char* action) { window->findChild<QAction*>(action)->trigger(); }
    QString InFolder(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // The texts of the recent entries as the File menu shows them.
    QStringList RecentEntries() {
        // The menu bar's first menu is taken as File. Emitting aboutToShow makes it rebuild its
        // recent entries, which is also when missing files are pruned.
        QMenu* file = window->menuBar()->actions().front()->menu();
        emit file->aboutToShow();
        QStringList texts;
        for (QAction* action : file->actions())
            if (action->objectName().startsWith("mnuRecent_")) texts << action->text();
        return texts;
    }

    // Drags the file over the window and drops it; returns whether the window took it.
    bool Drop(const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = window->rect().center();
        // The window must accept the drag enter before the drop is sent, just as in a real drag. A
        // refused enter means the file was not taken.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
        // Lets work queued by the drop finish before the test checks its effects.
        QTest::qWait(20);
        return drop.isAccepted();
    }
};

TEST_F(RecentFilesAndDropTest, OpenedAndSavedSurveysAreListedNewestFirstWithTheirKeys) {
    EXPECT_TRUE(RecentEntries().isEmpty());
    window->OpenSurveyFile(kRecentExamples + "/KB-2.GWA");
    const QString copy = InFolder("copy.GWA");
    dialogs->fileAnswers.push_back(copy);
    Run("mnuSaveAs");
    window->OpenSurveyFile(kRecentExamples + "/KB-1.GWA");
    // Opening and Save As both add entries, newest first, numbered &1, &2 and so on.
    EXPECT_EQ(RecentEntries(), (QStringList{"&1 " + kRecentExamples + "/KB-1.GWA", "&2 " + copy, "&3 " + kRecentExamples + "/KB-2.GWA"}));

    // A file that is gone is dropped when the menu is shown.
    ASSERT_TRUE(QFile::remove(copy));
    EXPECT_EQ(RecentEntries(), (QStringList{"&1 " + kRecentExamples + "/KB-1.GWA", "&2 " + kRecentExamples + "/KB-2.GWA"}));

    // An entry opens its survey, after the question when there are changes.
    Type("bvno", "changed");
    dialogs->questionAnswers.push_back(false);
    // After the pruning, entry 2 is KB-2. Answering No keeps the edited survey, and Yes discards
    // the edit and opens KB-2 unchanged.
    Run("mnuRecent_2");
    EXPECT_EQ(Text("bvno"), "changed");
    dialogs->questionAnswers.push_back(true);
    Run("mnuRecent_2");
    EXPECT_EQ(window->survey().surveyPath, (kRecentExamples + "/KB-2.GWA").toStdString());
    EXPECT_FALSE(window->survey().dirty);
}

TEST_F(RecentFilesAndDropTest, TenAtMostAndTheTenthTakesKeyZero) {
    for (int i = 0; i < 12; ++i) {
        dialogs->fileAnswers.push_back(InFolder(QString("s%1.GWA").arg(i)));
        Run("mnuSaveAs");
    }
    const QStringList entries = RecentEntries();
    ASSERT_EQ(entries.size(), 10);
    EXPECT_EQ(entries.front(), "&1 " + InFolder("s11.GWA"));
    // Of the 12 saves, only the 10 newest remain, s11 down to s2, and the tenth takes key &0.
    EXPECT_EQ(entries.back(), "&0 " + InFolder("s2.GWA"));
}

TEST_F(RecentFilesAndDropTest, ADroppedSurveyOpensAndABoringFileIsImported) {
    // A .CLM file is refused already at the drag enter.
    EXPECT_FALSE(Drop(kRecentExamples + "/KB-1.CLM")) << "other files are not taken";

    Type("bvno", "changed");
    dialogs->questionAnswers.push_back(false);
    EXPECT_TRUE(Drop(kRecentExamples + "/KB-1.GWA"));
    // Dropping a survey onto a changed one asks first.
    EXPECT_EQ(dialogs->asked.back().kind, "question");
    EXPECT_EQ(Text("bvno"), "changed") << "No keeps the survey";

    dialogs->questionAnswers.push_back(true);
    EXPECT_TRUE(Drop(kRecentExamples + "/KB-1.GWA"));
    EXPECT_EQ(window->survey().surveyPath, (kRecentExamples + "/KB-1.GWA").toStdString());

    const QString xml = InFolder("BED0001.XML");
    test::WriteBoringXml(xml.toStdString(), test::kBoringXml210, test::XmlBytes::Utf8DeclaredShiftJis);
    EXPECT_TRUE(Drop(xml));
    // The dropped boring XML is imported, not opened. It fills the fields and leaves the survey
    // unsaved and without a path.
    EXPECT_EQ(Text("bvno"), "B-2") << dialogs->asked.back().text.toStdString();
    EXPECT_TRUE(window->survey().surveyPath.empty()) << "an import is saved under a name of the user's choosing";
    EXPECT_TRUE(window->survey().dirty);
}

}  // namespace
}  // namespace qz
