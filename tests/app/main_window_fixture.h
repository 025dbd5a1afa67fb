#pragma once
// A main window on the offscreen platform with its dialogs answered by a
// FakeDialogs, started on an empty settings folder of its own.
#include "app/main/main_window.h"
#include "fake_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace qz {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { StartWindow(); }
    void TearDown() override { window.reset(); }

    void StartWindow() {
        auto fake = std::make_unique<FakeDialogs>();
        dialogs = fake.get();
        window = std::make_unique<QZRmain>(folder.path().toStdString(), std::move(fake));
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    template <typename T = QWidget>
    T* Find(const QString& name) const {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLineEdit* Edit(const QString& name) const { return Find<QLineEdit>(name); }
    QString Text(const QString& name) const { return Edit(name)->text(); }
    static QString Cell(const char* column, int line) { return QString("%1_%2").arg(column).arg(line); }

    // Gives the field the focus as Tab would.
    void Focus(const QString& name) {
        QWidget* w = Find(name);
        if (w->hasFocus()) w->clearFocus();
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    QString Focused() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    // Enters the field, types the text over its content and leaves it.
    void Type(const QString& name, const QString& text) {
        Focus(name);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Clicks near the left end, where buttons have their box and text.
    void Click(const QString& name) {
        QWidget* w = Find(name);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(std::min(8, w->width() / 2), w->height() / 2));
    }
    void Leave() { Focus("bvno"); }

    QTemporaryDir folder;
    std::unique_ptr<QZRmain> window;
    FakeDialogs* dialogs = nullptr;
};

}  // namespace qz
