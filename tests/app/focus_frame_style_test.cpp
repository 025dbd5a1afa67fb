// The keyboard focus can be seen on every control, the check boxes without a
// label of the DXF and logging dialogs first.
#include "app/common/focus_frame_style.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

namespace qz {
namespace {

// Draws one element of a label-less control on a white 24×20 image, so tests can compare pixels.
QImage Drawn(const QStyle& style, QStyle::ControlElement element, bool focused) {
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 24, 20);
    // State_Off with no text means an unchecked control without a label.
    option.state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Off;
    if (focused) option.state |= QStyle::State_HasFocus;
    option.palette = QApplication::palette();
    QImage image(option.rect.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    style.drawControl(element, &option, &painter);
    return image;
}

TEST(FocusFrameStyle, AFocusedControlWithoutALabelIsFramed) {
    FocusFrameStyle style(QStyleFactory::create("Fusion"));
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    for (auto element : {QStyle::CE_CheckBox, QStyle::CE_RadioButton, QStyle::CE_PushButton}) {
        SCOPED_TRACE(element);
        // The focused image must differ, and its corners and edge midpoints must be the highlight
        // colour.
        const QImage focused = Drawn(style, element, true), unfocused = Drawn(style, element, false);
        EXPECT_NE(focused, unfocused);
        // The frame runs along the control's edge, where nothing else is drawn.
        for (QPoint p : {QPoint(0, 0), QPoint(23, 19), QPoint(12, 0), QPoint(0, 10)})
            EXPECT_EQ(focused.pixelColor(p), highlight) << p.x() << "," << p.y();
    }
}

// A real window, because focus is only shown in an active window.
TEST(FocusFrameStyle, ALabelLessCheckBoxInAWindowShowsItsFocus) {
    FocusFrameStyle style(QStyleFactory::create("Fusion"));
    QWidget window;
    auto* box = new QCheckBox(&window);
    auto* other = new QCheckBox("other", &window);
    other->move(0, 40);
    // Setting a widget's style does not reach its children in Qt, so each widget is given the
    // style.
    for (QWidget* w : {&window, static_cast<QWidget*>(box), static_cast<QWidget*>(other)}) w->setStyle(&style);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Focus goes to the other box first so that `before` shows this box unfocused.
    other->setFocus();
    const QImage before = box->grab().toImage();
    box->setFocus();
    EXPECT_NE(box->grab().toImage(), before);
}

}  // namespace
}  // namespace qz
