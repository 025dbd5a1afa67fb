#pragma once
// A main window on the offscreen platform with its dialogs answered by a
// FakeDialogs, started on an empty settings folder of its own.
#include "app/main/main_window.h"
#include "dialog_test_support.h"
#include "fake_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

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

    QTemporaryDir folder;
    std::unique_ptr<QZRmain> window;
    FakeDialogs* dialogs = nullptr;
};

}  // namespace qz
