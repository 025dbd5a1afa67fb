/*
 * Draws a chart through a PainterSurface onto a raster image, a PDF, an SVG or a printer. Files
 * are written through QSaveFile: each step that fails cancels the write, and only a successful
 * commit replaces the target. Failures come back as text, and success as nullopt. ChartBook builds
 * a PDF one page at a time: the first AddPage opens the file, Finish commits it, and destroying
 * the book unfinished discards the file. Every entry point installs the font substitutions before
 * it paints.
 */
#include "app/preview/chart_output.h"

#include "app/preview/painter_surface.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>

namespace qz {

namespace {

constexpr double kPdfDotsPerInch = 1200;
// The SVG's user units are pixels of this resolution; the pixel widths of
// the settings then look as on paper without scaling.
constexpr double kSvgDotsPerInch = 300;

// For example, 210 mm at 300 dpi is 210 / 25.4 × 300 = 2480.3, giving 2480 pixels. The result is
// never less than 1.
int PixelsOf(double millimetres, double dotsPerInch) {
    return std::max(1, static_cast<int>(std::lround(millimetres / 25.4 * dotsPerInch)));
}

QString QtPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// A commit that fails gives QSaveFile's error text.
std::optional<std::string> Commit(QSaveFile& file) {
    if (!file.commit()) return file.errorString().toStdString();
    return std::nullopt;
}

}  // namespace

QImage RenderChartImage(const PageSize& page, double dotsPerInch, const SurfaceDrawing& draw) {
    PainterSurface::InstallFontSubstitutions();
    QImage image(PixelsOf(page.widthMm, dotsPerInch), PixelsOf(page.heightMm, dotsPerInch), QImage::Format_RGB32);
    // At 300 dpi this is 300 / 0.0254 = 11811 dots per metre, stored so that the saved image
    // records its resolution.
    const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // An RGB32 image starts uninitialised, so it is filled white before drawing.
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface surface(painter, dotsPerInch, PrintLikeLineWidthScale(dotsPerInch));
    draw(surface);
    painter.end();
    return image;
}

std::optional<std::string> WriteChartImage(const std::filesystem::path& path, const char* format, const PageSize& page,
                                           double dotsPerInch, const SurfaceDrawing& draw) {
    QImage image = RenderChartImage(page, dotsPerInch, draw);
    QSaveFile file(QtPath(path));
    if (!file.open(QIODevice::WriteOnly)) return file.errorString().toStdString();
    // An encoding failure cancels the save, so the target file is left as it was.
    if (!image.save(&file, format)) {
        file.cancelWriting();
        return "the image could not be encoded";
    }
    return Commit(file);
}

std::optional<std::string> WriteChartPdf(const std::filesystem::path& path, const PageSize& page,
                                         const SurfaceDrawing& draw) {
    // A single page, page 1, drawn with the caller's drawing.
    return WritePagesPdf(path, page, 1, [&draw](int, Surface& surface) { draw(surface); });
}

std::optional<std::string> WritePagesPdf(const std::filesystem::path& path, const PageSize& page, int pageCount,
                                         const PageDrawing& draw) {
    PainterSurface::InstallFontSubstitutions();
    QSaveFile file(QtPath(path));
    if (!file.open(QIODevice::WriteOnly)) return file.errorString().toStdString();
    {
        // The writer lives in this inner scope so that it is gone before the file is committed.
        QPdfWriter writer(&file);
        writer.setCreator("Quzerin");
        writer.setResolution(static_cast<int>(kPdfDotsPerInch));
        writer.setPageSize(QPageSize(QSizeF(page.widthMm, page.heightMm), QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return "the PDF could not be started";
        }
        for (int n = 1; n <= pageCount; ++n) {
            // Only pages after the first need newPage. `draw` gets page numbers counted from 1.
            if (n > 1 && !writer.newPage()) {
                painter.end();
                file.cancelWriting();
                return "the PDF could not take another page";
            }
            PainterSurface surface(painter, kPdfDotsPerInch, PrintLikeLineWidthScale(kPdfDotsPerInch));
            draw(n, surface);
        }
        painter.end();
    }
    return Commit(file);
}

// Keeps the open file, the PDF writer on it and the painter alive between AddPage calls. The PDF
// writer is made after the file opens and is destroyed before the commit.
struct ChartBook::Writer {
    QSaveFile file;
    std::unique_ptr<QPdfWriter> pdf;
    QPainter painter;
    explicit Writer(const QString& path) : file(path) {}
};

ChartBook::ChartBook(std::filesystem::path path) : path_(std::move(path)) {}

// A book destroyed without Finish ends the painting and cancels the file.
ChartBook::~ChartBook() {
    if (writer_) {
        if (writer_->painter.isActive()) writer_->painter.end();
        writer_->pdf.reset();
        writer_->file.cancelWriting();
    }
}

std::optional<std::string> ChartBook::AddPage(const PageSize& page, const SurfaceDrawing& draw) {
    PainterSurface::InstallFontSubstitutions();
    const QPageSize pageSize(QSizeF(page.widthMm, page.heightMm), QPageSize::Millimeter);
    // The first page opens the file and sets up the PDF writer with this page's size and no
    // margins.
    if (!writer_) {
        writer_ = std::make_unique<Writer>(QtPath(path_));
        if (!writer_->file.open(QIODevice::WriteOnly)) {
            std::string reason = writer_->file.errorString().toStdString();
            writer_.reset();
            return reason;
        }
        writer_->pdf = std::make_unique<QPdfWriter>(&writer_->file);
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
    // Only pages that were drawn are counted, and Finish refuses a book with none.
    ++pageCount_;
    return std::nullopt;
}

std::optional<std::string> ChartBook::Finish() {
    // With no pages, nothing is committed; an opened file is left for the destructor to cancel.
    if (!writer_ || pageCount_ == 0) return "no page to write";
    writer_->painter.end();
    writer_->pdf.reset();
    // writer_ is dropped whether the commit succeeds or not, so a later AddPage opens the file
    // again.
    auto failure = Commit(writer_->file);
    writer_.reset();
    return failure;
}

std::optional<std::string> WriteChartSvg(const std::filesystem::path& path, const PageSize& page,
                                         const SurfaceDrawing& draw) {
    PainterSurface::InstallFontSubstitutions();
    QSaveFile file(QtPath(path));
    if (!file.open(QIODevice::WriteOnly)) return file.errorString().toStdString();
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        // The view box equals the pixel size, so one SVG unit is one pixel at 300 dpi.
        generator.setResolution(static_cast<int>(kSvgDotsPerInch));
        const QSize size(PixelsOf(page.widthMm, kSvgDotsPerInch), PixelsOf(page.heightMm, kSvgDotsPerInch));
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle("Quzerin");
        QPainter painter;
        if (!painter.begin(&generator)) {
            file.cancelWriting();
            return "the SVG could not be started";
        }
        // A line-width scale of 1 keeps the settings' pixel widths as they are.
        PainterSurface surface(painter, kSvgDotsPerInch, 1);
        draw(surface);
        painter.end();
    }
    return Commit(file);
}

std::optional<std::string> DrawChartOnPrinter(QPrinter& printer, const SurfaceDrawing& draw,
                                              std::optional<double> lineWidthScale) {
    PainterSurface::InstallFontSubstitutions();
    QPainter painter;
    if (!painter.begin(&printer)) return "the printer could not be started";
    const double dotsPerInch = printer.resolution();
    // A caller-given scale replaces the one derived from the printer's resolution.
    PainterSurface surface(painter, dotsPerInch, lineWidthScale.value_or(PrintLikeLineWidthScale(dotsPerInch)));
    draw(surface);
    painter.end();
    return std::nullopt;
}

// The drawing goes onto a 1 × 1 mm image at 1200 dpi (47 × 47 pixels), which is then thrown away,
// so only what the drawing does to its own state remains.
void MeasureOnly(const SurfaceDrawing& draw) {
    RenderChartImage(PageSize{1, 1}, kPdfDotsPerInch, draw);
}

}  // namespace qz
