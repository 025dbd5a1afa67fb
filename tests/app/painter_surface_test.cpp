/*
 * Checks PainterSurface, which takes chart drawing calls in millimetres and points and draws them
 * through a QPainter at a given dots-per-inch, and the chart output helpers that use it for
 * widgets, SVG, PDF, printers and images. Most tests make a white page image sized in millimetres,
 * draw through a surface, then read single pixels with IsDark or compare against the same shapes
 * drawn straight through QPainter. The painter and surface usually live in an inner block and end
 * before any pixel is read, because lines held back for joining are only drawn at the latest when
 * the surface ends.
 */
#include "render/chart_output.h"
#include "render/painter_surface.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace qz {
namespace {

// An image of `widthMm` × `heightMm` at `dpi`, white.
QImage PageImage(double widthMm, double heightMm, double dpi) {
    // Millimetres become inches (÷ 25.4) and then pixels, rounded to nearest: 10 mm at 100 dpi
    // gives 39.37 + 0.5, so 39 pixels; 50 mm at 254 dpi gives 500.
    QImage image(int(widthMm / 25.4 * dpi + 0.5), int(heightMm / 25.4 * dpi + 0.5), QImage::Format_RGB32);
    // The resolution is stored in dots per metre, so 254 dpi becomes 10000; QImage reports its
    // logical dpi from this, and point-sized fonts follow it.
    image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    image.fill(Qt::white);
    return image;
}

// A pixel is dark only when its gray level is below the midpoint, so faint antialiased fringes
// count as white.
bool IsDark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

TEST(PainterSurface, ChartFacesAreDrawnInTheirInstalledStandIns) {
    struct Case { const char* face; const char* family; };
    // Each chart face name with the installed family the surface is expected to pick for it.
    const Case cases[] = {{"ＭＳ Ｐゴシック", "VL PGothic"}, {"ＭＳ ゴシック", "IPAGothic"}, {"ＭＳ 明朝", "IPAMincho"}};
    QImage image = PageImage(10, 10, 100);
    QPainter painter(&image);
    PainterSurface surface(painter, 100);
    for (const Case& c : cases) {
        surface.SetFontName(c.face);
        // Checks both the family the surface asks for and the family QFontInfo resolves, so the
        // test fails if the mapped font is only requested but not actually installed.
        EXPECT_EQ(surface.CurrentFont().family().toStdString(), c.family) << c.face;
        EXPECT_EQ(QFontInfo(surface.CurrentFont()).family().toStdString(), c.family) << c.face;
    }
    // After the substitutions are installed process-wide, a plain QFont with the face name also
    // resolves to the mapped family, without going through the surface.
    PainterSurface::InstallFontSubstitutions();
    EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8("ＭＳ Ｐゴシック"))).family().toStdString(), "VL PGothic");
}

TEST(PainterSurface, TextExtentsAreMillimetresOfTheFontUsedAtAnyResolution) {
    // The same expectations run at three resolutions, so extents must come out in millimetres and
    // not in device pixels.
    for (double dpi : {96.0, 300.0, 1200.0}) {
        QImage image = PageImage(10, 10, dpi);
        QPainter painter(&image);
        PainterSurface surface(painter, dpi);
        surface.SetFontName("ＭＳ ゴシック");
        surface.SetFontSize(10);
        // A full-width character of a fixed-pitch gothic is one em: 10 pt = 3.53 mm.
        EXPECT_NEAR(surface.TextWidth("あ"), 10 * 25.4 / 72, 0.15) << dpi;
        // Two half-width letters of the fixed-pitch face take the width of one full-width
        // character.
        EXPECT_NEAR(surface.TextWidth("ab"), surface.TextWidth("あ"), 0.15) << dpi;
        // The height brackets the 3.53 mm em from just below it to 5 mm, leaving room for the line
        // spacing the font adds.
        EXPECT_GT(surface.TextHeight("あ"), 3.3) << dpi;
        EXPECT_LT(surface.TextHeight("あ"), 5.0) << dpi;
        surface.SetFontSize(20);
        // At 20 pt the em is 7.06 mm; the tolerance is widened to 0.2.
        EXPECT_NEAR(surface.TextWidth("あ"), 20 * 25.4 / 72, 0.2) << dpi;
    }
}

TEST(PainterSurface, MillimetresMapToDevicePixelsFromTheScaleOrigin) {
    // 254 dpi: ten pixels per millimetre.
    QImage image = PageImage(50, 50, 254);
    {
        QPainter painter(&image);
        PainterSurface surface(painter, 254);
        surface.SetScale(-5, -10);   // surface (0, 0) lies 5 mm right and 10 mm down
        surface.SetDrawWidth(1);
        // With 10 pixels per millimetre and the origin shifted by (5, 10) mm, this line runs from
        // x = 150 to 250 pixels at y = (10 + 10) × 10 = 200.
        surface.Line(10, 10, 20, 10, Rgb{0, 0, 0});
        surface.SetDrawWidth(3);
        surface.Line(10, 20, 20, 20);
    }
    EXPECT_TRUE(IsDark(image, 200, 200));
    // Half a millimetre above a one-pixel line is white.
    EXPECT_FALSE(IsDark(image, 200, 195));
    EXPECT_FALSE(IsDark(image, 100, 200));   // the unshifted place stays white
    // Width 3 is three device pixels: one above and one below the middle.
    EXPECT_TRUE(IsDark(image, 200, 301));
    // The second line sits at y = (20 + 10) × 10 = 300, so 304 is past its lower pixel.
    EXPECT_FALSE(IsDark(image, 200, 304));
}

