#pragma once
// What the drawing commands share: the output kind by the file's extension,
// the paper, whole-text numbers, and writing the page in its kind.
#include "render/chart_output.h"
#include "cli/drawing_output.h"
#include "cli/options.h"
#include "print/page_rule.h"
#include "settings/settings.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QGuiApplication;

namespace qz::cli {

// A number option: the whole text must be a number in the range.
std::optional<double> NumberOption(const std::string& text, double low, double high);
// --page: a page number from 1 (whole digits only).
std::optional<int> PageNumberOption(const std::string& text);

// The drawing commands paint with Qt, which needs an application object: one
// is made when none runs yet (printing from the window has its own) and lives
// as long as the pointer returned.
std::unique_ptr<QGuiApplication> StartGuiApplication();

// The wrong-usage message when --paper names neither A4 nor A3.
std::optional<std::string> PaperProblem(const ParsedArgs& parsed);
// The page of --paper A4|A3 and --landscape (checked by PaperProblem first);
// without --paper the remembered printer's paper and orientation apply.
PageSize PageOf(const ParsedArgs& parsed, const Settings& settings);

// --zoom: a percentage from 1 to 1000, or "fit" (the largest zoom that fits
// the page: an empty zoom). Returns the wrong-usage message.
std::optional<std::string> ZoomProblem(const ParsedArgs& parsed, std::optional<double>& zoom);
inline constexpr const char* kZoomUsage = "--zoom takes a percentage from 1 to 1000, or fit";

// The page request of the options: the paper of --paper (with --landscape),
// else, when `takeRemembered`, the paper the settings remember (when they
// remember one), else none: the smallest paper that holds the drawing.
PageRequest PageRequestOf(const ParsedArgs& parsed, const Settings& settings, bool takeRemembered,
                          std::optional<double> zoom);
inline PageSize PageSizeOf(const Paper& paper) { return {paper.widthMm, paper.heightMm}; }

// Prints each warning once on standard error: "quzerin NAME: warning: ...".
void PrintPageWarnings(const char* command, const std::vector<PageWarning>& warnings);
// The note, once, that a zoom other than 100 % leaves the survey's scale.
void PrintScaleNote(const char* command, double zoom, int scaleDenominator);

// Writes the drawing as an image (PNG, BMP at `dotsPerInch`), a PDF or an
// SVG of the page; returns the reason on failure. Not for JSON lines.
// `crop` cuts an image or SVG to the drawing and a white margin.
std::optional<std::string> WriteDrawing(Output output, const std::filesystem::path& path, const PageSize& page,
                                        double dotsPerInch, const SurfaceDrawing& draw, bool crop = false);

// --crop: images and SVGs cut to the drawing's extent plus a margin.
inline constexpr const char* kCropFlag = "crop";
// The wrong-usage message when --crop is given for an output other than an
// image or an SVG (a PDF, a print and a book keep the page).
std::optional<std::string> CropProblem(const ParsedArgs& parsed, Output output);

}  // namespace qz::cli
