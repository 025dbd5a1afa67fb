/*
 * Paints one run's sample as a white box with a frame. Only when the model has that run does it
 * draw the run's curve, through a surface measured in millimetres at the widget's logical
 * resolution.
 */
#include "app/logging_settings/curve_sample_picture.h"

#include "app/logging_settings/logging_settings_model.h"
#include "render/painter_surface.h"
#include "chart/logging_curve_look.h"

#include <QPainter>

namespace qz {

CurveSamplePicture::CurveSamplePicture(const LoggingSettingsModel& model, int run, QWidget* parent)
    : QWidget(parent), model_(model), run_(run) {
    setObjectName(QString("PicSampl_%1").arg(run));
    setFocusPolicy(Qt::NoFocus);
}

void CurveSamplePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(palette().color(QPalette::Mid));
    // Trimming one pixel from the right and bottom keeps the frame's last edges inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!model_.HasRun(run_)) return;
    painter.setRenderHint(QPainter::Antialiasing);
    // Surface millimetres at the screen's resolution, so that the mark's
    // points are screen points.
    const double dotsPerInch = logicalDpiX();
    PainterSurface surface(painter, dotsPerInch);
    // At 96 dots per inch a pixel is 25.4 / 96 ≈ 0.265 mm, so a 78-pixel-wide picture hands the
    // drawing about 20.6 mm.
    const double millimetresPerPixel = 25.4 / dotsPerInch;
    DrawLoggingCurveSample(surface, model_.Curve(run_), width() * millimetresPerPixel, height() * millimetresPerPixel);
}

}  // namespace qz
