// quzerin results SURVEY.GWA: the tests of a survey and their coefficients,
// for pasting into a report. Every test set adds its rows through a collector.
#include "cli/command.h"
#include "common/text_escape.h"
#include "cli/command_setup.h"
#include "cli/options.h"
#include "cli/survey_batch.h"
#include "common/number_format.h"
#include "common/text_file.h"
#include "document/survey.h"
#include "document/survey_file.h"
#include "settings/settings.h"
#include "fielddata/test_results.h"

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

// One column of the listing: its json key, its heading in the text table and
// its value as text (nothing for null).
struct Column {
    const char* key;
    std::string heading;
    bool number;   // unquoted in json
    std::function<std::optional<std::string>(const TestResultRow&)> value;
    // How the text table shows it, when not as `value`.
    std::function<std::optional<std::string>(const TestResultRow&)> text = nullptr;
    bool inTextTable = true;
};

// The text table speaks Japanese; csv and json keep their tokens.
std::string SetWord(const std::string& set) {
    if (set == "pumping") return "揚水";
    if (set == "steady") return "定常";
    if (set == "jft") return "JFT";
    return set;
}
std::string StatusWord(const std::string& status) {
    if (status == kStatusOk) return "正常";
    if (status == kStatusSkipped) return "対象外";
    if (status == kStatusUnreadable) return "読込不可";
    return status;
}
std::optional<std::string> Fixed(const std::optional<float>& v, const char* picture) {
    if (!v) return std::nullopt;
    return FormatSingle(*v, picture);
}
// The coefficient as the chart shows it: its mantissa and exponent, "2.29E-3".
std::optional<std::string> ShownK(const TestResultRow& r) {
    if (r.kMantissa.empty() || r.kExponent.empty()) return std::nullopt;
    return r.kMantissa + "E" + r.kExponent;
}

std::optional<std::string> Single(const std::optional<float>& v) {
    if (!v) return std::nullopt;
    return FormatSingle(*v);
}
std::optional<std::string> Integer(const std::optional<int>& v) {
    if (!v) return std::nullopt;
    return std::to_string(*v);
}

std::optional<std::string> FitNumber(const TestResultRow& r, double LineFit::*member) {
    if (!r.fit) return std::nullopt;
    return FormatDouble((*r.fit).*member);
}
std::optional<std::string> FitRow(const TestResultRow& r, int LineFit::*member) {
    if (!r.fit) return std::nullopt;
    return std::to_string((*r.fit).*member);
}
// The JFT line falls by thousandths of a decade per second: small values in
// the text table keep their digits with an exponent.
std::optional<std::string> FitText(const TestResultRow& r, double LineFit::*member, const char* picture) {
    if (!r.fit) return std::nullopt;
    const double value = (*r.fit).*member;
    if (value != 0 && std::fabs(value) < 0.01) return FormatNumber(value, "0.000E-0");
    return FormatNumber(value, picture);
}