TEST(PainterSurface, LineWidthScaleWidensLinesOnFiles) {
    QImage image = PageImage(20, 20, 254);
    {
        QPainter painter(&image);
        // The third argument multiplies every line width, so width 2 becomes 8 device pixels.
        PainterSurface surface(painter, 254, 4);
        surface.SetDrawWidth(2);   // 8 device pixels
        surface.Line(2, 10, 18, 10);
    }
    // The line sits at y = 10 mm = 100 pixels; 8 pixels wide reaches about 96 to 104, so 103 is
    // dark and 106 is white.
    EXPECT_TRUE(IsDark(image, 100, 103));
    EXPECT_FALSE(IsDark(image, 100, 106));
    // Only these two resolutions are checked: 1200 dpi gives a factor of 4 and 96 dpi gives 1.
    EXPECT_DOUBLE_EQ(PrintLikeLineWidthScale(1200), 4);
    EXPECT_DOUBLE_EQ(PrintLikeLineWidthScale(96), 1);
}

TEST(PainterSurface, PrintedTextMovesToTheNextLineOrContinues) {
    QImage image = PageImage(50, 20, 200);
    QPainter painter(&image);
    PainterSurface surface(painter, 200);
    // Shifts the surface origin so its left edge is at -3 mm, which Print returns to below.
    surface.SetScale(-3, -4);
    surface.SetFontName("ＭＳ Ｐゴシック");
    surface.SetFontSize(9);
    surface.SetCurrentX(10);
    surface.SetCurrentY(2);
    // PrintContinued advances X by the text's width and leaves Y as it was.
    surface.PrintContinued("k=");
    EXPECT_NEAR(surface.CurrentX(), 10 + surface.TextWidth("k="), 1e-9);
    EXPECT_DOUBLE_EQ(surface.CurrentY(), 2);
    // Print ends the line: X returns to the left edge set by SetScale, and Y moves down by one
    // text height.
    surface.Print("1");
    EXPECT_DOUBLE_EQ(surface.CurrentX(), -3);   // the surface's left edge
    EXPECT_NEAR(surface.CurrentY(), 2 + surface.TextHeight("1"), 1e-9);
}

// Every dark pixel of one image lies within a pixel of a dark pixel of the other.
bool DarkWithinAPixel(const QImage& a, const QImage& b) {
    // For each dark pixel of a, the 3 × 3 block around the same place in b is searched, and
    // neighbours outside b are skipped; the first unmatched pixel ends the search. The check is
    // one-sided, which is why the test calls it in both directions.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!IsDark(a, x, y)) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    near = nx >= 0 && ny >= 0 && nx < b.width() && ny < b.height() && IsDark(b, nx, ny);
                }
            if (!near) return false;
        }
    return true;
}

// Connected lines are drawn as one polyline and tiny circles as dots: the
// picture differs from drawing every piece by itself only below a pixel.
TEST(PainterSurface, JoinedLinesAndTinyCirclesDifferOnlyBelowAPixel) {
    QImage joined = PageImage(40, 40, 96), separate = PageImage(40, 40, 96);
    // One device pixel at 96 dpi in millimetres, about 0.2646 mm.
    const double pixel = 25.4 / 96;
    {
        QPainter painter(&joined);
        PainterSurface surface(painter, 96);
        surface.SetDrawWidth(2);
        surface.Line(2, 2, 3, 5);
        // A zigzag of 59 short segments that the surface is expected to join into one polyline.
        for (int i = 1; i < 60; ++i) surface.LineTo(3 + i * 0.55, (i % 2 ? 5 : 9) + i * 0.3);
        // Circles of 0.6 pixel radius, which the surface is expected to draw as dots.
        for (int i = 0; i < 10; ++i) surface.Circle(5 + 3 * i, 35, 0.6 * pixel);
    }
    {
        QPainter painter(&separate);
        // The reference draws every segment alone with antialiasing, round caps and round joins at
        // a 2-pixel pen, matching SetDrawWidth(2) in device pixels.
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(Qt::black);
        pen.setWidthF(2);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        // Converts millimetres to device pixels by dividing by one pixel's size in millimetres.
        auto device = [pixel](double x, double y) { return QPointF(x / pixel, y / pixel); };
        painter.drawLine(device(2, 2), device(3, 5));
        QPointF from = device(3, 5);
        for (int i = 1; i < 60; ++i) {
            const QPointF to = device(3 + i * 0.55, (i % 2 ? 5 : 9) + i * 0.3);
            painter.drawLine(from, to);
            from = to;
        }
        // A radius of 0.6 device pixels is the same size as the 0.6 × pixel mm circles above.
        for (int i = 0; i < 10; ++i) painter.drawEllipse(device(5 + 3 * i, 35), 0.6, 0.6);
    }
    // The first circle's centre (5, 35) mm falls on pixel (18, 132), so even a tiny circle must
    // leave a mark.
    EXPECT_TRUE(IsDark(joined, int(5 / pixel), int(35 / pixel)));
    EXPECT_TRUE(DarkWithinAPixel(joined, separate));
    EXPECT_TRUE(DarkWithinAPixel(separate, joined));
}

