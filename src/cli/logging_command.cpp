// quzerin logging: the groundwater logging file named by a survey, as the
// logging diagram would plot it.
#include "cli/command.h"
#include "cli/command_inputs.h"
#include "cli/command_setup.h"
#include "cli/options.h"
#include "cli/write_protection.h"
#include "common/number_format.h"
#include "common/text_escape.h"
#include "common/text_file.h"
#include "common/xlsx_table.h"
#include "document/file_reference.h"
#include "document/survey.h"
#include "document/survey_file.h"
#include "fielddata/logging_file.h"
#include "fielddata/logging_values.h"
#include "platform/path_text.h"
#include "settings/settings.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace qz::cli {
namespace {

// Prefix of every message this command prints on standard error.
constexpr const char* kLoggingName = "logging";



// Every format writes values through this one function, so CSV, JSON and the workbook show the
// same digits for the same single-precision value.
std::string Number(float v) { return FormatSingle(v); }

// A recovery rate divides by run 0: a ratio, whatever unit the file measures in.
std::string UnitOf(const LoggingData& data, int kind) { return kind == kLoggingRecovery ? "ratio" : data.valueUnit; }

// `bom`: a UTF-8 byte-order mark first, for Excel on a Japanese system.
void PrintLoggingCsv(const LoggingData& data, const LoggingPlot& plot, int kind, const std::vector<int>& runs, bool bom) {
    if (bom) std::cout << "\xEF\xBB\xBF";
    // Three header lines (kind, data maximum, unit), then a heading row whose run columns list
    // only the runs the file holds.
    std::cout << "kind," << kind << "\nmaximum," << Number(plot.dataMaximum) << "\nunit," << CsvTextField(UnitOf(data, kind))
              << "\npoint,depth";
    for (int r : runs) std::cout << "," << CsvTextField(data.runLabel[r]);
    std::cout << "\n";
    // One row per depth point, numbered from 0.
    for (size_t j = 0; j < data.depth.size(); ++j) {
        std::cout << j << "," << Number(data.depth[j]);
        // plotted is indexed by point, then by the run's own number, so a missing run leaves no
        // empty column.
        for (int r : runs) std::cout << "," << Number(plot.plotted[j][r]);
        std::cout << "\n";
    }
}

void PrintLoggingJson(const LoggingData& data, const LoggingPlot& plot, int kind, const std::vector<int>& runs,
               const std::string& file) {
    // One JSON object: the file, kind, maximum and unit, a list of the present runs with their
    // numbers and labels, then each point's depth and values in the order of that list.
    std::cout << "{\"file\": " << JsonString(file) << ", \"kind\": " << kind
              << ", \"maximum\": " << Number(plot.dataMaximum) << ", \"unit\": " << JsonString(UnitOf(data, kind))
              << ",\n \"runs\": [";
    for (size_t i = 0; i < runs.size(); ++i)
        std::cout << (i ? ", " : "") << "{\"run\": " << runs[i] << ", \"label\": " << JsonString(data.runLabel[runs[i]])
                  << "}";
    std::cout << "],\n \"points\": [";
    for (size_t j = 0; j < data.depth.size(); ++j) {
        // The separator comes before each point, so with no depths the output ends in "points": []
        // and stays valid JSON.
        std::cout << (j ? ",\n  " : "\n  ") << "{\"point\": " << j << ", \"depth\": " << Number(data.depth[j])
                  << ", \"values\": [";
        for (size_t i = 0; i < runs.size(); ++i) std::cout << (i ? ", " : "") << Number(plot.plotted[j][runs[i]]);
        std::cout << "]}";
    }
    std::cout << "]}\n";
}

// One row per depth: the point, the depth and the plotted value of every run,
// as numbers; the runs' headings carry the unit.
XlsxTable LoggingWorkbookTable(const LoggingData& data, const LoggingPlot& plot, int kind, const std::vector<int>& runs) {
    XlsxTable table;
    table.sheetName = "検層";
    // The point column is shown as whole numbers and the depth with two decimals.
    table.columns = {{"点", "0", 6}, {"深度(m)", "0.00", 10}};
    const std::string unit = UnitOf(data, kind);
    // A run labelled "R1" with unit "m" gets the heading "R1 (m)"; with no unit the label stands
    // alone.
    for (int r : runs) table.columns.push_back({data.runLabel[r] + (unit.empty() ? "" : " (" + unit + ")"), "", 14});
    for (size_t j = 0; j < data.depth.size(); ++j) {
        // The depth also goes through Number, like the values below, so the workbook holds the
        // digits the CSV would print.
        std::vector<XlsxCell> cells{static_cast<double>(j), std::strtod(Number(data.depth[j]).c_str(), nullptr)};
        // The single as the csv writes it, so that both read back alike.
        for (int r : runs) cells.emplace_back(std::strtod(Number(plot.plotted[j][r]).c_str(), nullptr));
        table.rows.push_back(std::move(cells));
    }
    return table;
}

int RunLogging(const std::vector<std::string>& args) {
    ParsedArgs parsed = ParseArgs(args, {"kind", "format", "settings-dir", "o", "output"}, {"bom", kForceFlag});
    if (!parsed.error.empty()) return Fail(kLoggingName, parsed.error, kUsage);
    if (parsed.positional.size() != 1) return Fail(kLoggingName, "give one survey file (SURVEY.GWA)", kUsage);
    const std::string format = parsed.value("format").value_or("csv");
    if (format != "csv" && format != "json" && format != "xlsx") return Fail(kLoggingName, "--format is csv, json or xlsx", kUsage);
    const std::optional<std::string> out = parsed.output();
    // A workbook is binary, so it always goes to a named file; the text formats go only to
    // standard output.
    if (format == "xlsx" && (!out || out->empty() || *out == "-"))
        return Fail(kLoggingName, "--format xlsx writes a file: name it with -o OUT.xlsx", kUsage);
    if (format != "xlsx" && out) return Fail(kLoggingName, "-o is for --format xlsx; other formats go to standard output", kUsage);
    if (parsed.flag("bom") && format != "csv") return Fail(kLoggingName, "--bom is for --format csv", kUsage);
    std::optional<int> kind;
    if (auto k = parsed.value("kind")) {
        // Only the exact texts "0", "1" and "2" pass, so "01" or " 1" is refused and std::stoi
        // below cannot throw.
        if (*k != "0" && *k != "1" && *k != "2")
            return Fail(kLoggingName, "--kind is 0 (change), 1 (measured value) or 2 (recovery rate)", kUsage);
        kind = std::stoi(*k);
    }

    const std::string& surveyPath = parsed.positional[0];
    Settings settings;
    std::filesystem::path settingsFolder;
    if (auto problem = LoadCommandSettings(parsed, settings, &settingsFolder)) return Fail(kLoggingName, *problem);
    Survey survey;
    if (auto error = LoadCommandSurvey(surveyPath, settings, survey))
        return Fail(kLoggingName, error->file + ": " + error->reason);
    // Without a logging file there is nothing to plot, so this is a failure rather than an empty
    // table.
    if (survey.loggingFile.empty()) return Fail(kLoggingName, surveyPath + ": the survey names no logging file");

    // The reference is resolved against the survey's path, so a relative name is looked for beside
    // the survey.
    const std::filesystem::path loggingPath = ResolveReference(survey.loggingFile, surveyPath);
    auto read = ReadLoggingFile(loggingPath, survey);
    if (auto* error = std::get_if<ReadError>(&read)) return Fail(kLoggingName, error->file + ": " + error->reason);
    const LoggingData& data = std::get<LoggingData>(read);
    // The file's warnings come before the output, on standard error, so they never mix into CSV or
    // JSON on standard output.
    PrintFileWarnings(kLoggingName, data.warnings);

    // A plot kind the dialog cannot set is plotted as measured values.
    int plotKind = kind.value_or(survey.logging.plotKind);
    // Also guards a stored plot kind out of range when no --kind is given.
    if (plotKind < kLoggingChange || plotKind > kLoggingRecovery) plotKind = kLoggingMeasured;
    const LoggingPlot plot = DerivePlottedValues(data, static_cast<int16_t>(plotKind));
    std::vector<int> runs;
    // Only runs the file holds become columns or list entries; the loop checks each of the
    // kLoggingRuns slots.
    for (int r = 0; r < kLoggingRuns; ++r)
        if (data.hasRun(r)) runs.push_back(r);

    if (format == "xlsx") {
        // The settings folder, the survey and the logging file are all inputs, so -o may not name
        // any of them.
        CommandInputs inputs;
        inputs.AddSettingsFolder(settingsFolder);
        inputs.AddSurvey(survey, surveyPath);
        inputs.Add(loggingPath);
        if (auto refusal = inputs.Refusal(NativePath(*out))) return Fail(kLoggingName, *refusal);
        if (auto refusal = WriteProtectionRefusal(NativePath(*out), parsed)) return Fail(kLoggingName, *refusal);
        if (auto problem = WriteXlsxTable(NativePath(*out), LoggingWorkbookTable(data, plot, plotKind, runs)))
            return Fail(kLoggingName, *out + ": " + *problem);
    } else if (format == "json") {
        PrintLoggingJson(data, plot, plotKind, runs, Utf8FromPath(loggingPath));
    } else {
        // Like the JSON case, errors writing to standard output surface only when main flushes it
        // after the command returns.
        PrintLoggingCsv(data, plot, plotKind, runs, parsed.flag("bom"));
    }
    return kOk;
}

const Registration kLoggingRegistration{kLoggingName,
                                "SURVEY.GWA [--kind 0|1|2] [--format csv|json|xlsx] [-o OUT.xlsx] [--bom] [--force] [--settings-dir DIR]",
                                "the survey's logging file: run labels, depths, plotted values, data maximum",
                                &RunLogging};

}  // namespace
}  // namespace qz::cli
