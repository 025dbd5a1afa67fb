#pragma once
// Finding, focusing, typing into and clicking the controls of a dialog on the
// offscreen platform.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace qz::test {

// Types the text as key presses; characters beyond ASCII (Japanese names)
// arrive as text, the way an input method delivers them.
inline void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

class DialogDriver {
public:
    explicit DialogDriver(QWidget* root = nullptr) : root_(root) {}
    void SetRoot(QWidget* root) { root_ = root; }

    template <typename T = QWidget>
    T* Find(const QString& name) const {
        T* found = root_ ? root_->findChild<T*>(name) : nullptr;
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Shows the tab page that holds the control, as a click on its tab would.
    void ShowTabOf(QWidget* w) const {
        for (auto* tabs : root_->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(w)) tabs->setCurrentIndex(i);
    }
    // Shows the control's tab page and gives the control the focus as Tab
    // would.
    void Focus(const QString& name) const {
        QWidget* w = Find(name);
        ShowTabOf(w);
        if (w->hasFocus()) w->clearFocus();
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // Enters the field (which selects its text) and types over it.
    void Type(const QString& name, const QString& text) const {
        Focus(name);
        TypeText(QApplication::focusWidget(), text);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Clicks near the left end, where buttons have their box and text.
    void Click(const QString& name) const {
        QWidget* w = Find(name);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(std::min(8, w->width() / 2), w->height() / 2));
    }
    static QString Focused() {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }

private:
    QWidget* root_;
};

// Triggers the action, which opens a modal dialog of type T, and runs `work`
// on the dialog while it is open; the dialog is cancelled afterwards when
// `work` left it open. Returns whether such a dialog opened.
template <typename T>
bool WithModalDialog(QAction* opener, const std::function<void(T&)>& work) {
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog) return;
        opened = true;
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        QApplication::processEvents();
        work(*dialog);
        if (dialog->isVisible()) dialog->reject();
    });
    EXPECT_TRUE(opener->isEnabled());
    opener->trigger();
    return opened;
}

}  // namespace qz::test
