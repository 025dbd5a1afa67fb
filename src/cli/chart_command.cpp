// quzerin chart: the analysis chart of a survey as printing draws it, written
// to an image, a PDF, an SVG or the recorded drawing operations.
#include "app/preview/chart_output.h"
#include "app/preview/painter_surface.h"
#include "chart/draw_chart.h"
#include "chart/recording_surface.h"
#include "cli/command.h"
#include "cli/command_setup.h"
#include "cli/options.h"
#include "cli/page_options.h"
#include "common/text_file.h"
#include "document/survey.h"
#include "document/survey_file.h"
#include "print/chart_preview.h"
#include "settings/settings.h"

#include <QGuiApplication>

#include <filesystem>
#include <memory>

namespace qz::cli {
namespace {

constexpr const char* kName = "chart";
constexpr double kMinDpi = 50, kMaxDpi = 1200;
constexpr double kMaxZoom = 1000;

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
    if (auto problem = PaperProblem(parsed)) return Fail(kName, *problem, kUsage);

    Settings settings;
    if (auto problem = LoadCommandSettings(parsed, settings)) return Fail(kName, *problem);

    Survey survey;
    if (auto error = LoadCommandSurvey(parsed.positional[0], settings, survey))
        return Fail(kName, error->file + ": " + error->reason);

    const PageSize page = PageOf(parsed, settings);

    // As printing from the preview at this zoom, on a page whose origin is the paper's corner.
    ChartPreview preview(page.widthMm, page.heightMm, page.widthMm, survey);
    preview.ApplyZoom(zoomText);
    const SurfaceParameters parameters = preview.Printing(settings);

    int argc = 1;
    char programName[] = "quzerin";
    char* argv[] = {programName, nullptr};
    std::unique_ptr<QGuiApplication> app;
    if (!QGuiApplication::instance()) app = std::make_unique<QGuiApplication>(argc, argv);

    auto drawChart = [&](Surface& surface) { DrawChart(survey, settings, surface, parameters); };
    std::optional<std::string> failure;
    if (*output == Output::kJsonLines) {
        std::string lines;
        MeasureOnly([&](Surface& measuring) {
            RecordingSurface recorder(measuring, parameters.magnification);
            drawChart(recorder);
            lines = recorder.JsonLines();
        });
        failure = WriteBytesAtomically(outPath, lines);
    } else {
        failure = WriteDrawing(*output, outPath, page, dpi, drawChart);
    }
    if (failure) return Fail(kName, outPath.string() + ": " + *failure);
    return kOk;
}

const Registration kRegistration{
    kName, "SURVEY.GWA -o OUT [--zoom PCT] [--paper A4|A3] [--landscape] [--dpi N] [--settings-dir DIR]",
    "draw the analysis chart as printed, to .png, .bmp, .pdf, .svg or .jsonl (drawing operations)", &RunChart};

}  // namespace
}  // namespace qz::cli
