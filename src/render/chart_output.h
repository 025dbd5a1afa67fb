#pragma once
// Chart drawings on Qt targets: a printer page, an image file (PNG, BMP), a
// PDF and an SVG (vector, texts kept as text). Each renders a page of the
// given size with the page's top-left corner as the surface's edge; `draw`
// makes the chart run on the surface it is handed.
#include "chart/surface.h"

#include <QImage>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPrinter;

namespace qz {

struct PageSize {
    double widthMm = 210;
    double heightMm = 297;
};

using SurfaceDrawing = std::function<void(Surface&)>;
// Draws page `page` (from 1) of a document of several pages.
using PageDrawing = std::function<void(int page, Surface&)>;

// A white image of the page at `dotsPerInch`, with the drawing on it.
QImage RenderChartImage(const PageSize& page, double dotsPerInch, const SurfaceDrawing& draw);

// Each draws the file in memory and writes it through WriteBytesAtomically
// (common/text_file.h); returns the reason on failure, the old file whole.
// `format` is "PNG" or "BMP".
std::optional<std::string> WriteImageFile(const std::filesystem::path& path, const QImage& image, const char* format);
std::optional<std::string> WriteChartImage(const std::filesystem::path& path, const char* format, const PageSize& page,
                                           double dotsPerInch, const SurfaceDrawing& draw);
std::optional<std::string> WriteChartPdf(const std::filesystem::path& path, const PageSize& page,
                                         const SurfaceDrawing& draw);
// A PDF of `pageCount` pages of one size, drawn in order.
std::optional<std::string> WritePagesPdf(const std::filesystem::path& path, const PageSize& page, int pageCount,
                                         const PageDrawing& draw);
std::optional<std::string> WriteChartSvg(const std::filesystem::path& path, const PageSize& page,
                                         const SurfaceDrawing& draw);

// A PDF of several pages, one drawing each, every page with its own size.
// The file appears only when Finish succeeds after at least one page; a book
// dropped unfinished leaves any earlier file as it was.
class ChartBook {
public:
    explicit ChartBook(std::filesystem::path path);
    ~ChartBook();
    ChartBook(const ChartBook&) = delete;
    ChartBook& operator=(const ChartBook&) = delete;

    // The reason when the page could not be added (the book cannot go on).
    std::optional<std::string> AddPage(const PageSize& page, const SurfaceDrawing& draw);
    int PageCount() const { return pageCount_; }
    std::optional<std::string> Finish();

private:
    struct Writer;
    std::filesystem::path path_;
    std::unique_ptr<Writer> writer_;
    int pageCount_ = 0;
};

// Prints the drawing as a document of one page. Printer drivers report resolutions far above those the pixel
// widths of the settings were chosen for; `lineWidthScale` defaults to the
// print-like scale of the printer's resolution.
std::optional<std::string> DrawChartOnPrinter(QPrinter& printer, const SurfaceDrawing& draw,
                                              std::optional<double> lineWidthScale = std::nullopt);

// Text extents of the fonts that the file outputs use, for a drawing that
// only records (no pixels are drawn).
void MeasureOnly(const SurfaceDrawing& draw);

}  // namespace qz
