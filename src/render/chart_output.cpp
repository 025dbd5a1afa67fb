/*
 * Renders chart drawings through Qt painters onto images, single- and multi-page PDFs, SVG and
 * printers. Each output wraps its painter in a PainterSurface at the device's resolution, hands it
 * to the caller's drawing function and flushes it. File outputs are encoded into an in-memory
 * buffer and only then passed to WriteBytesAtomically, so any failure before that returns without
 * touching the target path. ChartBook keeps one PDF writer open across AddPage calls until Finish
 * writes it. MeasureOnly runs a drawing with every draw call dropped, so only text metrics are
 * taken.
 */
#include "render/chart_output.h"

#include "render/painter_surface.h"
#include "common/text_file.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

#include <cmath>

namespace qz {

namespace {

// MeasureOnly uses this same resolution, so its text metrics follow those of the PDF output.
constexpr double kPdfDotsPerInch = 1200;
// The SVG's user units are pixels of this resolution; the pixel widths of
// the settings then look as on paper without scaling.
constexpr double kSvgDotsPerInch = 300;

// Rounds to whole pixels, with at least 1 so a tiny page still makes a valid image. Example: 210
// mm at 300 dpi is 210 / 25.4 × 300 = 2480.3, giving 2480 pixels.
int PixelsOf(double millimetres, double dotsPerInch) {
    return std::max(1, static_cast<int>(std::lround(millimetres / 25.4 * dotsPerInch)));
}

// Every file is drawn into memory first and then handed to the one output
// routine, which knows how to treat links, devices and unwritable folders.
std::optional<std::string> WriteBuffer(const std::filesystem::path& path, const QByteArray& bytes) {
    // The size is passed explicitly, so zero bytes inside binary formats are kept.
    return WriteBytesAtomically(path, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace

QImage RenderChartImage(const PageSize& page, double dotsPerInch, const SurfaceDrawing& draw) {
    PainterSurface::InstallFontSubstitutions();
    QImage image(PixelsOf(page.widthMm, dotsPerInch), PixelsOf(page.heightMm, dotsPerInch), QImage::Format_RGB32);
    // Qt stores resolution per metre: 300 dpi is 300 / 0.0254 = 11811 dots per metre, which the
    // saved file then records.
    const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // The image is filled white first because a Format_RGB32 image starts with undefined pixels.
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface surface(painter, dotsPerInch, PrintLikeLineWidthScale(dotsPerInch));
    draw(surface);
    // The surface is flushed while the painter is still active, because after end() nothing more
    // can be painted.
    surface.Flush();
    painter.end();
    return image;
}

std::optional<std::string> WriteImageFile(const std::filesystem::path& path, const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An unknown format or an encoder failure returns here, before any file is written.
    if (!image.save(&buffer, format)) return "the image could not be encoded";
    buffer.close();
    return WriteBuffer(path, bytes);
}

std::optional<std::string> WriteChartImage(const std::filesystem::path& path, const char* format, const PageSize& page,
                                           double dotsPerInch, const SurfaceDrawing& draw) {
    return WriteImageFile(path, RenderChartImage(page, dotsPerInch, draw), format);
}

std::optional<std::string> WriteChartPdf(const std::filesystem::path& path, const PageSize& page,
                                         const SurfaceDrawing& draw) {
    // This is the one-page case of WritePagesPdf, and the page number is ignored.
    return WritePagesPdf(path, page, 1, [&draw](int, Surface& surface) { draw(surface); });
}

std::optional<std::string> WritePagesPdf(const std::filesystem::path& path, const PageSize& page, int pageCount,
                                         const PageDrawing& draw) {
    PainterSurface::InstallFontSubstitutions();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator("Quzerin");
        writer.setResolution(static_cast<int>(kPdfDotsPerInch));
        writer.setPageSize(QPageSize(QSizeF(page.widthMm, page.heightMm), QPageSize::Millimeter));
        // A zero margin makes the surface's origin the paper's top-left corner.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        QPainter painter;
        if (!painter.begin(&writer)) return "the PDF could not be started";
        for (int n = 1; n <= pageCount; ++n) {
            // Page 1 is the page the writer opens with, and only later pages need newPage. On
            // failure the painter is ended before returning.
            if (n > 1 && !writer.newPage()) {
                painter.end();
                return "the PDF could not take another page";
            }
            // A new surface is made for each page and flushed before the next page starts.
            PainterSurface surface(painter, kPdfDotsPerInch, PrintLikeLineWidthScale(kPdfDotsPerInch));
            draw(n, surface);
            surface.Flush();
        }
        painter.end();
    }
    buffer.close();
    return WriteBuffer(path, bytes);
}

// Members are destroyed in reverse order (painter, PDF writer, buffer, bytes), so none outlives
// the device it writes into.
struct ChartBook::Writer {
    QByteArray bytes;
    QBuffer buffer;
    std::unique_ptr<QPdfWriter> pdf;
    QPainter painter;
    Writer() : buffer(&bytes) {}
};

ChartBook::ChartBook(std::filesystem::path path) : path_(std::move(path)) {}

// A book dropped before Finish only ends its painter and never reaches WriteBuffer, so the target
// file stays as it was.
ChartBook::~ChartBook() {
    if (writer_ && writer_->painter.isActive()) writer_->painter.end();
}

std::optional<std::string> ChartBook::AddPage(const PageSize& page, const SurfaceDrawing& draw) {
    PainterSurface::InstallFontSubstitutions();
    const QPageSize pageSize(QSizeF(page.widthMm, page.heightMm), QPageSize::Millimeter);
    // The first page creates the writer with this page's size. Later pages only resize and call
    // newPage.
    if (!writer_) {
        // The book is made in memory and written by the one output routine at the end.
        writer_ = std::make_unique<Writer>();
        writer_->buffer.open(QIODevice::WriteOnly);
        writer_->pdf = std::make_unique<QPdfWriter>(&writer_->buffer);
        writer_->pdf->setCreator("Quzerin");
        writer_->pdf->setResolution(static_cast<int>(kPdfDotsPerInch));
        writer_->pdf->setPageSize(pageSize);
        writer_->pdf->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        if (!writer_->painter.begin(writer_->pdf.get())) return "the PDF could not be started";
    } else {
        // The size is set before the new page starts so that each page keeps its own.
        writer_->pdf->setPageSize(pageSize);
        if (!writer_->pdf->newPage()) return "the PDF could not take another page";
    }
    PainterSurface surface(writer_->painter, kPdfDotsPerInch, PrintLikeLineWidthScale(kPdfDotsPerInch));
    draw(surface);
    surface.Flush();
    // The page is counted only after it was drawn.
    ++pageCount_;
    return std::nullopt;
}

std::optional<std::string> ChartBook::Finish() {
    // This also refuses a book whose first AddPage failed: writer_ exists but pageCount_ is still
    // 0.
    if (!writer_ || pageCount_ == 0) return "no page to write";
    writer_->painter.end();
    // Destroying the PDF writer after the painter ends completes the file in the buffer before the
    // buffer closes.
    writer_->pdf.reset();
    writer_->buffer.close();
    auto failure = WriteBuffer(path_, writer_->bytes);
    // writer_ is cleared whether or not the write failed, so a second Finish returns "no page to
    // write".
    writer_.reset();
    return failure;
}

std::optional<std::string> WriteChartSvg(const std::filesystem::path& path, const PageSize& page,
                                         const SurfaceDrawing& draw) {
    PainterSurface::InstallFontSubstitutions();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setResolution(static_cast<int>(kSvgDotsPerInch));
        const QSize size(PixelsOf(page.widthMm, kSvgDotsPerInch), PixelsOf(page.heightMm, kSvgDotsPerInch));
        generator.setSize(size);
        // Size and view box are both in 300-dpi pixels, so one user unit is one pixel. An A4 page
        // is 2480 × 3508 units.
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle("Quzerin");
        QPainter painter;
        if (!painter.begin(&generator)) return "the SVG could not be started";
        // The line-width scale is 1 here, while the other outputs use the print-like scale.
        PainterSurface surface(painter, kSvgDotsPerInch, 1);
        draw(surface);
        surface.Flush();
        painter.end();
    }
    buffer.close();
    return WriteBuffer(path, bytes);
}

std::optional<std::string> DrawChartOnPrinter(QPrinter& printer, const SurfaceDrawing& draw,
                                              std::optional<double> lineWidthScale) {
    PainterSurface::InstallFontSubstitutions();
    QPainter painter;
    if (!painter.begin(&printer)) return "the printer could not be started";
    // The printer's reported resolution sets the surface and, unless a scale is given, the
    // line-width scale.
    const double dotsPerInch = printer.resolution();
    PainterSurface surface(painter, dotsPerInch, lineWidthScale.value_or(PrintLikeLineWidthScale(dotsPerInch)));
    draw(surface);
    surface.Flush();
    painter.end();
    return std::nullopt;
}

namespace {

// Measures text exactly as the painter surface does on the same device, and
// draws nothing: a recorded run needs only the extents.
class MeasuringSurface final : public PainterSurface {
public:
    using PainterSurface::PainterSurface;

protected:
    // Each draw call is dropped, while text measuring is inherited unchanged from PainterSurface.
    void DrawText(double, double, const std::string&) override {}
    void DrawLine(double, double, double, double, Rgb) override {}
    void DrawRectangle(double, double, double, double, Rgb, bool) override {}
    void DrawCircle(double, double, double, Rgb) override {}
    void DrawPoint(double, double, Rgb) override {}
    void DrawHalo(double, double, double, double) override {}
    void Clear() override {}
};

}  // namespace

void MeasureOnly(const SurfaceDrawing& draw) {
    PainterSurface::InstallFontSubstitutions();
    // The device of a one-millimetre page at the PDF resolution, as an image
    // would be drawn for it.
    const PageSize page{1, 1};
    // 1 mm at 1200 dpi gives a 47-pixel image. Only its resolution matters, because nothing is
    // drawn on it.
    QImage image(PixelsOf(page.widthMm, kPdfDotsPerInch), PixelsOf(page.heightMm, kPdfDotsPerInch),
                 QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(kPdfDotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    MeasuringSurface surface(painter, kPdfDotsPerInch, PrintLikeLineWidthScale(kPdfDotsPerInch));
    draw(surface);
}

}  // namespace qz
