#pragma once
// What the drawing commands share: the output kind by the file's extension,
// the paper, whole-text numbers, and writing the page in its kind.
#include "app/preview/chart_output.h"
#include "cli/drawing_output.h"
#include "cli/options.h"
#include "settings/settings.h"

#include <filesystem>
#include <optional>
#include <string>

namespace qz::cli {

// A number option: the whole text must be a number in the range.
std::optional<double> NumberOption(const std::string& text, double low, double high);

// The wrong-usage message when --paper names neither A4 nor A3.
std::optional<std::string> PaperProblem(const ParsedArgs& parsed);
// The page of --paper A4|A3 and --landscape (checked by PaperProblem first);
// without --paper the remembered printer's paper and orientation apply.
PageSize PageOf(const ParsedArgs& parsed, const Settings& settings);

// Writes the drawing as an image (PNG, BMP at `dotsPerInch`), a PDF or an
// SVG of the page; returns the reason on failure. Not for JSON lines.
std::optional<std::string> WriteDrawing(Output output, const std::filesystem::path& path, const PageSize& page,
                                        double dotsPerInch, const SurfaceDrawing& draw);

}  // namespace qz::cli
