// quzerin fit: the fit plots of the surveys' tests, six to an A4 portrait
// page, for a report's appendix: every page to a PDF or to recorded drawing
// operations, one page to an image or an SVG.
#include "render/chart_output.h"
#include "chart/fit_pages.h"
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
#include "fielddata/test_results.h"
#include "platform/path_text.h"
#include "settings/settings.h"

#include <QGuiApplication>

#include <filesystem>
#include <memory>

namespace qz::cli {
namespace {

constexpr const char* kFitName = "fit";
// Resolution passed to WriteDrawing for the one-page PNG, BMP and SVG outputs; the PDF and
// JSON-lines paths do not receive it.
constexpr double kFitImageDotsPerInch = 300;
// One page size serves every output kind, so an image of page N matches page N of the PDF.
constexpr PageSize kFitA4Portrait{kFitPageWidthMm, kFitPageHeightMm};

// Every test of the survey, pumping or steady-state set first, then the JFT set.
std::optional<std::string> CollectTests(const std::string& surveyPath, const Settings& settings,
                                        std::vector<TestResultRow>& rows, CommandInputs& inputs) {
    Survey survey;
    if (auto error = LoadCommandSurvey(surveyPath, settings, survey)) return error->file + ": " + error->reason;
    WarnMissingReferences(kFitName, survey, surveyPath);
    // Registered as an input before anything is written, so a later inputs.Refusal turns away an
    // output path that would replace this survey.
    inputs.AddSurvey(survey, surveyPath);
    // The two collectors run in this order for each survey, so all of a survey's pumping or
    // steady-state rows come before its JFT rows; rows from several surveys are appended to the
    // caller's one vector.
    for (auto collect : {&PumpingSetResults, &JftSetResults})
        for (TestResultRow& row : collect(survey, settings)) {
            // Each row keeps its survey's path, because a single output can hold the tests of
            // several surveys.
            row.survey = surveyPath;
            rows.push_back(std::move(row));
        }
    return std::nullopt;
}

// What the test files of one output had to give up, once each.
void PrintRowWarnings(const std::vector<TestResultRow>& rows) {
    std::vector<FileWarning> cutTexts;
    // Several tests can read the same file, so AddWarningsOnce drops repeats and each warning is
    // printed once per output.
    for (const TestResultRow& row : rows) AddWarningsOnce(cutTexts, row.warnings);
    PrintFileWarnings(kFitName, cutTexts);
}

std::optional<std::string> WritePlots(const std::filesystem::path& path, Output output, int page,
                                      const std::vector<TestResultRow>& rows, const Settings& settings, bool crop) {
    const int kUnit = settings.kUnit;
    // Draws only the chosen page; the PDF case below draws every page by number instead.
    auto drawPage = [&](Surface& surface) { DrawFitPage(surface, rows, page, kUnit); };
    switch (output) {
    case Output::kPng:
    case Output::kBmp:
    // Only these kinds honour `page` and `crop`.
    case Output::kSvg: return WriteDrawing(output, path, kFitA4Portrait, kFitImageDotsPerInch, drawPage, crop);
    case Output::kPdf:
        // The page count follows the number of rows, and the `page` argument is ignored here.
        return WritePagesPdf(path, kFitA4Portrait, FitPageCount(rows.size()),
                             [&](int n, Surface& surface) { DrawFitPage(surface, rows, n, kUnit); });
    case Output::kJsonLines: {
        std::string lines;
        // FitPagesJsonLines is handed a measuring surface so it can size text as drawing would;
        // nothing is rendered, and the collected text is written as bytes in one step.
        MeasureOnly([&](Surface& measuring) { lines = FitPagesJsonLines(rows, kUnit, measuring); });
        return WriteBytesAtomically(path, lines);
    }
    }
    // Reached only by a value outside the five enumerators.
    return std::nullopt;
}

int RunFit(const std::vector<std::string>& args) {
    ParsedArgs parsed = ParseArgs(args, {"o", "output", "format", "page", "settings-dir"}, {kForceFlag, kCropFlag});
    if (!parsed.error.empty()) return Fail(kFitName, parsed.error, kUsage);
    if (parsed.positional.empty()) return Fail(kFitName, "name at least one survey file (.GWA)", kUsage);
    std::optional<std::string> out = parsed.output();
    if (!out || out->empty()) return Fail(kFitName, "name the output file (or folder, one file per survey) with -o", kUsage);

    const bool toFolder = OutputIsFolder(*out);
    const std::filesystem::path outPath = NativePath(*out);
    // A single output file takes its kind from the extension of -o, so --format would have nothing
    // to decide.
    if (!toFolder && parsed.value("format")) return Fail(kFitName, "--format is for an output folder (-o DIR/)", kUsage);
    const std::string extension = "." + parsed.value("format").value_or("pdf");
    // For a folder the format text is checked through a made-up name: "--format png" gives
    // "fit.png" and kPng, while "--format tif" gives "fit.tif" and nothing, which is refused
    // below.
    const std::optional<Output> output = toFolder ? OutputOf(PathFromUtf8("fit" + extension)) : OutputOf(outPath);
    if (!output) return Fail(kFitName, "the output must be .pdf, .png, .bmp, .svg or .jsonl", kUsage);
    if (auto problem = CropProblem(parsed, *output)) return Fail(kFitName, *problem, kUsage);
    const bool crop = parsed.flag(kCropFlag);
    int page = 1;
    if (auto text = parsed.value("page")) {
        // These two kinds already hold every page, so a page number for them is a usage error.
        if (*output == Output::kPdf || *output == Output::kJsonLines)
            return Fail(kFitName, "--page applies to .png, .bmp and .svg; .pdf and .jsonl hold every page", kUsage);
        const std::optional<int> chosen = PageNumberOption(*text);
        if (!chosen) return Fail(kFitName, "--page takes a page number from 1", kUsage);
        page = *chosen;
    }

    Settings settings;
    std::filesystem::path settingsFolder;
    if (auto problem = LoadCommandSettings(parsed, settings, &settingsFolder)) return Fail(kFitName, *problem);
    CommandInputs inputs;
    inputs.AddSettingsAndSurveys(settingsFolder, parsed.positional, settings);

    // Held until RunFit returns, so that every drawing below runs while the application object
    // exists.
    const std::unique_ptr<QGuiApplication> app = StartGuiApplication();

    // With 2 pages of plots, "--page 3" is refused with "(1 to 2)"; the check runs after
    // collecting, since the count is known only from the rows.
    auto checkPage = [&](const std::vector<TestResultRow>& rows, const std::string& what) -> std::optional<std::string> {
        const int count = FitPageCount(rows.size());
        if (page > count)
            return "--page " + std::to_string(page) + " is not a page of the plots of " + what + " (1 to " +
                   std::to_string(count) + ")";
        return std::nullopt;
    };

    if (!toFolder) {
        // All surveys on one set of pages, in argument order.
        std::vector<TestResultRow> rows;
        // A failing survey adds no rows, but the output is still written from the rows collected
        // and the status is returned at the end.
        const int status = ForEachSurvey(kFitName, parsed.positional, [&](size_t, const std::string& surveyPath) {
            return CollectTests(surveyPath, settings, rows, inputs);
        });
        // The output is checked only now, once every survey has been read and registered as an
        // input.
        if (auto problem = checkPage(rows, "the surveys")) return Fail(kFitName, *problem, kUsage);
        if (auto refusal = inputs.Refusal(outPath)) return Fail(kFitName, *refusal);
        if (auto refusal = WriteProtectionRefusal(outPath, parsed)) return Fail(kFitName, *refusal);
        if (auto failure = WritePlots(outPath, *output, page, rows, settings, crop))
            return Fail(kFitName, Utf8FromPath(outPath) + ": " + *failure);
        // Warnings are printed only after the file was written.
        PrintRowWarnings(rows);
        return status;
    }
    if (auto problem = PrepareOutputFolder(outPath)) return Fail(kFitName, *problem);
    const std::vector<bool> colliding = CollidingNames(parsed.positional);
    // In folder mode each survey gets its own file, page check and refusals, so one survey's
    // failure does not stop the others.
    return ForEachSurvey(kFitName, parsed.positional, [&](size_t index, const std::string& surveyPath) -> std::optional<std::string> {
        const std::filesystem::path file = FileInFolder(outPath, surveyPath, extension);
        // Two surveys with the same file name would map to the same output; the later one is
        // skipped rather than overwrite the earlier.
        if (colliding[index]) return surveyPath + ": " + Utf8FromPath(file) + " is an earlier survey's output; not written";
        std::vector<TestResultRow> rows;
        if (auto failure = CollectTests(surveyPath, settings, rows, inputs)) return failure;
        if (auto problem = checkPage(rows, surveyPath)) return problem;
        if (auto refusal = inputs.Refusal(file)) return surveyPath + ": " + *refusal;
        if (auto refusal = WriteProtectionRefusal(file, parsed)) return refusal;
        if (auto failure = WritePlots(file, *output, page, rows, settings, crop)) return Utf8FromPath(file) + ": " + *failure;
        PrintRowWarnings(rows);
        return std::nullopt;
    });
}

const Registration kFitRegistration{
    kFitName, "SURVEY.GWA... -o OUT.pdf|.png|.bmp|.svg|.jsonl|DIR/ [--format pdf|png|bmp|svg|jsonl] [--page N] [--crop] [--force] [--settings-dir DIR]",
    "draw every test's fit plot (readings, fitted line, k and r²), six to an A4 page: .pdf and .jsonl every page, "
    "page N (1) to .png, .bmp or .svg (--crop: cut to the drawing and a 5 mm margin)",
    &RunFit};

}  // namespace
}  // namespace qz::cli
