#include "render/painter_surface.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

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

std::map<std::string, QString>& StandInOverrides() {
    static std::map<std::string, QString> overrides;
    return overrides;
}

}  // namespace

void PainterSurface::OverrideStandIn(const std::string& face, const QString& family) {
    StandInOverrides()[face] = family;
}

QString PainterSurface::StandInFamily(const std::string& fontName) {
    if (auto it = StandInOverrides().find(fontName); it != StandInOverrides().end()) return it->second;
    for (const StandIn& s : kStandIns)
        if (fontName == s.face) return QString::fromLatin1(s.family);
    return QString::fromStdString(fontName);
}

void PainterSurface::InstallFontSubstitutions() {
    for (const StandIn& s : kStandIns) {
        const QString face = QString::fromUtf8(s.face);
        if (!QFont::substitutes(face).contains(QString::fromLatin1(s.family)))
            QFont::insertSubstitution(face, QString::fromLatin1(s.family));
    }
}

double PrintLikeLineWidthScale(double dotsPerInch) { return std::max(1.0, dotsPerInch / 300.0); }

namespace {

using Advances = std::unordered_map<std::string, qreal>;

// The table of measured widths of a font on devices of one resolution.
std::shared_ptr<Advances> AdvancesOf(const QFont& font, const QPaintDevice* device) {
    thread_local std::map<std::tuple<QString, int, int>, std::shared_ptr<Advances>> tables;
    const std::tuple<QString, int, int> key{font.key(), device ? device->logicalDpiX() : 0,
                                            device ? device->logicalDpiY() : 0};
    auto found = tables.find(key);
    if (found == tables.end()) {
        // Every zoom brings new sizes; surfaces keep the tables they hold.
        if (tables.size() >= 256) tables.clear();
        found = tables.emplace(key, std::make_shared<Advances>()).first;
    }
    return found->second;
}

}  // namespace

PainterSurface::PainterSurface(QPainter& painter, double dotsPerInch, double lineWidthScale)
    : painter_(painter), dotsPerInch_(dotsPerInch > 0 ? dotsPerInch : 96), lineWidthScale_(lineWidthScale) {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    FontChanged();
}

PainterSurface::~PainterSurface() {
    if (painter_.isActive()) Flush();
}

double PainterSurface::DeviceX(double x) const { return (x - ScaleLeft()) * PixelsPerMillimetre(); }
double PainterSurface::DeviceY(double y) const { return (y - ScaleTop()) * PixelsPerMillimetre(); }

void PainterSurface::FontChanged() {
    std::pair<std::string, double> key{FontName(), FontSize()};
    if (resolved_ && key == fontKey_) return;
    auto found = fonts_.find(key);
    if (found == fonts_.end()) found = fonts_.emplace(key, Resolve()).first;
    resolved_ = &found->second;
    fontKey_ = std::move(key);
    fontSet_ = false;
}

PainterSurface::ResolvedFont PainterSurface::Resolve() const {
    QFont font(StandInFamily(FontName()));
    // Qt turns points into pixels at the device's logical resolution; the
    // chart's millimetres use `dotsPerInch_`, so the size is corrected by their ratio.
    const int logicalDpi = painter_.device() ? painter_.device()->logicalDpiY() : 96;
    const double points = std::max(0.01, FontSize()) * dotsPerInch_ / (logicalDpi > 0 ? logicalDpi : 96);
    font.setPointSizeF(points);
    // Name the family that is really drawn, not the requested face.
    font.setFamily(QFontInfo(font).family());
    return {font, QFontMetricsF(font, painter_.device()), AdvancesOf(font, painter_.device())};
}

double PainterSurface::MeasureWidth(const std::string& text) {
    auto& advances = *resolved_->advances;
    auto found = advances.find(text);
    if (found == advances.end()) {
        if (advances.size() >= 4096) advances.clear();
        found = advances.emplace(text, resolved_->metrics.horizontalAdvance(QString::fromStdString(text))).first;
    }
    return found->second / PixelsPerMillimetre();
}

double PainterSurface::MeasureHeight(const std::string&) { return resolved_->metrics.height() / PixelsPerMillimetre(); }

void PainterSurface::DrawText(double x, double y, const std::string& text) {
    if (text.empty()) return;
    Flush();
    if (!fontSet_) {
        painter_.setFont(resolved_->font);
        fontSet_ = true;
    }
    // Text takes a plain pen of its colour.
    const PenKey textPen{ForeColor(), 0, -1};
    if (pen_ != textPen) {
        painter_.setPen(ColourOf(ForeColor()));
        pen_ = textPen;
    }
    painter_.drawText(QPointF(DeviceX(x), DeviceY(y) + resolved_->metrics.ascent()), QString::fromStdString(text));
}

void PainterSurface::UsePen(const PenKey& key) {
    if (pen_ == key) return;
    QPen pen(ColourOf(key.colour));
    pen.setWidthF(std::max(1, key.width) * lineWidthScale_);
    pen.setStyle(PenStyleOf(key.style));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter_.setPen(pen);
    pen_ = key;
}

void PainterSurface::UseNoBrush() {
    if (brushless_) return;
    painter_.setBrush(Qt::NoBrush);
    brushless_ = true;
}

