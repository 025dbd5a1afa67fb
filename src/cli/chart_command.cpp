// quzerin chart: the analysis chart of a survey as printing draws it, written
// to an image, a PDF, an SVG or the recorded drawing operations.
#include "render/chart_output.h"
#include "render/chart_measure.h"
#include "render/painter_surface.h"
#include "chart/draw_chart.h"
#include "chart/extent_surface.h"
#include "chart/recording_surface.h"
#include "cli/command.h"
#include "cli/command_inputs.h"
#include "cli/command_setup.h"
#include "cli/drawing_output.h"
#include "cli/options.h"
#include "cli/write_protection.h"
#include "cli/page_options.h"
#include "cli/survey_batch.h"
#include "common/number_format.h"
#include "common/text_file.h"
#include "document/survey.h"
#include "document/survey_file.h"
#include "platform/path_text.h"
#include "print/chart_preview.h"
#include "print/page_rule.h"
#include "settings/settings.h"

#include <QGuiApplication>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <utility>

namespace qz::cli {
namespace {

constexpr const char* kChartName = "chart";
constexpr double kMinDpi = 50, kMaxDpi = 1200;

std::optional<Output> OutputOfFormat(std::string format) {
    return OutputOf(PathFromUtf8("chart." + format));
}

std::string ExtensionOf(Output output) {
    switch (output) {
    case Output::kPng: return ".png";
    case Output::kBmp: return ".bmp";
    case Output::kPdf: return ".pdf";
    case Output::kSvg: return ".svg";
    case Output::kJsonLines: return ".jsonl";
    }
    return "";
}

struct ChartOptions {
    std::optional<double> zoom = 100;   // empty: the largest zoom that fits the page
    double dpi = 300;
    bool crop = false;                  // an image or SVG of the drawing alone
};

// A survey read and laid out on its page, ready to draw.
struct PreparedChart {
    Survey survey;
    PageSize page;
    double zoom = 100;
    SurfaceParameters parameters;
    // Collects what the field files drawn had to give up, once each.
    ChartCarryOver carryOver;
};

// The scale notes already given: one per zoom and scale.
using NotedScales = std::set<std::pair<double, int>>;

// Reads the survey and lays it out on the page the page rule gives for the
// request; its warning and the scale note go to standard error, naming
// `outputName`. A cropped image has no page to run off: the rule says nothing.
std::optional<std::string> PrepareChart(const std::string& surveyPath, const Settings& settings,
                                        const PageRequest& request, const std::string& outputName, bool cropped,
                                        NotedScales& noted, CommandInputs& inputs, PreparedChart& prepared) {
    Survey& survey = prepared.survey;
    if (auto error = LoadCommandSurvey(surveyPath, settings, survey)) return error->file + ": " + error->reason;
    inputs.AddSurvey(survey, surveyPath);
    WarnMissingReferences(kChartName, survey, surveyPath);

    // One measurement serves every paper; a fitting zoom is derived from it.
    ChartMeasure measure(survey, settings);
    const PageDecision decision =
        DecidePage(request, outputName, measure.PageMeasureAtHome(), measure.PageEstimateAtHome());
    if (!cropped) PrintPageWarnings(kChartName, decision.warnings);
    if (noted.insert({decision.zoom, survey.scaleDenominator}).second)
        PrintScaleNote(kChartName, decision.zoom, survey.scaleDenominator);
    prepared.page = PageSizeOf(decision.paper);
    prepared.zoom = decision.zoom;

    // As printing from the preview at this zoom, on a page whose origin is the paper's corner.
    ChartPreview preview(prepared.page.widthMm, prepared.page.heightMm, prepared.page.widthMm, survey);
    preview.ApplyZoom(ZoomText(decision.zoom));
    prepared.parameters = preview.Printing(settings);
    return std::nullopt;
}

SurfaceDrawing DrawingOf(PreparedChart& prepared, const Settings& settings) {
    return [&](Surface& surface) {
        DrawChart(prepared.survey, settings, surface, prepared.parameters, prepared.carryOver);
    };
}

std::optional<std::string> WriteChartFile(const std::filesystem::path& outPath, Output output,
                                          PreparedChart& prepared, const Settings& settings,
                                          const ChartOptions& options) {
    const SurfaceDrawing drawChart = DrawingOf(prepared, settings);
    const PageSize& page = prepared.page;
    std::optional<std::string> failure;
    if (output == Output::kJsonLines) {
        std::string lines;
        MeasureOnly([&](Surface& measuring) {
            RecordingSurface recorder(measuring, prepared.parameters.magnification);
            drawChart(recorder);
            lines = recorder.JsonLines();
        });
        failure = WriteBytesAtomically(outPath, lines);
    } else {
        failure = WriteDrawing(output, outPath, page, options.dpi, drawChart, options.crop);
    }
    if (failure) return Utf8FromPath(outPath) + ": " + *failure;
    PrintFileWarnings(kChartName, prepared.carryOver.warnings);
    return std::nullopt;
}

int RunChart(const std::vector<std::string>& args) {
    ParsedArgs parsed =
        ParseArgs(args, {"o", "output", "book", "format", "zoom", "paper", "dpi", "settings-dir"}, {"landscape", kForceFlag, kCropFlag});
    if (!parsed.error.empty()) return Fail(kChartName, parsed.error, kUsage);
    if (parsed.positional.empty()) return Fail(kChartName, "name at least one survey file (.GWA)", kUsage);
    std::optional<std::string> out = parsed.output();
    const std::optional<std::string> book = parsed.value("book");
    if (book && out) return Fail(kChartName, "give either -o or --book, not both", kUsage);
    if (book && book->empty()) return Fail(kChartName, "name the book with --book OUT.pdf", kUsage);
    if (!book && (!out || out->empty())) return Fail(kChartName, "name the output with -o (or a PDF book with --book)", kUsage);

    const size_t count = parsed.positional.size();
    const bool toFolder = !book && OutputIsFolder(*out);
    if (!book && !toFolder && count > 1) return Fail(kChartName, "several surveys need an output folder: -o DIR/", kUsage);
    std::optional<Output> output;
    if (book) {
        if (OutputOf(NativePath(*book)) != Output::kPdf) return Fail(kChartName, "the book must end in .pdf", kUsage);
        if (parsed.value("format")) return Fail(kChartName, "a book is always a PDF: leave out --format", kUsage);
        output = Output::kPdf;
    } else if (toFolder) {
        output = OutputOfFormat(parsed.value("format").value_or("pdf"));
        if (!output) return Fail(kChartName, "--format takes pdf, png, bmp, svg or jsonl", kUsage);
    } else {
        if (parsed.value("format")) return Fail(kChartName, "--format is for an output folder (-o DIR/)", kUsage);
        output = OutputOf(NativePath(*out));
        if (!output) return Fail(kChartName, "the output must end in .png, .bmp, .pdf, .svg or .jsonl", kUsage);
    }

    ChartOptions options;
    if (auto problem = CropProblem(parsed, *output)) return Fail(kChartName, *problem, kUsage);
    options.crop = parsed.flag(kCropFlag);
    if (auto problem = ZoomProblem(parsed, options.zoom)) return Fail(kChartName, *problem, kUsage);
    if (auto text = parsed.value("dpi")) {
        auto value = NumberOption(*text, kMinDpi, kMaxDpi);
        if (!value) return Fail(kChartName, "--dpi takes a resolution from 50 to 1200", kUsage);
        options.dpi = *value;
    }
    if (auto problem = PaperProblem(parsed)) return Fail(kChartName, *problem, kUsage);

    Settings settings;
    std::filesystem::path settingsFolder;
    if (auto problem = LoadCommandSettings(parsed, settings, &settingsFolder)) return Fail(kChartName, *problem);
    // Every survey named is an input before any is read: an output may not
    // replace a survey that a later step still has to draw.
    CommandInputs inputs;
    inputs.AddSettingsAndSurveys(settingsFolder, parsed.positional, settings);

    const std::unique_ptr<QGuiApplication> app = StartGuiApplication();

    // A file of an image, a PDF or an SVG takes the page that holds its chart
    // unless --paper names one; the recorded operations, which have no page
    // of their own, and every page of a book take the remembered paper too.
    const PageRequest request =
        PageRequestOf(parsed, settings, book || *output == Output::kJsonLines, options.zoom);
    NotedScales noted;

    if (book) {
        const std::filesystem::path bookPath = NativePath(*book);
        if (auto refusal = inputs.Refusal(bookPath)) return Fail(kChartName, *refusal);
        if (auto refusal = WriteProtectionRefusal(bookPath, parsed)) return Fail(kChartName, *refusal);
        ChartBook pages(bookPath);
        bool bookBroken = false;
        int status = ForEachSurvey(kChartName, parsed.positional, [&](size_t, const std::string& surveyPath) -> std::optional<std::string> {
            if (bookBroken) return std::nullopt;
            PreparedChart prepared;
            const std::string pageName =
                Utf8FromPath(bookPath) + " page " + std::to_string(pages.PageCount() + 1) + " (" + surveyPath + ")";
            if (auto failure = PrepareChart(surveyPath, settings, request, pageName, false, noted, inputs, prepared)) return failure;
            if (auto failure = pages.AddPage(prepared.page, DrawingOf(prepared, settings))) {
                bookBroken = true;
                return Utf8FromPath(bookPath) + ": " + *failure;
            }
            PrintFileWarnings(kChartName, prepared.carryOver.warnings);
            return std::nullopt;
        });
        if (bookBroken) return kFailed;
        if (pages.PageCount() == 0) return Fail(kChartName, Utf8FromPath(bookPath) + ": no survey could be read; nothing written");
        if (auto refusal = inputs.Refusal(bookPath)) return Fail(kChartName, *refusal);
        if (auto failure = pages.Finish()) return Fail(kChartName, Utf8FromPath(bookPath) + ": " + *failure);
        return status;
    }

    if (!toFolder) {
        if (auto refusal = WriteProtectionRefusal(NativePath(*out), parsed)) return Fail(kChartName, *refusal);
        PreparedChart prepared;
        if (auto failure = PrepareChart(parsed.positional[0], settings, request, *out, options.crop, noted, inputs, prepared))
            return Fail(kChartName, *failure);
        if (auto refusal = inputs.Refusal(NativePath(*out))) return Fail(kChartName, *refusal);
        if (auto failure = WriteChartFile(NativePath(*out), *output, prepared, settings, options))
            return Fail(kChartName, *failure);
        return kOk;
    }

    const std::filesystem::path folder = NativePath(*out);
    if (auto problem = PrepareOutputFolder(folder)) return Fail(kChartName, *problem);
    const std::vector<bool> colliding = CollidingNames(parsed.positional);
    return ForEachSurvey(kChartName, parsed.positional, [&](size_t index, const std::string& surveyPath) -> std::optional<std::string> {
        const std::filesystem::path outPath = FileInFolder(folder, surveyPath, ExtensionOf(*output));
        if (colliding[index])
            return surveyPath + ": " + Utf8FromPath(outPath) + " is an earlier survey's output; not written";
        if (auto refusal = WriteProtectionRefusal(outPath, parsed)) return refusal;
        PreparedChart prepared;
        if (auto failure = PrepareChart(surveyPath, settings, request, Utf8FromPath(outPath), options.crop, noted, inputs,
                                    prepared))
            return failure;
        if (auto refusal = inputs.Refusal(outPath)) return surveyPath + ": " + *refusal;
        return WriteChartFile(outPath, *output, prepared, settings, options);
    });
}

const Registration kChartRegistration{
    kChartName,
    "SURVEY.GWA... (-o OUT | -o DIR/ [--format pdf|png|bmp|svg|jsonl] | --book OUT.pdf) [--zoom PCT|fit] "
    "[--paper A4|A3] [--landscape] [--dpi N] [--crop] [--force] [--settings-dir DIR]",
    "draw the analysis chart as printed, to .png, .bmp, .pdf, .svg or .jsonl (drawing operations); "
    "several surveys into a folder or one PDF book; --crop cuts an image or SVG to the drawing and a 5 mm margin", &RunChart};

}  // namespace
}  // namespace qz::cli
