// quzerin nup: the N-up page of a composition file (.CMB) as printing draws
// it, written to an image, a PDF, an SVG or the recorded drawing operations.
#include "render/chart_output.h"
#include "render/nup_measure.h"
#include "chart/draw_chart.h"
#include "chart/recording_surface.h"
#include "cli/command.h"
#include "cli/command_inputs.h"
#include "cli/command_setup.h"
#include "cli/options.h"
#include "cli/page_options.h"
#include "cli/write_protection.h"
#include "common/number_format.h"
#include "common/text_escape.h"
#include "common/text_file.h"
#include "composition/composition_file.h"
#include "composition/nup_page.h"
#include "composition/nup_placement.h"
#include "document/survey.h"
#include "platform/path_text.h"
#include "settings/settings.h"

#include <QGuiApplication>

#include <filesystem>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

namespace qz::cli {
namespace {

constexpr const char* kNupName = "nup";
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
    ParsedArgs parsed = ParseArgs(args, {"o", "output", "zoom", "paper", "settings-dir"}, {"landscape", kForceFlag, kCropFlag});
    if (!parsed.error.empty()) return Fail(kNupName, parsed.error, kUsage);
    if (parsed.positional.size() != 1) return Fail(kNupName, "name one composition file (.CMB)", kUsage);
    std::optional<std::string> out = parsed.output();
    if (!out || out->empty()) return Fail(kNupName, "name the output file with -o", kUsage);
    const std::filesystem::path outPath = NativePath(*out);
    const std::optional<Output> output = OutputOf(outPath);
    if (!output) return Fail(kNupName, "the output must end in .png, .bmp, .pdf, .svg or .jsonl", kUsage);
    if (auto problem = CropProblem(parsed, *output)) return Fail(kNupName, *problem, kUsage);
    if (auto refusal = WriteProtectionRefusal(outPath, parsed)) return Fail(kNupName, *refusal);
    std::optional<double> zoom;
    if (auto problem = ZoomProblem(parsed, zoom)) return Fail(kNupName, *problem, kUsage);
    if (auto problem = PaperProblem(parsed)) return Fail(kNupName, *problem, kUsage);

    Settings settings;
    std::filesystem::path settingsFolder;
    if (auto problem = LoadCommandSettings(parsed, settings, &settingsFolder)) return Fail(kNupName, *problem);

    const std::filesystem::path listPath = NativePath(parsed.positional[0]);
    auto read = ReadCompositionFile(listPath);
    if (auto* error = std::get_if<ReadError>(&read)) return Fail(kNupName, error->file + ": " + error->reason);
    const CompositionList list = std::get<CompositionList>(read);

    // Each slot starts from a new survey, as a survey named to `chart` does.
    Survey newSurvey;
    newSurvey.TakeStartSettings(settings);
    newSurvey.Reset(settings);

    const std::unique_ptr<QGuiApplication> app = StartGuiApplication();

    // Every slot's survey is read once; the page is measured and drawn from them.
    std::vector<std::pair<int, Survey>> slotSurveys;
    std::vector<FileWarning> cutTexts;
    const std::vector<SlotFailure> failures = ForEachSlotSurvey(
        list, newSurvey, settings, listPath,
        [&](int slot, Survey& survey) { slotSurveys.emplace_back(slot, std::move(survey)); }, &cutTexts);
    PrintFileWarnings(kNupName, cutTexts);

    // The page may replace none of the files it is drawn from.
    CommandInputs inputs;
    inputs.AddSettingsFolder(settingsFolder);
    inputs.Add(listPath);
    for (const auto& [slot, survey] : slotSurveys)
        inputs.AddSurvey(survey, Utf8FromPath(ResolveSlotPath(list.entries[slot].path, listPath)));
    for (const SlotFailure& left : failures) inputs.Add(NativePath(left.file));
    if (auto refusal = inputs.Refusal(outPath)) return Fail(kNupName, *refusal);

    // The page holds every slot's chart, or the one warning says what would.
    // Each slot's chart is measured once and the page decided from that.
    NupMeasure measure(list, slotSurveys, settings);
    const PageDecision decision = DecidePage(PageRequestOf(parsed, settings, true, zoom), Utf8FromPath(outPath),
                                             measure.Measure(), measure.Estimate());
    // A cropped image has no page to run off.
    if (!parsed.flag(kCropFlag)) PrintPageWarnings(kNupName, decision.warnings);
    const PageSize page = PageSizeOf(decision.paper);
    NupPlacement placement(page.widthMm, page.heightMm, page.widthMm);
    placement.ApplyZoom(ZoomText(decision.zoom));
    auto printing = [&](int slot) { return placement.Printing(list.entries[slot], settings); };

    // What the slots' field files had to give up, once each for the page.
    std::vector<FileWarning> drawnWarnings;
    auto drawSlot = [&](Survey& survey, Surface& surface, const SurfaceParameters& parameters) {
        ChartCarryOver slotRun;
        DrawChart(survey, settings, surface, parameters, slotRun);
        AddWarningsOnce(drawnWarnings, slotRun.warnings);
    };
    std::optional<std::string> failure;
    if (*output == Output::kJsonLines) {
        std::string lines;
        MeasureOnly([&](Surface& measuring) {
            for (auto& [slot, survey] : slotSurveys) {
                const SurfaceParameters parameters = printing(slot);
                RecordingSurface recorder(measuring, parameters.magnification);
                drawSlot(survey, recorder, parameters);
                lines += SlotLine(slot, list.entries[slot]) + recorder.JsonLines();
            }
        });
        failure = WriteBytesAtomically(outPath, lines);
    } else {
        failure = WriteDrawing(*output, outPath, page, kImageDotsPerInch, [&](Surface& surface) {
            for (auto& [slot, survey] : slotSurveys) drawSlot(survey, surface, printing(slot));
        }, parsed.flag(kCropFlag));
    }
    if (!failure) PrintFileWarnings(kNupName, drawnWarnings);
    for (const SlotFailure& left : failures)
        Fail(kNupName, left.file + ": " + left.reason + " (slot " + std::to_string(left.slot) + " left out)");
    if (failure) return Fail(kNupName, Utf8FromPath(outPath) + ": " + *failure);
    return failures.empty() ? kOk : kFailed;
}

const Registration kNupRegistration{
    kNupName, "LIST.CMB -o OUT [--zoom PCT|fit] [--paper A4|A3] [--landscape] [--crop] [--force] [--settings-dir DIR]",
    "draw the N-up page of a composition file as printed, to .png, .bmp, .pdf, .svg or .jsonl", &RunNup};

}  // namespace
}  // namespace qz::cli
