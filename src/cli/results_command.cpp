// quzerin results SURVEY.GWA: the tests of a survey and their coefficients,
// for pasting into a report. Every test set adds its rows through a collector.
#include "cli/command.h"
#include "cli/command_inputs.h"
#include "cli/write_protection.h"
#include "common/text_escape.h"
#include "cli/command_setup.h"
#include "cli/options.h"
#include "cli/survey_batch.h"
#include "common/number_format.h"
#include "common/output_text.h"
#include "common/text_file.h"
#include "document/survey.h"
#include "document/survey_file.h"
#include "settings/settings.h"
#include "fielddata/result_columns.h"
#include "common/xlsx_table.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace qz::cli {
namespace {

using Collector = std::vector<TestResultRow> (*)(const Survey&, const Settings&);

// The sets in the order they are listed.
const Collector kCollectors[] = {&PumpingSetResults, &JftSetResults};

// Terminal columns a UTF-8 text takes: East Asian wide and full-width
// characters take two.
size_t DisplayWidth(const std::string& s) {
    size_t width = 0;
    for (size_t i = 0; i < s.size();) {
        // Reads the lead byte: under 0x80 one byte, 110xxxxx two, 1110xxxx three, anything else
        // four; e.g. E3 81 82 yields 0x3042 from three bytes.
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int length;
        if (c < 0x80) cp = c, length = 1;
        else if ((c >> 5) == 6) cp = c & 0x1f, length = 2;
        else if ((c >> 4) == 14) cp = c & 0x0f, length = 3;
        else cp = c & 0x07, length = 4;
        // A sequence cut off by the end of the text stops at the end; `i` then passes the size,
        // which ends the outer loop.
        for (int k = 1; k < length && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3f);
        i += length;
        // Half-width forms count one column.
        const bool halfWidth = (cp >= 0xFF61 && cp <= 0xFFDC) || (cp >= 0xFFE8 && cp <= 0xFFEE);
        const bool wide = cp >= 0x1100 && !halfWidth &&
                          (cp <= 0x115F || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
                           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
                           (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6) || cp >= 0x20000);
        // Every other code point counts one, combining marks and controls included; e.g. "Qあ"
        // takes 3 columns.
        width += wide ? 2 : 1;
    }
    return width;
}

// Writes one object with a "tests" array, one object per row in column order: a column with
// `items` gives an array of strings, a missing value null, a number column its text unquoted, any
// other a quoted string.
void PrintResultsJson(const std::vector<TestResultRow>& rows, const std::vector<ResultColumn>& columns) {
    std::cout << "{\"tests\": [";
    for (size_t i = 0; i < rows.size(); ++i) {
        // Each object after the first is preceded by a comma and newline, so no comma trails the
        // last.
        std::cout << (i ? ",\n  {" : "\n  {");
        for (size_t c = 0; c < columns.size(); ++c) {
            auto value = columns[c].value(rows[i]);
            std::cout << (c ? ", " : "") << JsonString(columns[c].key) << ": ";
            if (columns[c].items) {
                const std::vector<std::string> items = columns[c].items(rows[i]);
                std::cout << "[";
                for (size_t k = 0; k < items.size(); ++k) std::cout << (k ? ", " : "") << JsonString(items[k]);
                std::cout << "]";
            } else if (!value) std::cout << "null";
            else if (columns[c].number) std::cout << *value;
            else std::cout << JsonString(*value);
        }
        std::cout << "}";
    }
    // No rows closes as {"tests": []} on one line; otherwise the bracket goes on its own line.
    std::cout << (rows.empty() ? "]}\n" : "\n]}\n");
}

// `bom`: a UTF-8 byte-order mark first, without which Excel on a Japanese
// system reads the file as Shift-JIS.
void PrintResultsCsv(const std::vector<TestResultRow>& rows, const std::vector<ResultColumn>& columns, bool bom) {
    if (bom) std::cout << "\xEF\xBB\xBF";
    // The header row writes the column keys as they are; each data cell goes through CsvField for
    // number columns or CsvTextField otherwise, and a missing value becomes an empty field.
    for (size_t c = 0; c < columns.size(); ++c) std::cout << (c ? "," : "") << columns[c].key;
    std::cout << "\n";
    for (const TestResultRow& row : rows) {
        for (size_t c = 0; c < columns.size(); ++c)
            std::cout << (c ? "," : "")
                      << (columns[c].number ? CsvField(columns[c].value(row).value_or(""))
                                            : CsvTextField(columns[c].value(row).value_or("")));
        std::cout << "\n";
    }
}

// `severalSurveys` puts the survey column into the table, `fit` the fit diagnostics.
void PrintText(const std::vector<TestResultRow>& rows, const std::vector<ResultColumn>& columns, bool severalSurveys,
               bool fit) {
    // A column is shown only when marked for the text table, a survey column only with several
    // surveys, and a fit column only with --fit.
    auto shown = [&](const ResultColumn& c) {
        return c.textTable && (!c.survey || severalSurveys) && (!c.fitColumn || fit);
    };
    // The long path and reason columns go last.
    std::vector<const ResultColumn*> order;
    // The first pass keeps the shown columns other than path and reason. The second appends path
    // and reason without the shown test, so whenever they are in `columns` they come last.
    for (const ResultColumn& c : columns)
        if (std::string(c.key) != "path" && std::string(c.key) != "reason" && shown(c)) order.push_back(&c);
    for (const ResultColumn& c : columns)
        if (std::string(c.key) == "path" || std::string(c.key) == "reason") order.push_back(&c);

    std::vector<std::vector<std::string>> cells(rows.size() + 1);
    for (const ResultColumn* c : order) cells[0].push_back(c->heading);
    for (size_t r = 0; r < rows.size(); ++r)
        for (const ResultColumn* c : order) cells[r + 1].push_back(CellText(c->Shown(rows[r])));
    // Widths are counted in display columns rather than bytes, so wide text lines up: a 4-column
    // heading over a 6-column cell makes the column 6 wide.
    std::vector<size_t> widths(order.size(), 0);
    for (const auto& line : cells)
        for (size_t c = 0; c < line.size(); ++c) widths[c] = std::max(widths[c], DisplayWidth(line[c]));
    for (const auto& line : cells) {
        std::string out;
        for (size_t c = 0; c < line.size(); ++c) {
            out += line[c];
            // Every cell but the last is padded to its column width plus two spaces; e.g. width 6
            // and cell "ab" add 6 spaces. The trailing spaces are trimmed next.
            if (c + 1 < line.size()) out += std::string(widths[c] - DisplayWidth(line[c]) + 2, ' ');
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        std::cout << out << "\n";
    }
}

// Checks the options, loads the settings, reads every named survey and gathers each collector's
// rows, then writes them in one format. It returns ForEachSurvey's status unless the xlsx write
// fails.
int RunResults(const std::vector<std::string>& args) {
    const ParsedArgs parsed = ParseArgs(args, {"format", "settings-dir", "o", "output"}, {"fit", "bom", kForceFlag});
    if (!parsed.error.empty()) return Fail("results", parsed.error, kUsage);
    if (parsed.positional.empty()) return Fail("results", "give at least one survey file", kUsage);
    // Text is the default. Only xlsx writes a file, so it needs -o, which the other formats
    // refuse; "-" is refused as an xlsx name.
    const std::string format = parsed.value("format").value_or("text");
    if (format != "text" && format != "csv" && format != "json" && format != "xlsx")
        return Fail("results", "unknown format " + format + " (text, csv, json or xlsx)", kUsage);
    const std::optional<std::string> out = parsed.output();
    if (format == "xlsx" && (!out || out->empty() || *out == "-"))
        return Fail("results", "--format xlsx writes a file: name it with -o OUT.xlsx", kUsage);
    if (format != "xlsx" && out) return Fail("results", "-o is for --format xlsx; other formats go to standard output", kUsage);
    if (parsed.flag("bom") && format != "csv") return Fail("results", "--bom is for --format csv", kUsage);

    Settings settings;
    std::filesystem::path settingsFolder;
    if (auto problem = LoadCommandSettings(parsed, settings, &settingsFolder)) return Fail("results", *problem);
    CommandInputs inputs;
    // The settings folder and the named surveys are inputs from the start, so the xlsx file may
    // replace none of them; each survey read below is also passed to AddSurvey.
    inputs.AddSettingsAndSurveys(settingsFolder, parsed.positional, settings);

    // The listing is printed whole at the end, with the tests of every survey
    // that could be read; a survey that could not is named on standard error.
    std::vector<TestResultRow> rows;
    size_t surveysRead = 0;
    // A survey that fails to load returns its reason and adds no rows; counting `surveysRead`
    // tells whether any listing follows.
    const int status = ForEachSurvey("results", parsed.positional, [&](size_t, const std::string& surveyPath) -> std::optional<std::string> {
        Survey survey;
        if (auto error = LoadCommandSurvey(surveyPath, settings, survey)) return error->file + ": " + error->reason;
        WarnMissingReferences("results", survey, surveyPath);
        inputs.AddSurvey(survey, surveyPath);
        // Within one survey, rows follow kCollectors order: pumping sets, then JFT sets.
        for (Collector collect : kCollectors) {
            for (TestResultRow& row : collect(survey, settings)) {
                // Each row carries its survey path, which is what the survey column shows when
                // several surveys are listed.
                row.survey = surveyPath;
                rows.push_back(std::move(row));
            }
        }
        ++surveysRead;
        return std::nullopt;
    });
    // With no survey read there is nothing to list: not even a heading, so
    // that a pipe or a redirected file is not taken for an empty result.
    if (surveysRead == 0) return status;
    std::vector<FileWarning> cutTexts;
    // Cut-text warnings from all rows are merged so that each is printed once, before the listing.
    for (const TestResultRow& row : rows) AddWarningsOnce(cutTexts, row.warnings);
    PrintFileWarnings("results", cutTexts);
    const std::vector<ResultColumn> columns = ResultColumns(settings);
    if (format == "xlsx") {
        // The output is checked against the inputs, then against write protection, only for xlsx,
        // since the other formats go to standard output.
        if (auto refusal = inputs.Refusal(NativePath(*out))) return Fail("results", *refusal);
        if (auto refusal = WriteProtectionRefusal(NativePath(*out), parsed)) return Fail("results", *refusal);
        if (auto problem = WriteXlsxTable(NativePath(*out), ResultsWorkbookTable(rows, columns)))
            return Fail("results", *out + ": " + *problem);
    } else if (format == "json") {
        PrintResultsJson(rows, columns);
    } else if (format == "csv") {
        PrintResultsCsv(rows, columns, parsed.flag("bom"));
    } else {
        // "Several surveys" counts the command-line arguments, not the surveys that were read, so
        // the survey column shows even when only one of two could be read.
        PrintText(rows, columns, parsed.positional.size() > 1, parsed.flag("fit"));
    }
    return status;
}

const Registration kResultsRegistration{"results",
                                 "SURVEY.GWA... [--format text|csv|json|xlsx] [-o OUT.xlsx] [--fit] [--bom] [--force] [--settings-dir DIR]",
                                 "list the surveys' tests with their discharges and permeability coefficients (--fit: the fitted lines)",
                                 &RunResults};

}  // namespace
}  // namespace qz::cli
