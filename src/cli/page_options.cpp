/*
 * Checks the drawing commands' page options and turns them into values: the paper from --paper,
 * --landscape or the remembered printer settings, the zoom as a percentage or fit, and whether
 * cropping is allowed. Each *Problem function returns a usage message or nothing. Callers run them
 * before PageOf, PageRequestOf or WriteDrawing, which take the text as already checked.
 * WriteDrawing chooses the writer by output kind, cropping first when asked.
 */
#include "cli/page_options.h"

#include "render/cropped_drawing.h"

#include <QGuiApplication>

#include <algorithm>
#include <cctype>
#include <iostream>

namespace qz::cli {
namespace {

// Paper size code of the remembered printer settings.
constexpr int16_t kPaperA3 = 8;

std::string Upper(std::string text) {
    // The lambda takes unsigned char so bytes above 127 never reach toupper as negative values;
    // "a3" and "fit" then match "A3" and "FIT".
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

std::optional<int> PageNumberOption(const std::string& text) {
    // At most six digits keeps stoi within int range and rejects signs, spaces and "1.5"; "0"
    // passes the digit test and is refused below.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const int page = std::stoi(text);
    if (page < 1) return std::nullopt;
    return page;
}

std::unique_ptr<QGuiApplication> StartGuiApplication() {
    // Returns null when an application already exists: the caller then uses that one and owns
    // nothing.
    if (QGuiApplication::instance()) return nullptr;
    // Qt keeps the argument count and list for the application's lifetime.
    static int argc = 1;
    static char programName[] = "quzerin";
    static char* argv[] = {programName, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

std::optional<double> NumberOption(const std::string& text, double low, double high) {
    if (text.empty()) return std::nullopt;
    try {
        size_t used = 0;
        double value = std::stod(text, &used);
        // The negated range test also rejects NaN, and "12abc" stops with `used` at 2 and is
        // refused; stod throws on "abc" or overflow, which the catch turns into nothing.
        if (used != text.size() || !(value >= low && value <= high)) return std::nullopt;
        return value;
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<std::string> PaperProblem(const ParsedArgs& parsed) {
    if (auto text = parsed.value("paper"); text && Upper(*text) != "A4" && Upper(*text) != "A3")
        return "--paper takes A4 or A3";
    return std::nullopt;
}

PageSize PageOf(const ParsedArgs& parsed, const Settings& settings) {
    std::optional<bool> a3;
    if (auto text = parsed.value("paper")) a3 = Upper(*text) == "A3";
    // With --paper, only --landscape turns the page; without it, a remembered ApliPOrient of 2
    // turns it as well.
    const bool landscape = parsed.flag("landscape") || (!a3 && settings.printer.ApliPOrient == 2);
    // --paper decides the size, else ApliPSize equal to kPaperA3 gives 297 x 420 mm and anything
    // else 210 x 297; landscape then swaps, e.g. A4 becomes 297 x 210.
    PageSize page = a3.value_or(settings.printer.ApliPSize == kPaperA3) ? PageSize{297, 420} : PageSize{210, 297};
    if (landscape) std::swap(page.widthMm, page.heightMm);
    return page;
}

std::optional<std::string> ZoomProblem(const ParsedArgs& parsed, std::optional<double>& zoom) {
    // No --zoom means 100; "fit" empties the zoom, and a rejected number leaves it empty beside
    // the returned message.
    zoom = 100;
    auto text = parsed.value("zoom");
    if (!text) return std::nullopt;
    if (Upper(*text) == "FIT") {
        zoom.reset();
        return std::nullopt;
    }
    zoom = NumberOption(*text, 1, 1000);
    if (!zoom) return kZoomUsage;
    return std::nullopt;
}

PageRequest PageRequestOf(const ParsedArgs& parsed, const Settings& settings, bool takeRemembered,
                          std::optional<double> zoom) {
    PageRequest request;
    request.zoom = zoom;
    request.landscapeOnly = parsed.flag("landscape");
    if (auto text = parsed.value("paper")) {
        request.paper = PaperOf(Upper(*text) == "A3", parsed.flag("landscape"));
    } else if (takeRemembered && settings.printer.paperRemembered) {
        const PageSize page = PageOf(parsed, settings);
        request.paper = PaperOfSize(page.widthMm, page.heightMm);
    }
    return request;
}

void PrintPageWarnings(const char* command, const std::vector<PageWarning>& warnings) {
    for (const PageWarning& warning : warnings)
        std::cerr << "quzerin " << command << ": warning: " << warning.Text() << "\n";
}

void PrintScaleNote(const char* command, double zoom, int scaleDenominator) {
    const std::string note = ScaleNote(zoom, scaleDenominator);
    if (!note.empty()) std::cerr << "quzerin " << command << ": note: " << note << "\n";
}

std::optional<std::string> WriteDrawing(Output output, const std::filesystem::path& path, const PageSize& page,
                                        double dotsPerInch, const SurfaceDrawing& draw, bool crop) {
    // The cropped page and drawing go through one recursive call with crop off, so cropping
    // happens once; PDF and JSON lines skip it.
    if (crop && output != Output::kPdf && output != Output::kJsonLines) {
        const CroppedDrawing cropped = CropToDrawing(page, draw);
        return WriteDrawing(output, path, cropped.page, dotsPerInch, cropped.draw, false);
    }
    switch (output) {
    case Output::kPng: return WriteChartImage(path, "PNG", page, dotsPerInch, draw);
    case Output::kBmp: return WriteChartImage(path, "BMP", page, dotsPerInch, draw);
    case Output::kPdf: return WriteChartPdf(path, page, draw);
    case Output::kSvg: return WriteChartSvg(path, page, draw);
    case Output::kJsonLines: break;
    }
    // JSON lines, with or without crop, reach here and return this reason instead of writing.
    return "no drawing is written as JSON lines";
}

std::optional<std::string> CropProblem(const ParsedArgs& parsed, Output output) {
    if (!parsed.flag(kCropFlag) || output == Output::kPng || output == Output::kBmp || output == Output::kSvg)
        return std::nullopt;
    return "--crop applies to .png, .bmp and .svg; a PDF keeps its page";
}

}  // namespace qz::cli
