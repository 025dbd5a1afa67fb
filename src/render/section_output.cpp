/*
 * Connects a laid-out section to the page rule and the chart writers. The measure reports the
 * section's extent for a paper and zoom. Every writer draws the same placed section, so a PDF,
 * image or SVG matches what the rule measured.
 */
#include "render/section_output.h"

#include "section/section_paint.h"

namespace qz {

PageMeasure SectionPageMeasure(const SectionDrawing& drawing) {
    // The lambda holds the drawing by reference, so the drawing must outlive the returned measure.
    return [&drawing](const Paper& paper, double zoom) { return SectionExtentOnPaper(drawing, paper.heightMm, zoom); };
}

SurfaceDrawing SectionPageDrawing(const SectionDrawing& drawing, const Paper& paper, double zoom) {
    const SectionPlacement placement = PlaceSection(paper.heightMm, zoom);
    // The placement is computed once and copied into the lambda. Only the drawing is held by
    // reference and must outlive the returned drawing.
    return [&drawing, placement](Surface& surface) { PaintSection(drawing, surface, placement); };
}

std::optional<std::string> WriteSectionPdf(const std::filesystem::path& path, const SectionDrawing& drawing,
                                           const Paper& paper, double zoom) {
    return WriteChartPdf(path, {paper.widthMm, paper.heightMm}, SectionPageDrawing(drawing, paper, zoom));
}

std::optional<std::string> WriteSectionImage(const std::filesystem::path& path, const char* format,
                                             const SectionDrawing& drawing, const Paper& paper, double zoom,
                                             double dotsPerInch) {
    return WriteChartImage(path, format, {paper.widthMm, paper.heightMm}, dotsPerInch,
                           SectionPageDrawing(drawing, paper, zoom));
}

std::optional<std::string> WriteSectionSvg(const std::filesystem::path& path, const SectionDrawing& drawing,
                                           const Paper& paper, double zoom) {
    return WriteChartSvg(path, {paper.widthMm, paper.heightMm}, SectionPageDrawing(drawing, paper, zoom));
}

}  // namespace qz
