#pragma once
// The drawing surface on a QPainter: a window's picture, a printer page, an
// image, a PDF or an SVG. Surface millimetres become device pixels through
// the device's resolution; line widths are device pixels, multiplied by a
// scale that file output uses to look like print. Texts are measured in the
// font actually used.
#include "chart/stateful_surface.h"

#include <QFont>
#include <QString>

class QPainter;

namespace qz {

class PainterSurface : public StatefulSurface {
public:
    // `painter` is active on its device; `dotsPerInch` is the device's
    // resolution (its pixels per inch of the surface's millimetres), and
    // `lineWidthScale` multiplies every pixel width.
    PainterSurface(QPainter& painter, double dotsPerInch, double lineWidthScale = 1);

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
    const QFont& CurrentFont() const { return font_; }

protected:
    void DrawText(double x, double y, const std::string& text) override;
    void DrawLine(double x1, double y1, double x2, double y2, Rgb colour) override;
    void DrawRectangle(double x1, double y1, double x2, double y2, Rgb colour, bool filled) override;
    void DrawCircle(double x, double y, double radius, Rgb colour) override;
    void DrawPoint(double x, double y, Rgb colour) override;
    void Clear() override;
    double MeasureWidth(const std::string& text) override;
    double MeasureHeight(const std::string& text) override;
    void FontChanged() override;

private:
    double DeviceX(double x) const;
    double DeviceY(double y) const;
    double PixelsPerMillimetre() const { return dotsPerInch_ / 25.4; }
    void UsePen(Rgb colour);

    QPainter& painter_;
    double dotsPerInch_;
    double lineWidthScale_;
    QFont font_;
};

// The width scale that makes line widths on a device of `dotsPerInch` look
// as they do on a 300 dpi printer (never thinner than the pixels given).
double PrintLikeLineWidthScale(double dotsPerInch);

}  // namespace qz
