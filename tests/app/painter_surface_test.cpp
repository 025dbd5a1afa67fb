#include "app/preview/chart_output.h"
#include "app/preview/painter_surface.h"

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
    QImage image(int(widthMm / 25.4 * dpi + 0.5), int(heightMm / 25.4 * dpi + 0.5), QImage::Format_RGB32);
    image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    image.fill(Qt::white);
    return image;
}

bool IsDark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

TEST(PainterSurface, ChartFacesAreDrawnInTheirInstalledStandIns) {
    struct Case { const char* face; const char* family; };
    const Case cases[] = {{"ＭＳ Ｐゴシック", "VL PGothic"}, {"ＭＳ ゴシック", "IPAGothic"}, {"ＭＳ 明朝", "IPAMincho"}};
    QImage image = PageImage(10, 10, 100);
    QPainter painter(&image);
    PainterSurface surface(painter, 100);
    for (const Case& c : cases) {
        surface.SetFontName(c.face);
        EXPECT_EQ(surface.CurrentFont().family().toStdString(), c.family) << c.face;
        EXPECT_EQ(QFontInfo(surface.CurrentFont()).family().toStdString(), c.family) << c.face;
    }
    PainterSurface::InstallFontSubstitutions();
    EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8("ＭＳ Ｐゴシック"))).family().toStdString(), "VL PGothic");
}

TEST(PainterSurface, TextExtentsAreMillimetresOfTheFontUsedAtAnyResolution) {
    for (double dpi : {96.0, 300.0, 1200.0}) {
        QImage image = PageImage(10, 10, dpi);
        QPainter painter(&image);
        PainterSurface surface(painter, dpi);
        surface.SetFontName("ＭＳ ゴシック");
        surface.SetFontSize(10);
        // A full-width character of a fixed-pitch gothic is one em: 10 pt = 3.53 mm.
        EXPECT_NEAR(surface.TextWidth("あ"), 10 * 25.4 / 72, 0.15) << dpi;
        EXPECT_NEAR(surface.TextWidth("ab"), surface.TextWidth("あ"), 0.15) << dpi;
        EXPECT_GT(surface.TextHeight("あ"), 3.3) << dpi;
        EXPECT_LT(surface.TextHeight("あ"), 5.0) << dpi;
        surface.SetFontSize(20);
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
        surface.Line(10, 10, 20, 10, Rgb{0, 0, 0});
        surface.SetDrawWidth(3);
        surface.Line(10, 20, 20, 20);
    }
    EXPECT_TRUE(IsDark(image, 200, 200));
    EXPECT_FALSE(IsDark(image, 200, 195));
    EXPECT_FALSE(IsDark(image, 100, 200));   // the unshifted place stays white
    // Width 3 is three device pixels: one above and one below the middle.
    EXPECT_TRUE(IsDark(image, 200, 301));
    EXPECT_FALSE(IsDark(image, 200, 304));
}

TEST(PainterSurface, LineWidthScaleWidensLinesOnFiles) {
    QImage image = PageImage(20, 20, 254);
    {
        QPainter painter(&image);
        PainterSurface surface(painter, 254, 4);
        surface.SetDrawWidth(2);   // 8 device pixels
        surface.Line(2, 10, 18, 10);
    }
    EXPECT_TRUE(IsDark(image, 100, 103));
    EXPECT_FALSE(IsDark(image, 100, 106));
    EXPECT_DOUBLE_EQ(PrintLikeLineWidthScale(1200), 4);
    EXPECT_DOUBLE_EQ(PrintLikeLineWidthScale(96), 1);
}

TEST(PainterSurface, PrintedTextMovesToTheNextLineOrContinues) {
    QImage image = PageImage(50, 20, 200);
    QPainter painter(&image);
    PainterSurface surface(painter, 200);
    surface.SetScale(-3, -4);
    surface.SetFontName("ＭＳ Ｐゴシック");
    surface.SetFontSize(9);
    surface.SetCurrentX(10);
    surface.SetCurrentY(2);
    surface.PrintContinued("k=");
    EXPECT_NEAR(surface.CurrentX(), 10 + surface.TextWidth("k="), 1e-9);
    EXPECT_DOUBLE_EQ(surface.CurrentY(), 2);
    surface.Print("1");
    EXPECT_DOUBLE_EQ(surface.CurrentX(), -3);   // the surface's left edge
    EXPECT_NEAR(surface.CurrentY(), 2 + surface.TextHeight("1"), 1e-9);
}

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
    QImage picture = widget.grab().toImage();
    const double pxPerMm = widget.logicalDpiX() / 25.4;
    EXPECT_TRUE(IsDark(picture, int(15 * pxPerMm), int(5 * pxPerMm)));

    QTemporaryDir dir;
    const auto draw = [](Surface& s) {
        s.SetFontName("ＭＳ Ｐゴシック");
        s.SetFontSize(12);
        s.SetCurrentX(20);
        s.SetCurrentY(20);
        s.Print("地下水調査");
        s.Box(10, 10, 100, 40);
    };
    const std::string base = dir.path().toStdString();
    ASSERT_FALSE(WriteChartSvg(base + "/c.svg", PageSize{210, 297}, draw));
    QFile svg(QString::fromStdString(base + "/c.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString svgText = QString::fromUtf8(svg.readAll());
    EXPECT_TRUE(svgText.contains("font-family=\"VL PGothic\"")) << svgText.left(2000).toStdString();
    EXPECT_TRUE(svgText.contains(QString::fromUtf8("地下水調査")));

    ASSERT_FALSE(WriteChartPdf(base + "/c.pdf", PageSize{210, 297}, draw));
    QFile pdf(QString::fromStdString(base + "/c.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray pdfBytes = pdf.readAll();
    EXPECT_TRUE(pdfBytes.startsWith("%PDF"));
    EXPECT_TRUE(pdfBytes.contains("VL-PGothic"));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(base + "/p.pdf"));
    ASSERT_FALSE(DrawChartOnPrinter(printer, draw));
    EXPECT_GT(QFile(QString::fromStdString(base + "/p.pdf")).size(), 1000);

    QImage image = RenderChartImage(PageSize{120, 50}, 254, draw);
    EXPECT_EQ(image.width(), 1200);
    EXPECT_TRUE(IsDark(image, 500, 100));   // the box's top edge
}

}  // namespace
}  // namespace qz
