#pragma once
// The program's widget style: the platform's, with a keyboard focus that can
// always be seen. Check boxes and option buttons without a label (the "作図"
// columns of the DXF and logging dialogs) get no focus mark from the usual
// styles, so Space would toggle a box the user cannot see; here every focused
// check box, option button and push button is framed, and the focus frames of
// other controls are drawn solid in the highlight colour.
#include <QProxyStyle>

namespace qz {

class FocusFrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace qz