// `severalSurveys` puts the survey column into the text table, `fit` the fit
// diagnostics; csv and json always carry both so that their columns never change.
std::vector<Column> Columns(const Settings& settings, bool severalSurveys, bool fit) {
    const std::string kHeading = settings.kUnit == 1 ? "k(ｍ/sec)" : "k(cm/sec)";
    return {
        {"survey", "調査", false, [](const TestResultRow& r) { return r.survey; }, nullptr, severalSurveys},
        {"set", "試験", false, [](const TestResultRow& r) { return r.set; },
         [](const TestResultRow& r) { return SetWord(r.set); }},
        {"number", "番号", true, [](const TestResultRow& r) { return std::to_string(r.number); }},
        {"path", "ファイル", false, [](const TestResultRow& r) { return r.path; }},
        {"status", "状態", false, [](const TestResultRow& r) { return r.status; },
         [](const TestResultRow& r) { return StatusWord(r.status); }},
        {"reason", "理由", false, [](const TestResultRow& r) { return r.reason; }},
        {"top", "上端(m)", true, [](const TestResultRow& r) { return Single(r.top); },
         [](const TestResultRow& r) { return Fixed(r.top, "0.00"); }},
        {"bottom", "下端(m)", true, [](const TestResultRow& r) { return Single(r.bottom); },
         [](const TestResultRow& r) { return Fixed(r.bottom, "0.00"); }},
        {"kind", "揚注", true, [](const TestResultRow& r) { return Integer(r.kind); }},
        {"method", "計算法", true, [](const TestResultRow& r) { return Integer(r.method); }},
        {"window", "区間点数", true, [](const TestResultRow& r) { return Single(r.window); },
         [](const TestResultRow& r) { return Fixed(r.window, "0"); }},
        {"q_text", "揚[注]水量", false, [](const TestResultRow& r) { return r.qText; }},
        // The text table shows them together in the k column.
        {"k_mantissa", "k仮数", false, [](const TestResultRow& r) { return r.kMantissa; }, nullptr, false},
        {"k_exponent", "k指数", false, [](const TestResultRow& r) { return r.kExponent; }, nullptr, false},
        {"k", kHeading, true, [](const TestResultRow& r) { return Single(r.k); }, &ShownK},
        // The fitted line: pumping tests plot the residual drawdown (cm) against
        // log10 of the time abscissa, JFT log10 of the head difference against time.
        {"fit_first_row", "始行", true, [](const TestResultRow& r) { return FitRow(r, &LineFit::firstRow); }, nullptr, fit},
        {"fit_last_row", "終行", true, [](const TestResultRow& r) { return FitRow(r, &LineFit::lastRow); }, nullptr, fit},
        {"fit_slope", "傾き", true, [](const TestResultRow& r) { return FitNumber(r, &LineFit::slope); },
         [](const TestResultRow& r) { return FitText(r, &LineFit::slope, "0.000"); }, fit},
        {"fit_intercept", "切片", true, [](const TestResultRow& r) { return FitNumber(r, &LineFit::intercept); },
         [](const TestResultRow& r) { return FitText(r, &LineFit::intercept, "0.000"); }, fit},
        {"fit_r2", "r²", true, [](const TestResultRow& r) { return FitNumber(r, &LineFit::r2); },
         [](const TestResultRow& r) -> std::optional<std::string> {
             if (!r.fit) return std::nullopt;
             return FormatNumber(r.fit->r2, "0.0000");
         }, fit},
    };
}



// Terminal columns a UTF-8 text takes: East Asian wide and full-width
// characters take two.
size_t DisplayWidth(const std::string& s) {
    size_t width = 0;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int length;
        if (c < 0x80) cp = c, length = 1;
        else if ((c >> 5) == 6) cp = c & 0x1f, length = 2;
        else if ((c >> 4) == 14) cp = c & 0x0f, length = 3;
        else cp = c & 0x07, length = 4;
        for (int k = 1; k < length && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3f);
        i += length;
        const bool halfWidth = (cp >= 0xFF61 && cp <= 0xFFDC) || (cp >= 0xFFE8 && cp <= 0xFFEE);
        const bool wide = cp >= 0x1100 && !halfWidth &&
                          (cp <= 0x115F || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
                           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
                           (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6) || cp >= 0x20000);
        width += wide ? 2 : 1;
    }
    return width;
}

void PrintJson(const std::vector<TestResultRow>& rows, const std::vector<Column>& columns) {
    std::cout << "{\"tests\": [";
    for (size_t i = 0; i < rows.size(); ++i) {
        std::cout << (i ? ",\n  {" : "\n  {");
        for (size_t c = 0; c < columns.size(); ++c) {
            auto value = columns[c].value(rows[i]);
            std::cout << (c ? ", " : "") << JsonString(columns[c].key) << ": ";
            if (!value) std::cout << "null";
            else if (columns[c].number) std::cout << *value;
            else std::cout << JsonString(*value);
        }
        std::cout << "}";
    }
    std::cout << (rows.empty() ? "]}\n" : "\n]}\n");
}

