// The main window's preview command opens FrmView on the scale of the box.
#include "app/preview/preview_window.h"
// GCC sees a maybe-uninitialised optional in the fixture's fake dialogs where there is none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "main_window_fixture.h"
#pragma GCC diagnostic pop

#include <QAction>
#include <QComboBox>
#include <QTimer>

namespace qz {
namespace {

using MainWindowPreviewTest = MainWindowTest;

TEST_F(MainWindowPreviewTest, PreviewOpensOnTheScaleOfTheBox) {
    auto* scale = Find<QComboBox>("CmbScl");
    scale->setCurrentIndex(scale->findText("1/100"));
    auto* preview = window->findChild<QAction*>("mnuPreview");
    ASSERT_TRUE(preview->isEnabled());

    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* view = qobject_cast<FrmView*>(QApplication::activeModalWidget());
        ASSERT_NE(view, nullptr);
        opened = true;
        EXPECT_EQ(window->survey().scaleDenominator, 100);
        view->close();
    });
    preview->trigger();
    EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace qz
