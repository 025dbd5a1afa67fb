// quzerin chart: the analysis chart of a survey as printing draws it, written
// to an image, a PDF, an SVG or the recorded drawing operations.
#include "app/preview/chart_output.h"
#include "app/preview/painter_surface.h"
#include "chart/draw_chart.h"
#include "chart/extent_surface.h"
#include "chart/recording_surface.h"
#include "cli/command.h"
#include "cli/command_setup.h"
#include "cli/options.h"
#include "common/number_format.h"
#include "common/text_file.h"
#include "document/survey.h"
#include "document/survey_file.h"
#include "print/chart_preview.h"
#include "print/paper_choice.h"
#include "settings/settings.h"

#include <QGuiApplication>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <memory>

namespace qz::cli {
namespace {

constexpr const char* kName = "chart";
// Paper size codes of the remembered printer settings.
constexpr int16_t kPaperA3 = 8;
constexpr double kMinDpi = 50, kMaxDpi = 1200;
constexpr double kMaxZoom = 1000;

enum class Output { kPng, kBmp, kPdf, kSvg, kJsonLines };

std::optional<Output> OutputOf(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".png") return Output::kPng;
    if (ext == ".bmp") return Output::kBmp;
    if (ext == ".pdf") return Output::kPdf;
    if (ext == ".svg") return Output::kSvg;
    if (ext == ".jsonl") return Output::kJsonLines;
    return std::nullopt;
}

// A number option: the whole text must be a number in the range.
std::optional<double> NumberOption(const std::string& text, double low, double high) {
    if (text.empty()) return std::nullopt;
    try {
        size_t used = 0;
        double value = std::stod(text, &used);
        if (used != text.size() || !(value >= low && value <= high)) return std::nullopt;
        return value;
    } catch (...) {
        return std::nullopt;
    }
}

PageSize PaperOf(bool a3, bool landscape) {
    PageSize page = a3 ? PageSize{297, 420} : PageSize{210, 297};
    if (landscape) std::swap(page.widthMm, page.heightMm);
    return page;
}

int RunChart(const std::vector<std::string>& args) {
    ParsedArgs parsed = ParseArgs(args, {"o", "output", "zoom", "paper", "dpi", "settings-dir"}, {"landscape"});
    if (!parsed.error.empty()) return Fail(kName, parsed.error, kUsage);
    if (parsed.positional.size() != 1) return Fail(kName, "name one survey file (.GWA)", kUsage);
    std::optional<std::string> out = parsed.value("o");
    if (!out) out = parsed.value("output");
    if (!out || out->empty()) return Fail(kName, "name the output file with -o", kUsage);
    const std::filesystem::path outPath = NativePath(*out);
    const std::optional<Output> output = OutputOf(outPath);
    if (!output) return Fail(kName, "the output must end in .png, .bmp, .pdf, .svg or .jsonl", kUsage);

    std::string zoomText = "100";
    if (auto text = parsed.value("zoom")) {
        if (!NumberOption(*text, 1, kMaxZoom)) return Fail(kName, "--zoom takes a percentage from 1 to 1000", kUsage);
        zoomText = *text;
    }
    double dpi = 300;
    if (auto text = parsed.value("dpi")) {
        auto value = NumberOption(*text, kMinDpi, kMaxDpi);
        if (!value) return Fail(kName, "--dpi takes a resolution from 50 to 1200", kUsage);
        dpi = *value;
    }
    std::optional<bool> a3;
    if (auto text = parsed.value("paper")) {
        std::string paper = *text;
        std::transform(paper.begin(), paper.end(), paper.begin(), [](unsigned char c) { return std::toupper(c); });
        if (paper != "A4" && paper != "A3") return Fail(kName, "--paper takes A4 or A3", kUsage);
        a3 = paper == "A3";
    }

    Settings settings;
    if (auto problem = LoadCommandSettings(parsed, settings)) return Fail(kName, *problem);

    Survey survey;
    if (auto error = LoadCommandSurvey(parsed.positional[0], settings, survey))
        return Fail(kName, error->file + ": " + error->reason);
    WarnMissingReferences(kName, survey, parsed.positional[0]);

    int argc = 1;
    char programName[] = "quzerin";
    char* argv[] = {programName, nullptr};
    std::unique_ptr<QGuiApplication> app;
    if (!QGuiApplication::instance()) app = std::make_unique<QGuiApplication>(argc, argv);

    // With --paper, that paper. Without it a file takes the smallest page that
    // holds the whole chart; the recorded operations, which have no page, the
    // remembered printer's paper and orientation.
    PageSize page;
    if (a3 || *output == Output::kJsonLines) {
        const bool landscape = parsed.flag("landscape") || (!a3 && settings.printer.ApliPOrient == 2);
        page = PaperOf(a3.value_or(settings.printer.ApliPSize == kPaperA3), landscape);
    } else {
        const PaperChoice choice = ChoosePaper(survey, settings, zoomText, parsed.flag("landscape"),
                                               [&](const SurfaceParameters& parameters) {
                                                   DrawnExtent extent;
                                                   MeasureOnly([&](Surface& measuring) {
                                                       ExtentSurface measured(measuring);
                                                       DrawChart(survey, settings, measured, parameters);
                                                       extent = measured.Extent();
                                                   });
                                                   return extent;
                                               });
        page = {choice.paper.widthMm, choice.paper.heightMm};
        if (!choice.fits) {
            std::string advice = choice.fittingZoom > 0
                                     ? "--zoom " + std::to_string(choice.fittingZoom) + " fits it"
                                     : "no zoom fits it";
            std::cerr << "quzerin " << kName << ": warning: the chart is " << FormatNumber(choice.chartWidthMm, "0")
                      << " mm wide and " << FormatNumber(choice.chartHeightMm, "0") << " mm high at " << zoomText
                      << " %, more than A3 landscape holds; " << advice << "\n";
        }
    }

    // As printing from the preview at this zoom, on a page whose origin is the paper's corner.
    ChartPreview preview(page.widthMm, page.heightMm, page.widthMm, survey);
    preview.ApplyZoom(zoomText);
    const SurfaceParameters parameters = preview.Printing(settings);

    auto drawChart = [&](Surface& surface) { DrawChart(survey, settings, surface, parameters); };
    std::optional<std::string> failure;
    switch (*output) {
    case Output::kPng: failure = WriteChartImage(outPath, "PNG", page, dpi, drawChart); break;
    case Output::kBmp: failure = WriteChartImage(outPath, "BMP", page, dpi, drawChart); break;
    case Output::kPdf: failure = WriteChartPdf(outPath, page, drawChart); break;
    case Output::kSvg: failure = WriteChartSvg(outPath, page, drawChart); break;
    case Output::kJsonLines: {
        std::string lines;
        MeasureOnly([&](Surface& measuring) {
            RecordingSurface recorder(measuring, parameters.magnification);
            drawChart(recorder);
            lines = recorder.JsonLines();
        });
        failure = WriteBytesAtomically(outPath, lines);
        break;
    }
    }
    if (failure) return Fail(kName, outPath.string() + ": " + *failure);
    return kOk;
}

const Registration kRegistration{
    kName, "SURVEY.GWA -o OUT [--zoom PCT] [--paper A4|A3] [--landscape] [--dpi N] [--settings-dir DIR]",
    "draw the analysis chart as printed, to .png, .bmp, .pdf, .svg or .jsonl (drawing operations)", &RunChart};

}  // namespace
}  // namespace qz::cli
