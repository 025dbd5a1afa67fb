// quzerin nup: the N-up page of a composition file (.CMB) as printing draws
// it, written to an image, a PDF, an SVG or the recorded drawing operations.
#include "app/preview/chart_output.h"
#include "chart/draw_chart.h"
#include "chart/recording_surface.h"
#include "cli/command.h"
#include "cli/command_setup.h"
#include "cli/options.h"
#include "cli/write_protection.h"
#include "cli/page_options.h"
#include "common/number_format.h"
#include "common/text_escape.h"
#include "common/text_file.h"
#include "composition/composition_file.h"
#include "composition/nup_page.h"
#include "composition/nup_placement.h"
#include "document/survey.h"
#include "settings/settings.h"

#include <QGuiApplication>

#include <filesystem>
#include <memory>

namespace qz::cli {
namespace {

constexpr const char* kName = "nup";
constexpr double kMaxZoom = 1000;
// Images of the page are written at printing resolution.
constexpr double kImageDotsPerInch = 300;

// The line that announces a slot's operations in the JSON lines.
std::string SlotLine(int slot, const CompositionSlot& entry) {
    auto number = [](double value) {
        std::string text = FormatNumber(value, "0.####");
        return text == "-0" ? std::string("0") : text;
    };
    return "{\"op\":\"slot\",\"slot\":" + std::to_string(slot) + ",\"file\":" + JsonString(entry.path) +
           ",\"x\":" + number(entry.x) + ",\"y\":" + number(entry.y) + "}\n";
}

int RunNup(const std::vector<std::string>& args) {
    ParsedArgs parsed = ParseArgs(args, {"o", "output", "zoom", "paper", "settings-dir"}, {"landscape", kForceFlag});
    if (!parsed.error.empty()) return Fail(kName, parsed.error, kUsage);
    if (parsed.positional.size() != 1) return Fail(kName, "name one composition file (.CMB)", kUsage);
    std::optional<std::string> out = parsed.output();
    if (!out || out->empty()) return Fail(kName, "name the output file with -o", kUsage);
    const std::filesystem::path outPath = NativePath(*out);
    const std::optional<Output> output = OutputOf(outPath);
    if (!output) return Fail(kName, "the output must end in .png, .bmp, .pdf, .svg or .jsonl", kUsage);
    if (auto refusal = WriteProtectionRefusal(outPath, parsed)) return Fail(kName, *refusal);
    std::string zoomText = "100";
    if (auto text = parsed.value("zoom")) {
        if (!NumberOption(*text, 1, kMaxZoom)) return Fail(kName, "--zoom takes a percentage from 1 to 1000", kUsage);
        zoomText = *text;
    }
    if (auto problem = PaperProblem(parsed)) return Fail(kName, *problem, kUsage);

    Settings settings;
    if (auto problem = LoadCommandSettings(parsed, settings)) return Fail(kName, *problem);

    const std::filesystem::path listPath = NativePath(parsed.positional[0]);
    auto read = ReadCompositionFile(listPath);
    if (auto* error = std::get_if<ReadError>(&read)) return Fail(kName, error->file + ": " + error->reason);
    const CompositionList list = std::get<CompositionList>(read);

    // Each slot starts from a new survey, as a survey named to `chart` does.
    Survey newSurvey;
    newSurvey.TakeStartSettings(settings);
    newSurvey.Reset(settings);

    const PageSize page = PageOf(parsed, settings);
    NupPlacement placement(page.widthMm, page.heightMm, page.widthMm);
    placement.ApplyZoom(zoomText);
    auto printing = [&](const CompositionSlot& slot) { return placement.Printing(slot, settings); };

    int argc = 1;
    char programName[] = "quzerin";
    char* argv[] = {programName, nullptr};
    std::unique_ptr<QGuiApplication> app;
    if (!QGuiApplication::instance()) app = std::make_unique<QGuiApplication>(argc, argv);

    std::vector<SlotFailure> failures;
    std::optional<std::string> failure;
    if (*output == Output::kJsonLines) {
        std::string lines;
        MeasureOnly([&](Surface& measuring) {
            failures = ForEachSlotSurvey(list, newSurvey, settings, listPath, [&](int slot, Survey& survey) {
                const SurfaceParameters parameters = printing(list.entries[slot]);
                RecordingSurface recorder(measuring, parameters.magnification);
                DrawChart(survey, settings, recorder, parameters);
                lines += SlotLine(slot, list.entries[slot]) + recorder.JsonLines();
            });
        });
        failure = WriteBytesAtomically(outPath, lines);
    } else {
        failure = WriteDrawing(*output, outPath, page, kImageDotsPerInch, [&](Surface& surface) {
            failures = DrawNupPage(list, newSurvey, settings, surface, printing, listPath);
        });
    }
    for (const SlotFailure& left : failures)
        Fail(kName, left.file + ": " + left.reason + " (slot " + std::to_string(left.slot) + " left out)");
    if (failure) return Fail(kName, outPath.string() + ": " + *failure);
    return failures.empty() ? kOk : kFailed;
}

const Registration kRegistration{
    kName, "LIST.CMB -o OUT [--zoom PCT] [--paper A4|A3] [--landscape] [--force] [--settings-dir DIR]",
    "draw the N-up page of a composition file as printed, to .png, .bmp, .pdf, .svg or .jsonl", &RunNup};

}  // namespace
}  // namespace qz::cli
