// quzerin sheet: the measurement-record sheet of a survey as printing draws
// it, on A4 portrait paper without printer margins: every page to a PDF or
// to recorded drawing operations, one page to an image or an SVG.
#include "render/chart_output.h"
#include "render/page_measures.h"
#include "render/record_sheet_output.h"
#include "cli/command.h"
#include "cli/command_inputs.h"
#include "cli/command_setup.h"
#include "cli/drawing_output.h"
#include "cli/options.h"
#include "cli/page_options.h"
#include "cli/survey_batch.h"
#include "cli/write_protection.h"
#include "common/text_file.h"
#include "document/survey.h"
#include "platform/path_text.h"
#include "settings/settings.h"
#include "sheet/record_sheet.h"
#include "sheet/record_sheet_jsonl.h"

#include <QGuiApplication>

#include <filesystem>
#include <memory>

namespace qz::cli {
namespace {

constexpr const char* kSheetName = "sheet";
constexpr double kSheetImageDotsPerInch = 300;
constexpr PageSize kA4Portrait{210, 297};

struct SheetRequest {
    std::filesystem::path outPath;
    Output output = Output::kPdf;
    std::optional<int> page;   // images and SVG only; page 1 when not given
    bool crop = false;         // images and SVG: the sheet's drawing alone
};

// A page number: the whole text a whole number of 1 or more.
struct SheetFailure {
    std::string message;
    int status = kFailed;
};

// Everything the command does for one survey: read it, check the page
// against its sheet, draw and write. Returns what went wrong.
std::optional<SheetFailure> WriteSheetOfSurvey(const std::string& surveyFile, const SheetRequest& request,
                                               const Settings& settings, CommandInputs& inputs) {
    Survey survey;
    if (auto error = LoadCommandSurvey(surveyFile, settings, survey))
        return SheetFailure{error->file + ": " + error->reason};
    inputs.AddSurvey(survey, surveyFile);
    if (auto refusal = inputs.Refusal(request.outPath)) return SheetFailure{*refusal};
    const int count = SheetPageCount(survey);
    const int page = request.page.value_or(1);
    if (page > count)
        return SheetFailure{"--page " + std::to_string(page) + " is not a page of the sheet of " + surveyFile +
                                " (1 to " + std::to_string(count) + ")",
                            kUsage};

    // The sheet is an A4 portrait form; what runs past the page is named.
    const PageDecision decision = DecidePage({PaperOf(false, false), false, 100}, Utf8FromPath(request.outPath),
                                             SheetPageMeasure(survey, settings));
    // A cropped image has no page to run off.
    if (!request.crop) PrintPageWarnings(kSheetName, decision.warnings);

    const SheetParameters parameters = SheetParameters::Printing(0);
    auto drawPage = [&](Surface& surface) { DrawRecordSheet(survey, settings, surface, parameters, page); };
    std::optional<std::string> failure;
    switch (request.output) {
    case Output::kPng:
    case Output::kBmp:
    case Output::kSvg:
        failure = WriteDrawing(request.output, request.outPath, kA4Portrait, kSheetImageDotsPerInch, drawPage,
                               request.crop);
        break;
    case Output::kPdf: failure = WriteRecordSheetPdf(request.outPath, kA4Portrait, survey, settings, 1, count); break;
    case Output::kJsonLines: {
        std::string lines;
        MeasureOnly([&](Surface& measuring) { lines = RecordSheetJsonLines(survey, settings, measuring, parameters); });
        failure = WriteBytesAtomically(request.outPath, lines);
        break;
    }
    }
    if (failure) return SheetFailure{Utf8FromPath(request.outPath) + ": " + *failure};
    return std::nullopt;
}

int RunSheet(const std::vector<std::string>& args) {
    ParsedArgs parsed = ParseArgs(args, {"o", "output", "format", "page", "settings-dir"}, {kForceFlag, kCropFlag});
    if (!parsed.error.empty()) return Fail(kSheetName, parsed.error, kUsage);
    if (parsed.positional.empty()) return Fail(kSheetName, "name at least one survey file (.GWA)", kUsage);
    std::optional<std::string> out = parsed.output();
    if (!out || out->empty()) return Fail(kSheetName, "name the output file (or folder for several surveys) with -o", kUsage);

    const bool toFolder = OutputIsFolder(*out);
    if (!toFolder && parsed.positional.size() > 1) return Fail(kSheetName, "several surveys need an output folder: -o DIR/", kUsage);
    SheetRequest request;
    request.outPath = NativePath(*out);
    const std::optional<Output> output = toFolder ? OutputOf(PathFromUtf8("sheet." + parsed.value("format").value_or("pdf")))
                                                  : OutputOf(request.outPath);
    if (!toFolder && parsed.value("format")) return Fail(kSheetName, "--format is for an output folder (-o DIR/)", kUsage);
    if (!output) return Fail(kSheetName, "the output must be .pdf, .png, .bmp, .svg or .jsonl", kUsage);
    request.output = *output;
    if (auto problem = CropProblem(parsed, request.output)) return Fail(kSheetName, *problem, kUsage);
    request.crop = parsed.flag(kCropFlag);
    if (auto text = parsed.value("page")) {
        if (request.output == Output::kPdf || request.output == Output::kJsonLines)
            return Fail(kSheetName, "--page applies to .png, .bmp and .svg; .pdf and .jsonl hold every page", kUsage);
        request.page = PageNumberOption(*text);
        if (!request.page) return Fail(kSheetName, "--page takes a page number from 1", kUsage);
    }

    Settings settings;
    std::filesystem::path settingsFolder;
    if (auto problem = LoadCommandSettings(parsed, settings, &settingsFolder)) return Fail(kSheetName, *problem);
    // Every survey named is an input before any is read: an output may not
    // replace a survey that a later step still has to draw.
    CommandInputs inputs;
    inputs.AddSettingsAndSurveys(settingsFolder, parsed.positional, settings);

    const std::unique_ptr<QGuiApplication> app = StartGuiApplication();

    if (!toFolder) {
        if (auto refusal = WriteProtectionRefusal(request.outPath, parsed)) return Fail(kSheetName, *refusal);
        if (auto failure = WriteSheetOfSurvey(parsed.positional[0], request, settings, inputs))
            return Fail(kSheetName, failure->message, failure->status);
        return kOk;
    }
    const std::filesystem::path folder = request.outPath;
    if (auto problem = PrepareOutputFolder(folder)) return Fail(kSheetName, *problem);
    const std::vector<bool> colliding = CollidingNames(parsed.positional);
    const std::string extension = Utf8FromPath(PathFromUtf8("sheet." + parsed.value("format").value_or("pdf")).extension());
    return ForEachSurvey(kSheetName, parsed.positional, [&](size_t index, const std::string& surveyPath) -> std::optional<std::string> {
        SheetRequest one = request;
        one.outPath = FileInFolder(folder, surveyPath, extension);
        if (colliding[index]) return surveyPath + ": " + Utf8FromPath(one.outPath) + " is an earlier survey's output; not written";
        if (auto refusal = WriteProtectionRefusal(one.outPath, parsed)) return refusal;
        if (auto failure = WriteSheetOfSurvey(surveyPath, one, settings, inputs)) return failure->message;
        return std::nullopt;
    });
}

const Registration kSheetRegistration{
    kSheetName, "SURVEY.GWA... -o OUT.pdf|.png|.bmp|.svg|.jsonl|DIR/ [--format pdf|png|bmp|svg|jsonl] [--page N] [--crop] [--force] [--settings-dir DIR]",
    "draw the measurement-record sheet as printed: every page to .pdf or .jsonl, page N (1) to .png, .bmp or .svg "
    "(--crop: cut to the drawing and a 5 mm margin)",
    &RunSheet};

}  // namespace
}  // namespace qz::cli
