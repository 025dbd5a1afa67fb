// quzerin print: prints the analysis chart of a survey as the preview's print
// button does, so that charts can be printed in batches.
#include "chart/chart_run.h"
#include "cli/command.h"
#include "cli/command_setup.h"
#include "cli/options.h"
#include "cli/page_options.h"
#include "common/text_file.h"
#include "document/survey.h"
#include "document/survey_file.h"
#include "platform/path_text.h"
#include "render/chart_printing.h"
#include "render/current_printer.h"
#include "render/chart_measure.h"
#include "render/painter_surface.h"
#include "render/printer_page.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/settings_folder.h"

#include <QGuiApplication>

#include <filesystem>
#include <iostream>

namespace qz::cli {
namespace {

constexpr const char* kPrintName = "print";

// The whole text must be a positive number.
std::optional<double> ZoomOption(const std::string& text) {
    try {
        size_t used = 0;
        double value = std::stod(text, &used);
        if (used != text.size() || !(value > 0)) return std::nullopt;
        return value;
    } catch (...) {
        return std::nullopt;
    }
}

int RunPrint(const std::vector<std::string>& args) {
    ParsedArgs parsed = ParseArgs(args, {"printer", "zoom", "settings-dir"});
    if (!parsed.error.empty()) return Fail(kPrintName, parsed.error, kUsage);
    if (parsed.positional.size() != 1) return Fail(kPrintName, "name one survey file (.GWA)", kUsage);
    std::optional<std::string> zoom = parsed.value("zoom");
    if (zoom && !ZoomOption(*zoom)) return Fail(kPrintName, "--zoom takes a percentage above 0", kUsage);

    int argc = 1;
    char programName[] = "quzerin";
    char* argv[] = {programName, nullptr};
    QGuiApplication application(argc, argv);

    // The start of the program: the current printer is remembered, then the
    // settings file's printer settings are applied to it.
    Settings settings = StartDefaults();
    CurrentPrinter printer;
    RememberCurrentPrinter(printer, settings.printer);
    std::filesystem::path settingsFolder;
    if (auto dir = parsed.value("settings-dir")) {
        settingsFolder = NativePath(*dir);
        if (!std::filesystem::is_directory(settingsFolder))
            return Fail(kPrintName, "settings folder not found: " + Utf8FromPath(settingsFolder));
    } else {
        settingsFolder = SettingsFolder(ProgramFolder());
    }
    if (ReadSettingsFile(settingsFolder, settings)) ApplyPrinterSettings(settings.printer, printer);

    // A survey that cannot be read is named before anything is said of printers.
    Survey survey;
    survey.Reset(settings);
    SurveyReadInfo info;
    if (auto error = ReadSurveyFile(NativePath(parsed.positional[0]), survey, settings, &info))
        return Fail(kPrintName, error->file + ": " + error->reason);
    WarnCutTexts(kPrintName, info, parsed.positional[0]);

    if (auto name = parsed.value("printer")) {
        if (!InstalledPrinterNames().contains(QString::fromStdString(*name)))
            return Fail(kPrintName, "the printer " + *name + " does not exist");
        // The named printer with the remembered paper, tray and orientation.
        settings.printer.ApliPrinter = *name;
        ApplyPrinterSettings(settings.printer, printer);
    }
    if (!printer.isInstalled()) return Fail(kPrintName, "no printer is installed");


    // The chart as the preview would show it on opening, at the zoom asked for.
    PainterSurface::InstallFontSubstitutions();
    ChartMeasure measure(survey, settings);
    const QSizeF pageMm = WindowPageMm(printer, settings, measure.PageMeasureAtHome());
    ChartPreview preview = PreviewOfPage(pageMm, survey);
    if (zoom) preview.ApplyZoom(*zoom);
    ChartCarryOver carryOver;
    std::vector<PageWarning> warnings = PrintedChartWarnings(measure, settings, preview, pageMm);
    AddWarningsOnce(carryOver.warnings, measure.fileWarnings());
    for (PageWarning& warning : warnings) warning.output = printer.name().toStdString();
    PrintPageWarnings(kPrintName, warnings);
    if (auto failure = PrintChart(survey, settings, printer, preview, carryOver))
        return Fail(kPrintName, printer.name().toStdString() + ": " + failure->toStdString());
    PrintFileWarnings(kPrintName, carryOver.warnings);
    return kOk;
}

const Registration kPrintRegistration{
    kPrintName, "SURVEY.GWA [--printer NAME] [--zoom PCT] [--settings-dir DIR]",
    "print the analysis chart as the preview's print button does (remembered printer settings, or NAME)",
    &RunPrint};

}  // namespace
}  // namespace qz::cli