void PrintCsv(const std::vector<TestResultRow>& rows, const std::vector<Column>& columns) {
    for (size_t c = 0; c < columns.size(); ++c) std::cout << (c ? "," : "") << columns[c].key;
    std::cout << "\n";
    for (const TestResultRow& row : rows) {
        for (size_t c = 0; c < columns.size(); ++c)
            std::cout << (c ? "," : "") << CsvField(columns[c].value(row).value_or(""));
        std::cout << "\n";
    }
}

void PrintText(const std::vector<TestResultRow>& rows, const std::vector<Column>& columns) {
    // The long path and reason columns go last.
    std::vector<const Column*> order;
    for (const Column& c : columns)
        if (std::string(c.key) != "path" && std::string(c.key) != "reason" && c.inTextTable) order.push_back(&c);
    for (const Column& c : columns)
        if (std::string(c.key) == "path" || std::string(c.key) == "reason") order.push_back(&c);

    std::vector<std::vector<std::string>> cells(rows.size() + 1);
    for (const Column* c : order) cells[0].push_back(c->heading);
    for (size_t r = 0; r < rows.size(); ++r)
        for (const Column* c : order) cells[r + 1].push_back((c->text ? c->text : c->value)(rows[r]).value_or(""));
    std::vector<size_t> widths(order.size(), 0);
    for (const auto& line : cells)
        for (size_t c = 0; c < line.size(); ++c) widths[c] = std::max(widths[c], DisplayWidth(line[c]));
    for (const auto& line : cells) {
        std::string out;
        for (size_t c = 0; c < line.size(); ++c) {
            out += line[c];
            if (c + 1 < line.size()) out += std::string(widths[c] - DisplayWidth(line[c]) + 2, ' ');
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        std::cout << out << "\n";
    }
}

int RunResults(const std::vector<std::string>& args) {
    const ParsedArgs parsed = ParseArgs(args, {"format", "settings-dir"}, {"fit"});
    if (!parsed.error.empty()) return Fail("results", parsed.error, kUsage);
    if (parsed.positional.empty()) return Fail("results", "give at least one survey file", kUsage);
    const std::string format = parsed.value("format").value_or("text");
    if (format != "text" && format != "csv" && format != "json")
        return Fail("results", "unknown format " + format + " (text, csv or json)", kUsage);

    Settings settings;
    if (auto problem = LoadCommandSettings(parsed, settings)) return Fail("results", *problem);

    // The listing is printed whole at the end, with the tests of every survey
    // that could be read; a survey that could not is named on standard error.
    std::vector<TestResultRow> rows;
    size_t surveysRead = 0;
    const int status = ForEachSurvey("results", parsed.positional, [&](size_t, const std::string& surveyPath) -> std::optional<std::string> {
        Survey survey;
        if (auto error = LoadCommandSurvey(surveyPath, settings, survey)) return error->file + ": " + error->reason;
        WarnMissingReferences("results", survey, surveyPath);
        for (Collector collect : kCollectors) {
            for (TestResultRow& row : collect(survey, settings)) {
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
    const std::vector<Column> columns = Columns(settings, parsed.positional.size() > 1, parsed.flag("fit"));
    if (format == "json") PrintJson(rows, columns);
    else if (format == "csv") PrintCsv(rows, columns);
    else PrintText(rows, columns);
    return status;
}

const Registration kRegistration{"results", "SURVEY.GWA... [--format text|csv|json] [--fit] [--settings-dir DIR]",
                                 "list the surveys' tests with their discharges and permeability coefficients (--fit: the fitted lines)",
                                 &RunResults};

}  // namespace
}  // namespace qz::cli
