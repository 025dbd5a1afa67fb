#include "app/preview/painter_surface.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstring>
#include <map>

namespace qz {

namespace {

struct StandIn {
    const char* face;
    const char* family;
};

// The faces of the chart and the installed families with the same metrics
// class (proportional or fixed gothic, mincho). The chart's proportional gothic
// is drawn in VL PGothic: of the free Japanese fonts Debian packages, its
// narrow digits and marks collide least with the chart's fixed text offsets
// (measured on the example charts by the text-collision test).
constexpr StandIn kStandIns[] = {
    {"ＭＳ Ｐゴシック", "VL PGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ 明朝", "IPAMincho"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
};

// Turns the surface's line-style codes into Qt pen styles; any code not listed here, solid
// included, draws a solid line.
Qt::PenStyle PenStyleOf(int style) {
    switch (style) {
    case kDashed: return Qt::DashLine;
    case kDotted: return Qt::DotLine;
    case kDashDot: return Qt::DashDotLine;
    case kDashDotDot: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

QColor ColourOf(Rgb c) { return QColor(c.r, c.g, c.b); }

// A function-local static, so one map is shared by every surface in the process and built on first
// use; an override stays until the same face is overridden again.
std::map<std::string, QString>& StandInOverrides() {
    static std::map<std::string, QString> overrides;
    return overrides;
}

}  // namespace

void PainterSurface::OverrideStandIn(const std::string& face, const QString& family) {
    StandInOverrides()[face] = family;
}

// Looks first in the overrides, then in the table, and otherwise returns the name unchanged,
// leaving the choice of face to Qt's own matching and substitutions.
QString PainterSurface::StandInFamily(const std::string& fontName) {
    if (auto it = StandInOverrides().find(fontName); it != StandInOverrides().end()) return it->second;
    for (const StandIn& s : kStandIns)
        if (fontName == s.face) return QString::fromLatin1(s.family);
    return QString::fromStdString(fontName);
}

// A pair that is already registered is skipped, so repeated calls never append the same family
// twice to a face's substitution list.
void PainterSurface::InstallFontSubstitutions() {
    for (const StandIn& s : kStandIns) {
        const QString face = QString::fromUtf8(s.face);
        if (!QFont::substitutes(face).contains(QString::fromLatin1(s.family)))
            QFont::insertSubstitution(face, QString::fromLatin1(s.family));
    }
}

// For example, 600 dpi gives a scale of 2, while 96 dpi would give 0.32 and is clamped to 1.
double PrintLikeLineWidthScale(double dotsPerInch) { return std::max(1.0, dotsPerInch / 300.0); }

PainterSurface::PainterSurface(QPainter& painter, double dotsPerInch, double lineWidthScale)
    : painter_(painter), dotsPerInch_(dotsPerInch > 0 ? dotsPerInch : 96), lineWidthScale_(lineWidthScale) {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    // Builds `font_` before any draw or measure can run.
    FontChanged();
}

// At 96 dpi there are about 3.78 pixels per millimetre, so a point 10 mm right of ScaleLeft lands
// near x = 37.8.
double PainterSurface::DeviceX(double x) const { return (x - ScaleLeft()) * PixelsPerMillimetre(); }
double PainterSurface::DeviceY(double y) const { return (y - ScaleTop()) * PixelsPerMillimetre(); }

void PainterSurface::FontChanged() {
    QFont font(StandInFamily(FontName()));
    // Qt turns points into pixels at the device's logical resolution; the
    // chart's millimetres use `dotsPerInch_`, so the size is corrected by their ratio.
    const int logicalDpi = painter_.device() ? painter_.device()->logicalDpiY() : 96;
    // Worked example: size 10 on a 300 dpi surface whose device reports 96 logical dpi gives 10 *
    // 300 / 96 = 31.25 points. The 0.01 floor keeps the point size positive.
    const double points = std::max(0.01, FontSize()) * dotsPerInch_ / (logicalDpi > 0 ? logicalDpi : 96);
    font.setPointSizeF(points);
    // Name the family that is really drawn, not the requested face.
    font.setFamily(QFontInfo(font).family());
    font_ = font;
}

double PainterSurface::MeasureWidth(const std::string& text) {
    QFontMetricsF metrics(font_, painter_.device());
    // The metrics are taken on the painter's device, so they use its resolution; dividing by
    // pixels per millimetre turns the result back into chart units.
    return metrics.horizontalAdvance(QString::fromStdString(text)) / PixelsPerMillimetre();
}

// Line height depends only on the font, so the text argument is ignored.
double PainterSurface::MeasureHeight(const std::string&) {
    QFontMetricsF metrics(font_, painter_.device());
    return metrics.height() / PixelsPerMillimetre();
}

void PainterSurface::DrawText(double x, double y, const std::string& text) {
    // Empty text returns before the painter's font or pen is changed.
    if (text.empty()) return;
    QFontMetricsF metrics(font_, painter_.device());
    painter_.setFont(font_);
    painter_.setPen(ColourOf(ForeColor()));
    // Qt places text on its baseline; adding the ascent makes `y` the top of the text line.
    painter_.drawText(QPointF(DeviceX(x), DeviceY(y) + metrics.ascent()), QString::fromStdString(text));
}

void PainterSurface::UsePen(Rgb colour) {
    QPen pen(ColourOf(colour));
    // Widths below 1 count as 1 and are then scaled; for example, width 0 at scale 2 gives a
    // 2-pixel pen.
    pen.setWidthF(std::max(1, DrawWidth()) * lineWidthScale_);
    pen.setStyle(PenStyleOf(DrawStyle()));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter_.setPen(pen);
    // The brush is cleared so every outline is unfilled unless the caller sets a fill afterwards.
    painter_.setBrush(Qt::NoBrush);
}

void PainterSurface::DrawLine(double x1, double y1, double x2, double y2, Rgb colour) {
    UsePen(colour);
    painter_.drawLine(QPointF(DeviceX(x1), DeviceY(y1)), QPointF(DeviceX(x2), DeviceY(y2)));
}

void PainterSurface::DrawRectangle(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
    UsePen(colour);
    // Normalising lets the two corners come in any order and still give a positive size.
    QRectF rect = QRectF(QPointF(DeviceX(x1), DeviceY(y1)), QPointF(DeviceX(x2), DeviceY(y2))).normalized();
    if (filled) painter_.setBrush(ColourOf(colour));
    painter_.drawRect(rect);
    // The brush is reset so the fill does not leak into later shapes.
    painter_.setBrush(Qt::NoBrush);
}

void PainterSurface::DrawCircle(double x, double y, double radius, Rgb colour) {
    UsePen(colour);
    // The same factor is used on both axes, so the circle stays round on the device.
    const double r = radius * PixelsPerMillimetre();
    painter_.drawEllipse(QPointF(DeviceX(x), DeviceY(y)), r, r);
}

void PainterSurface::DrawPoint(double x, double y, Rgb colour) {
    UsePen(colour);
    painter_.drawPoint(QPointF(DeviceX(x), DeviceY(y)));
}

void PainterSurface::Clear() {
    QPaintDevice* device = painter_.device();
    if (!device) return;
    painter_.save();
    // Clearing the transform makes the fill cover the whole device in pixels, and save/restore
    // hands the transform back for later drawing.
    painter_.resetTransform();
    painter_.fillRect(QRectF(0, 0, device->width(), device->height()), Qt::white);
    painter_.restore();
}

}  // namespace qz
