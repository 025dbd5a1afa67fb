/*
 * Overrides two drawing hooks of a proxy style. After the base style draws a check box, radio
 * button or push button that has focus, a 2-pixel frame in the highlight colour is drawn around
 * its whole rectangle. Every focus-rectangle primitive is replaced by the same frame instead of
 * the base style's drawing.
 */
#include "app/common/focus_frame_style.h"

#include <QPainter>
#include <QStyleOption>

namespace qz {
namespace {

constexpr int kFrameWidth = 2;

void DrawFrame(QPainter* painter, const QStyleOption* option, QRect rect) {
    painter->save();
    // The active-group highlight colour is used whatever the window's state.
    QPen pen(option->palette.color(QPalette::Active, QPalette::Highlight), kFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->setRenderHint(QPainter::Antialiasing, false);
    // The pen straddles the rectangle's edge: keep all of it inside.
    painter->drawRect(rect.adjusted(kFrameWidth / 2, kFrameWidth / 2, -(kFrameWidth + 1) / 2, -(kFrameWidth + 1) / 2));
    painter->restore();
}

bool Framed(QStyle::ControlElement element) {
    return element == QStyle::CE_CheckBox || element == QStyle::CE_RadioButton || element == QStyle::CE_PushButton;
}

}  // namespace

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    // The frame is drawn after the base control so that it lies on top of it.
    if (Framed(element) && (option->state & State_HasFocus)) DrawFrame(painter, option, option->rect);
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        DrawFrame(painter, option, option->rect);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace qz
