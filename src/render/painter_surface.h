#pragma once
// The drawing surface on a QPainter: a window's picture, a printer page, an
// image, a PDF or an SVG. Surface millimetres become device pixels through
// the device's resolution; line widths are device pixels, multiplied by a
// scale that file output uses to look like print. Texts are measured in the
// font actually used.
#include "chart/stateful_surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QString>
#include <QVector>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class QPainter;

namespace qz {

class PainterSurface : public StatefulSurface {
public:
    // `painter` is active on its device; `dotsPerInch` is the device's
    // resolution (its pixels per inch of the surface's millimetres), and
    // `lineWidthScale` multiplies every pixel width.
    PainterSurface(QPainter& painter, double dotsPerInch, double lineWidthScale = 1);
    // Draws the lines still held back, when the painter is still active.
    ~PainterSurface() override;
    PainterSurface(const PainterSurface&) = delete;
    PainterSurface& operator=(const PainterSurface&) = delete;

    // Solid lines that continue one another in one pen are held back and
    // drawn as one polyline (with the circles of that pen drawn meanwhile)
    // when anything else is drawn, or here: call it before ending the painter.
    void Flush() override;

    // The installed family that stands in for a face the chart names
    // ("ＭＳ Ｐゴシック" is drawn in VL PGothic, and so on); other names pass unchanged.
    static QString StandInFamily(const std::string& fontName);
    // Draws `face` in `family` from now on: for comparing candidate fonts.
    static void OverrideStandIn(const std::string& face, const QString& family);
    // Registers the stand-ins as font substitutions, so that widgets naming
    // the faces find them as well. Harmless to call more than once.
    static void InstallFontSubstitutions();

    // The font texts are drawn and measured in now; its family is the one
    // actually used, so that an SVG names a family other programs can find.
    const QFont& CurrentFont() const { return resolved_->font; }

protected:
    void DrawText(double x, double y, const std::string& text) override;
    void DrawLine(double x1, double y1, double x2, double y2, Rgb colour) override;
    void DrawRectangle(double x1, double y1, double x2, double y2, Rgb colour, bool filled) override;
    void DrawCircle(double x, double y, double radius, Rgb colour) override;
    void DrawFilledCircle(double x, double y, double radius, Rgb colour) override;
    void DrawPoint(double x, double y, Rgb colour) override;
    void DrawHalo(double x1, double y1, double x2, double y2) override;
    void Clear() override;
    double MeasureWidth(const std::string& text) override;
    double MeasureHeight(const std::string& text) override;
    void FontChanged() override;

private:
    double DeviceX(double x) const;
    double DeviceY(double y) const;
    double PixelsPerMillimetre() const { return dotsPerInch_ / 25.4; }
    struct PenKey {
        Rgb colour;
        int width = 1;
        int style = kSolid;
        friend bool operator==(const PenKey&, const PenKey&) = default;
    };
    PenKey PenOf(Rgb colour) const { return {colour, DrawWidth(), DrawStyle()}; }
    void UsePen(const PenKey& key);
    struct ResolvedFont;
    ResolvedFont Resolve() const;
    void UseNoBrush();

    QPainter& painter_;
    double dotsPerInch_;
    double lineWidthScale_;
    // Fonts resolved so far, by face and size: a chart sets a handful of
    // sizes thousands of times, and finding the family drawn is slow.
    struct ResolvedFont {
        QFont font;
        QFontMetricsF metrics;   // on the painter's device
        // Widths measured in this font on such a device, in device pixels,
        // shared by every surface of the thread: a preview measures the same
        // labels and captions at every redraw, and shaping a text costs more
        // than drawing it.
        std::shared_ptr<std::unordered_map<std::string, qreal>> advances;
    };
    std::map<std::pair<std::string, double>, ResolvedFont> fonts_;
    // The current font: its entry in fonts_ (whose entries never move).
    ResolvedFont* resolved_ = nullptr;
    std::pair<std::string, double> fontKey_;
    // What the painter holds now, so that nothing is set again unchanged.
    std::optional<PenKey> pen_;
    bool brushless_ = false;
    bool fontSet_ = false;
    // The polyline held back, its pen, and the circles of the same pen drawn
    // along it (a recovery curve marks every point it joins).
    QVector<QPointF> pendingLine_;
    PenKey pendingPen_;
    struct PendingCircle {
        QPointF centre;
        double radius;   // device pixels
    };
    std::vector<PendingCircle> pendingCircles_;
    // Discs held back to be drawn as dots together (radius in device pixels).
    QVector<QPointF> pendingDiscs_;
    PenKey pendingDiscPen_;
    double pendingDiscRadius_ = 0;
    void StrokeCircle(const PenKey& pen, const QPointF& centre, double radius);
    void UseDotPen(const PenKey& key, double radius);
};

// The width scale that makes line widths on a device of `dotsPerInch` look
// as they do on a 300 dpi printer (never thinner than the pixels given).
double PrintLikeLineWidthScale(double dotsPerInch);

}  // namespace qz
