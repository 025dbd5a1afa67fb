#pragma once
// The groundwater section on Qt targets: a PDF, an image (PNG, BMP), an SVG
// or a printer, on a paper at a zoom as the page rule decided
// (print/page_rule.h), and the measure that rule is given.
#include "render/chart_output.h"
#include "print/page_rule.h"
#include "section/section_drawing.h"

#include <filesystem>
#include <optional>
#include <string>

namespace qz {

// What the section covers on a paper at a zoom.
PageMeasure SectionPageMeasure(const SectionDrawing& drawing);

// Draws the section placed on the paper at the zoom (per cent); for the
// writers below, a preview's picture or a printer (DrawChartOnPrinter).
SurfaceDrawing SectionPageDrawing(const SectionDrawing& drawing, const Paper& paper, double zoom);

// Each writes one page of the paper in one piece; the reason on failure.
std::optional<std::string> WriteSectionPdf(const std::filesystem::path& path, const SectionDrawing& drawing,
                                           const Paper& paper, double zoom);
// `format` is "PNG" or "BMP".
std::optional<std::string> WriteSectionImage(const std::filesystem::path& path, const char* format,
                                             const SectionDrawing& drawing, const Paper& paper, double zoom,
                                             double dotsPerInch);
std::optional<std::string> WriteSectionSvg(const std::filesystem::path& path, const SectionDrawing& drawing,
                                           const Paper& paper, double zoom);

}  // namespace qz