// Lines held back for joining are still drawn in the order of the calls,
// and at the latest when the surface ends.
TEST(PainterSurface, HeldBackLinesKeepTheirPlaceInTheDrawing) {
    // 254 dpi gives 10 pixels per millimetre on a 200 × 200 image.
    QImage image = PageImage(20, 20, 254);
    {
        QPainter painter(&image);
        PainterSurface surface(painter, 254);
        surface.SetDrawWidth(3);
        surface.Line(2, 5, 10, 5);
        surface.LineTo(18, 5);
        // The white box covers 120 to 160 pixels across the first line's held-back continuation.
        // That part is erased only if the held-back line was drawn before the box, which keeps it
        // in call order.
        surface.FilledBox(12, 3, 16, 7, Rgb{255, 255, 255});   // drawn over the line's end
        surface.Line(2, 15, 10, 15);
        surface.LineTo(18, 15);
    }
    // 6 mm along the first line, left of the box, stays dark.
    EXPECT_TRUE(IsDark(image, 60, 50));
    // Inside the box, at 14 mm, the line has been painted over.
    EXPECT_FALSE(IsDark(image, 140, 50));
    // At 17 mm the line continues past the box.
    EXPECT_TRUE(IsDark(image, 170, 50));
    EXPECT_TRUE(IsDark(image, 150, 150));   // drawn when the surface ended
}

// Draws through a surface made at the widget's own logical dpi, so chart millimetres match screen
// millimetres.
struct ChartPicture : QWidget {
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        PainterSurface surface(painter, logicalDpiX());
        surface.SetFontName("ＭＳ Ｐゴシック");
        surface.SetFontSize(9);
        surface.Line(5, 5, 30, 5);
        surface.SetCurrentX(5);
        surface.SetCurrentY(10);
        surface.Print("地下水");
    }
};

TEST(PainterSurface, ServesAWidgetAPrinterAPdfAndAnSvg) {
    ChartPicture widget;
    widget.resize(200, 100);
    // grab() runs paintEvent into a pixmap, so this works without a visible window.
    QImage picture = widget.grab().toImage();
    const double pxPerMm = widget.logicalDpiX() / 25.4;
    // The line runs from 5 to 30 mm at 5 mm down; its middle at 15 mm is probed.
    EXPECT_TRUE(IsDark(picture, int(15 * pxPerMm), int(5 * pxPerMm)));

    QTemporaryDir dir;
    // The same drawing is sent to every output through the Surface base, so only the surface each
    // writer makes differs.
    const auto draw = [](Surface& s) {
        s.SetFontName("ＭＳ Ｐゴシック");
        s.SetFontSize(12);
        s.SetCurrentX(20);
        s.SetCurrentY(20);
        s.Print("地下水調査");
        s.Box(10, 10, 100, 40);
    };
    const std::string base = dir.path().toStdString();
    // The writers signal success with a false result, which is why each call is asserted false.
    ASSERT_FALSE(WriteChartSvg(base + "/c.svg", PageSize{210, 297}, draw));
    QFile svg(QString::fromStdString(base + "/c.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString svgText = QString::fromUtf8(svg.readAll());
    // The SVG names the substituted family, not the chart face.
    EXPECT_TRUE(svgText.contains("font-family=\"VL PGothic\"")) << svgText.left(2000).toStdString();
    EXPECT_TRUE(svgText.contains(QString::fromUtf8("地下水調査")));

    ASSERT_FALSE(WriteChartPdf(base + "/c.pdf", PageSize{210, 297}, draw));
    QFile pdf(QString::fromStdString(base + "/c.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray pdfBytes = pdf.readAll();
    EXPECT_TRUE(pdfBytes.startsWith("%PDF"));
    // The PDF font name shows the family with a hyphen in place of the space.
    EXPECT_TRUE(pdfBytes.contains("VL-PGothic"));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(base + "/p.pdf"));
    // The printer writes a PDF file; more than 1000 bytes is taken as a sign that the page was
    // drawn.
    ASSERT_FALSE(DrawChartOnPrinter(printer, draw));
    EXPECT_GT(QFile(QString::fromStdString(base + "/p.pdf")).size(), 1000);

    // 120 mm at 254 dpi is 1200 pixels wide.
    QImage image = RenderChartImage(PageSize{120, 50}, 254, draw);
    EXPECT_EQ(image.width(), 1200);
    // The box's top edge lies at 10 mm, which is 100 pixels; x = 500 is 50 mm, between the box's
    // sides at 10 and 100 mm.
    EXPECT_TRUE(IsDark(image, 500, 100));   // the box's top edge
}

}  // namespace
}  // namespace qz