void PainterSurface::Flush() {
    if (!pendingDiscs_.isEmpty()) {
        UseDotPen(pendingDiscPen_, pendingDiscRadius_);
        painter_.drawPoints(pendingDiscs_.constData(), static_cast<int>(pendingDiscs_.size()));
        pendingDiscs_.clear();
    }
    if (pendingLine_.isEmpty() && pendingCircles_.empty()) return;
    UsePen(pendingPen_);
    UseNoBrush();
    if (pendingLine_.size() == 2)
        painter_.drawLine(pendingLine_[0], pendingLine_[1]);
    else if (pendingLine_.size() > 2)
        painter_.drawPolyline(pendingLine_.constData(), static_cast<int>(pendingLine_.size()));
    pendingLine_.clear();
    // In one pen and colour, the circles over the line or under it look
    // alike; runs of dots of one size go to the painter in one call.
    QVector<QPointF> dots;
    double dotRadius = -1;
    auto drawDots = [&] {
        if (dots.isEmpty()) return;
        UseDotPen(pendingPen_, dotRadius);
        painter_.drawPoints(dots.constData(), static_cast<int>(dots.size()));
        dots.clear();
    };
    for (const PendingCircle& c : pendingCircles_) {
        if (c.radius >= 1) {
            drawDots();
            StrokeCircle(pendingPen_, c.centre, c.radius);
            continue;
        }
        if (c.radius != dotRadius) drawDots();
        dotRadius = c.radius;
        dots.push_back(c.centre);
    }
    drawDots();
    pendingCircles_.clear();
}

void PainterSurface::UseDotPen(const PenKey& key, double radius) {
    // The dot covers what the ring would: the circle and the pen around it.
    QPen pen(ColourOf(key.colour));
    pen.setWidthF(std::max(1, key.width) * lineWidthScale_ + 2 * std::max(0.0, radius));
    pen.setCapStyle(Qt::RoundCap);
    painter_.setPen(pen);
    pen_.reset();
}

void PainterSurface::StrokeCircle(const PenKey& pen, const QPointF& centre, double r) {
    // A circle smaller than a pixel is drawn as a dot of its outer size; an
    // ellipse costs far more.
    if (r < 1) {
        UseDotPen(pen, r);
        painter_.drawPoint(centre);
        return;
    }
    UsePen(pen);
    painter_.drawEllipse(centre, r, r);
}

void PainterSurface::DrawLine(double x1, double y1, double x2, double y2, Rgb colour) {
    const QPointF from(DeviceX(x1), DeviceY(y1)), to(DeviceX(x2), DeviceY(y2));
    const PenKey pen = PenOf(colour);
    // A dash pattern would run on across the joints of a polyline: only
    // solid lines are joined.
    if (pen.style == kSolid && !pendingLine_.isEmpty() && pen == pendingPen_ && pendingLine_.back() == from) {
        pendingLine_.push_back(to);
        return;
    }
    Flush();
    if (pen.style == kSolid) {
        pendingLine_ = {from, to};
        pendingPen_ = pen;
        return;
    }
    UsePen(pen);
    UseNoBrush();
    painter_.drawLine(from, to);
}

void PainterSurface::DrawRectangle(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
    Flush();
    UsePen(PenOf(colour));
    QRectF rect = QRectF(QPointF(DeviceX(x1), DeviceY(y1)), QPointF(DeviceX(x2), DeviceY(y2))).normalized();
    if (filled) {
        painter_.setBrush(ColourOf(colour));
        brushless_ = false;
    } else {
        UseNoBrush();
    }
    painter_.drawRect(rect);
}

void PainterSurface::DrawCircle(double x, double y, double radius, Rgb colour) {
    const double r = radius * PixelsPerMillimetre();
    const QPointF centre(DeviceX(x), DeviceY(y));
    const PenKey pen = PenOf(colour);
    if (!pendingLine_.isEmpty() && pen == pendingPen_) {
        pendingCircles_.push_back({centre, r});
        return;
    }
    Flush();
    UseNoBrush();
    StrokeCircle(pen, centre, r);
}

void PainterSurface::DrawFilledCircle(double x, double y, double radius, Rgb colour) {
    // A disc is a dot of its outer size: in a PDF a dot is a two-point path
    // where a circle takes four curves, and a run of discs of one size and
    // colour goes to the painter as one path.
    const double r = radius * PixelsPerMillimetre();
    const PenKey pen = PenOf(colour);
    if (pendingDiscs_.isEmpty() || !(pen == pendingDiscPen_) || r != pendingDiscRadius_) {
        Flush();
        pendingDiscPen_ = pen;
        pendingDiscRadius_ = r;
    }
    pendingDiscs_.push_back(QPointF(DeviceX(x), DeviceY(y)));
}

void PainterSurface::DrawPoint(double x, double y, Rgb colour) {
    Flush();
    UsePen(PenOf(colour));
    painter_.drawPoint(QPointF(DeviceX(x), DeviceY(y)));
}

void PainterSurface::DrawHalo(double x1, double y1, double x2, double y2) {
    // The lines held back lie under the halo: they go first.
    Flush();
    painter_.fillRect(QRectF(QPointF(DeviceX(x1), DeviceY(y1)), QPointF(DeviceX(x2), DeviceY(y2))).normalized(),
                      Qt::white);
}

void PainterSurface::Clear() {
    pendingDiscs_.clear();
    pendingLine_.clear();
    pendingCircles_.clear();
    QPaintDevice* device = painter_.device();
    if (!device) return;
    painter_.save();
    painter_.resetTransform();
    painter_.fillRect(QRectF(0, 0, device->width(), device->height()), Qt::white);
    painter_.restore();
}

}  // namespace qz
