#pragma once
// A main window on the offscreen platform with its dialogs answered by a
// FakeDialogs, started on an empty settings folder of its own.
#include "app/main/main_window.h"
#include "dialog_test_support.h"
#include "fake_dialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qz {

class MainWindowTest : public ::testing::Test, protected test::DialogDriver {
protected:
    void SetUp() override { StartWindow(); }
    void TearDown() override { window.reset(); }

    void StartWindow() {
        auto fake = std::make_unique<FakeDialogs>();
        dialogs = fake.get();
        window = std::make_unique<QZRmain>(folder.path().toStdString(), std::move(fake));
        SetRoot(window.get());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QLineEdit* Edit(const QString& name) const { return Find<QLineEdit>(name); }
    QString Text(const QString& name) const { return Edit(name)->text(); }
    static QString Cell(const char* column, int line) { return QString("%1_%2").arg(column).arg(line); }

    void Leave() { Focus("bvno"); }

    // Triggers the menu command `action` (which must be enabled) and runs
    // `edit` on the modal dialog of type Dialog it opens; a dialog left open
    // is closed by its close box. Returns whether such a dialog opened.
    template <typename Dialog = QWidget>
    bool WithDialog(const char* action, const std::function<void(test::DialogDriver&)>& edit) {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            opened = true;
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            // The field given the focus at opening gets it once the window is active.
            QTest::qWait(20);
            test::DialogDriver driver(dialog);
            edit(driver);
            if (dialog->isVisible()) dialog->close();
        });
        QAction* command = window->findChild<QAction*>(action);
        EXPECT_TRUE(command && command->isEnabled()) << action;
        if (command) command->trigger();
        return opened;
    }

    QTemporaryDir folder;
    std::unique_ptr<QZRmain> window;
    FakeDialogs* dialogs = nullptr;
};

}  // namespace qz
