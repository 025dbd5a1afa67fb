// The main window's N-up command: the composition dialog over a reset
// document, which every drawing leaves as it was.
#include "support/test_paths.h"
#include "app/nup/composition_dialog.h"
#include "app/nup/nup_window.h"
// GCC sees a maybe-uninitialised optional in the fixture's fake dialogs where there is none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "main_window_fixture.h"
#pragma GCC diagnostic pop

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTimer>

namespace qz {
namespace {

using MainWindowNupTest = MainWindowTest;

const QString kNupWindowExamples = QUZERIN_EXAMPLES;

TEST_F(MainWindowNupTest, DrawingLeavesTheResetDocumentAsItWas) {
    window->OpenSurveyFile(kNupWindowExamples + "/KB-1.GWA");
    ASSERT_EQ(window->survey().bvno, "KB-1");
    auto* nUp = window->findChild<QAction*>("mnuNup");
    ASSERT_TRUE(nUp->isEnabled());

    Survey shownBefore;
    bool drawn = false;
    QTimer::singleShot(0, [&] {
        auto* composition = qobject_cast<FrmMatomete*>(QApplication::activeModalWidget());
        ASSERT_NE(composition, nullptr);
        // The document was reset before the dialog opened.
        shownBefore = window->survey();
        EXPECT_TRUE(shownBefore.bvno.empty());
        dialogs->fileAnswers.push_back(kNupWindowExamples + "/KB-ALL.CMB");
        composition->findChild<QPushButton*>("CmdOpen")->click();
        QTimer::singleShot(0, [&] {
            auto* nup = qobject_cast<FrmCrosVew*>(QApplication::activeModalWidget());
            ASSERT_NE(nup, nullptr);
            drawn = nup->leftOut().empty();
            nup->close();
        });
        composition->findChild<QPushButton*>("CmdOK")->click();
        composition->findChild<QPushButton*>("CmdCancel")->click();
    });
    nUp->trigger();
    EXPECT_TRUE(drawn);
    EXPECT_EQ(window->survey(), shownBefore);
    EXPECT_FALSE(window->survey().dirty);
    EXPECT_EQ(Text("bvno"), "");
    EXPECT_TRUE(QFile::exists(folder.filePath("QZRPFILE.DAT")));
}

}  // namespace
}  // namespace qz
