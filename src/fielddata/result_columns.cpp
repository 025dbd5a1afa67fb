/*
 * Defines the columns of the test-results table and turns result rows into an Excel sheet. Each
 * ResultColumn pairs a key and a Japanese heading with a value function that returns the raw text,
 * or nullopt for an empty cell. A column may also carry a shown function for the text table, and
 * number columns carry an Excel format. ResultColumns builds the list in table order, with the k
 * heading and the discharge unit taken from the settings. ResultsWorkbookTable then walks the rows
 * and columns, and KInChartNotation writes k with a raised exponent for the chart.
 */
#include "fielddata/result_columns.h"

#include "common/number_format.h"
#include "fielddata/k_result.h"
#include "fielddata/result_reasons.h"
#include "settings/settings.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace qz {

namespace {

std::optional<std::string> Fixed(const std::optional<float>& v, const char* picture) {
    // Every helper below maps an absent value to nullopt, which both tables leave as an empty
    // cell.
    if (!v) return std::nullopt;
    return FormatSingle(*v, picture);
}
std::optional<std::string> Single(const std::optional<float>& v) {
    if (!v) return std::nullopt;
    return FormatSingle(*v);
}
std::optional<std::string> Integer(const std::optional<int>& v) {
    if (!v) return std::nullopt;
    return std::to_string(*v);
}
// The coefficient as the chart shows it, in one notation down the column: "2.29E-3".
std::optional<std::string> ShownK(const TestResultRow& r) {
    // The chart's texts are used as stored, so both parts are needed; either one empty means no
    // coefficient.
    if (r.kMantissa.empty() || r.kExponent.empty()) return std::nullopt;
    return r.kMantissa + "E" + r.kExponent;
}
std::optional<std::string> SingleOf(const std::optional<double>& v) {
    if (!v) return std::nullopt;
    return FormatSingle(static_cast<float>(*v));
}
// A coefficient other than k in the notation of the k column: "1.90E-3".
std::optional<std::string> ShownCoefficient(const std::optional<double>& v) {
    if (!v) return std::nullopt;
    // Zero is written as plain "0" before KResultOf is asked to split it.
    if (*v == 0) return "0";
    const KResult texts = KResultOf(*v);
    // A value that KResultOf cannot split falls back to plain single-precision text.
    if (!texts.defined()) return FormatSingle(static_cast<float>(*v));
    return texts.mantissa + "E" + texts.exponent;
}
std::optional<double> LowBound(const TestResultRow& r) {
    if (!r.kInterval) return std::nullopt;
    return r.kInterval->low;
}
std::optional<double> HighBound(const TestResultRow& r) {
    if (!r.kInterval) return std::nullopt;
    return r.kInterval->high;
}
// The member pointer lets one helper read either k of the spread; WindowRow does the same for its
// row numbers.
std::optional<double> WindowK(const TestResultRow& r, double WindowSpread::*member) {
    if (!r.windowSpread) return std::nullopt;
    return (*r.windowSpread).*member;
}
std::optional<std::string> WindowRow(const TestResultRow& r, int WindowSpread::*member) {
    if (!r.windowSpread) return std::nullopt;
    return std::to_string((*r.windowSpread).*member);
}
std::vector<std::string> CheckTexts(const TestResultRow& r) {
    std::vector<std::string> texts;
    for (const FitCheck& check : r.checks) texts.push_back(FitCheckText(check));
    return texts;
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
    // A value such as 0.0042 takes the exponent picture, while 0.5 or exactly 0 uses the column's
    // own picture.
    if (value != 0 && std::fabs(value) < 0.01) return FormatNumber(value, "0.000E-0");
    return FormatNumber(value, picture);
}

// A column built here is plain text, and a null `shown` leaves the tables to show its value.
ResultColumn Text(const char* key, std::string heading, ResultText value, ResultText shown = nullptr) {
    ResultColumn column;
    column.key = key;
    column.heading = std::move(heading);
    column.value = std::move(value);
    column.shown = std::move(shown);
    return column;
}

ResultColumn NumberColumn(const char* key, std::string heading, std::string cellFormat, ResultText value,
                    ResultText shown = nullptr) {
    // Marked as a number, the column's value text is parsed into a numeric workbook cell with
    // cellFormat as its format.
    ResultColumn column = Text(key, std::move(heading), std::move(value), std::move(shown));
    column.number = true;
    column.cellFormat = std::move(cellFormat);
    return column;
}

// A reason with no Japanese form is kept in the language it was given in.
std::string JapaneseOrAsGiven(const std::string& reason) {
    std::string japanese = JapaneseResultReason(reason);
    return japanese.empty() ? reason : japanese;
}

ResultColumn Fit(ResultColumn column) {
    // This flag marks the columns that describe the fitted line and its checks.
    column.fitColumn = true;
    return column;
}

// Excel column widths in characters, by key; 10 for the others.
double WidthOf(const std::string& key) {
    // These keys hold long texts, so their columns are wider; every other key gets the width of
    // 10.
    if (key == "survey" || key == "path") return 28;
    if (key == "reason" || key == "checks") return 40;
    if (key == "q_text") return 12;
    return 10;
}

}  // namespace

std::string SetWord(const std::string& set) {
    // A set or status token with no word here passes through unchanged.
    if (set == "pumping") return "揚水";
    if (set == "steady") return "定常";
    if (set == "jft") return "JFT";
    return set;
}

std::string StatusWord(const std::string& status) {
    if (status == kStatusOk) return "正常";
    if (status == kStatusNotAnalysed) return "解析なし";
    if (status == kStatusFitFailed) return "近似失敗";
    if (status == kStatusNoCoefficient) return "係数なし";
    if (status == kStatusSkipped) return "対象外";
    if (status == kStatusUnreadable) return "読込不可";
    return status;
}

std::vector<ResultColumn> ResultColumns(const Settings& settings) {
    // kUnit 1 gives the heading in m/sec; any other value gives cm/sec.
    const std::string kHeading = settings.kUnit == 1 ? "k(ｍ/sec)" : "k(cm/sec)";
    ResultColumn survey = Text("survey", "調査", [](const TestResultRow& r) { return r.survey; });
    survey.survey = true;
    ResultColumn mantissa = Text("k_mantissa", "k仮数", [](const TestResultRow& r) { return r.kMantissa; });
    // Mantissa and exponent stay out of the text table, where the k column shows them joined
    // through ShownK.
    mantissa.textTable = false;
    ResultColumn exponent = Text("k_exponent", "k指数", [](const TestResultRow& r) { return r.kExponent; });
    exponent.textTable = false;
    // The discharge as a number, in the unit of the discharge text; the tables
    // show the text.
    ResultColumn discharge = NumberColumn(
        "q", settings.QUnit == 1 ? "Q(l/min/m)" : "Q(l/min)", "0.00",
        [](const TestResultRow& r) { return Single(r.discharge); });
    // The text table leaves this number out and shows q_text, the same discharge as the chart
    // writes it.
    discharge.textTable = false;
    ResultColumn checks = Fit(Text("checks", "点検", [](const TestResultRow& r) -> std::optional<std::string> {
        std::string joined;
        // Checks are joined with "; ". A row without checks gives an empty string, which the
        // workbook writes as an empty cell.
        for (const std::string& text : CheckTexts(r)) joined += (joined.empty() ? "" : "; ") + text;
        return joined;
    }));
    // Checks are also offered as separate items, one text per check.
    checks.items = &CheckTexts;
    return {
        survey,
        Text("set", "試験", [](const TestResultRow& r) { return r.set; },
             [](const TestResultRow& r) { return SetWord(r.set); }),
        NumberColumn("number", "番号", "0", [](const TestResultRow& r) { return std::to_string(r.number); }),
        Text("path", "ファイル", [](const TestResultRow& r) { return r.path; }),
        Text("status", "状態", [](const TestResultRow& r) { return r.status; },
             [](const TestResultRow& r) { return StatusWord(r.status); }),
        Text("reason", "理由", [](const TestResultRow& r) { return r.reason; }),
        NumberColumn("top", "上端(m)", "0.00", [](const TestResultRow& r) { return Single(r.top); },
               [](const TestResultRow& r) { return Fixed(r.top, "0.00"); }),
        NumberColumn("bottom", "下端(m)", "0.00", [](const TestResultRow& r) { return Single(r.bottom); },
               [](const TestResultRow& r) { return Fixed(r.bottom, "0.00"); }),
        NumberColumn("kind", "揚注", "0", [](const TestResultRow& r) { return Integer(r.kind); }),
        NumberColumn("method", "計算法", "0", [](const TestResultRow& r) { return Integer(r.method); }),
        NumberColumn("window", "区間点数", "0", [](const TestResultRow& r) { return Single(r.window); },
               [](const TestResultRow& r) { return Fixed(r.window, "0"); }),
        Text("q_text", "揚[注]水量", [](const TestResultRow& r) { return r.qText; }),
        discharge,
        mantissa,
        exponent,
        NumberColumn("k", kHeading, "0.00E+00", [](const TestResultRow& r) { return Single(r.k); }, &ShownK),
        // The fitted line: pumping tests plot the residual drawdown (cm) against
        // log10 of the time abscissa, JFT log10 of the head difference against time.
        Fit(NumberColumn("fit_first_row", "始行", "0", [](const TestResultRow& r) { return FitRow(r, &LineFit::firstRow); })),
        Fit(NumberColumn("fit_last_row", "終行", "0", [](const TestResultRow& r) { return FitRow(r, &LineFit::lastRow); })),
        Fit(NumberColumn("fit_slope", "傾き", "", [](const TestResultRow& r) { return FitNumber(r, &LineFit::slope); },
                   [](const TestResultRow& r) { return FitText(r, &LineFit::slope, "0.000"); })),
        Fit(NumberColumn("fit_intercept", "切片", "", [](const TestResultRow& r) { return FitNumber(r, &LineFit::intercept); },
                   [](const TestResultRow& r) { return FitText(r, &LineFit::intercept, "0.000"); })),
        Fit(NumberColumn("fit_r2", "r²", "0.0000", [](const TestResultRow& r) { return FitNumber(r, &LineFit::r2); },
                   [](const TestResultRow& r) -> std::optional<std::string> {
                       // r² is always shown with four decimals, since it lies between 0 and 1 and
                       // needs no exponent form.
                       if (!r.fit) return std::nullopt;
                       return FormatNumber(r.fit->r2, "0.0000");
                   })),
        // How sure k is: the standard error of the slope and the 95 % interval
        // of k that follows (no upper bound when the slope's interval reaches 0).
        Fit(NumberColumn("fit_slope_se", "傾きの標準誤差", "",
                   [](const TestResultRow& r) -> std::optional<std::string> {
                       if (!r.fit || !r.fit->slopeError) return std::nullopt;
                       return FormatDouble(*r.fit->slopeError);
                   },
                   [](const TestResultRow& r) -> std::optional<std::string> {
                       if (!r.fit || !r.fit->slopeError) return std::nullopt;
                       const double se = *r.fit->slopeError;
                       // A small nonzero error takes the exponent form, as small slopes do in
                       // FitText.
                       return FormatNumber(se, se != 0 && se < 0.01 ? "0.000E-0" : "0.000");
                   })),
        Fit(NumberColumn("k_low", "95%下限", "0.00E+00", [](const TestResultRow& r) { return SingleOf(LowBound(r)); },
                   [](const TestResultRow& r) { return ShownCoefficient(LowBound(r)); })),
        Fit(NumberColumn("k_high", "95%上限", "0.00E+00", [](const TestResultRow& r) { return SingleOf(HighBound(r)); },
                   [](const TestResultRow& r) -> std::optional<std::string> {
                       // An interval that exists but has no upper bound is spelled out in words
                       // rather than left as an empty cell.
                       if (r.kInterval && !r.kInterval->high) return "上限なし";
                       return ShownCoefficient(HighBound(r));
                   })),
        // How k moves with the window: the chosen (least) k and the greatest
        // of the other windows of the same size, with its rows.
        Fit(NumberColumn("k_window_min", "窓k最小", "0.00E+00",
                   [](const TestResultRow& r) { return SingleOf(WindowK(r, &WindowSpread::kMin)); },
                   [](const TestResultRow& r) { return ShownCoefficient(WindowK(r, &WindowSpread::kMin)); })),
        Fit(NumberColumn("k_window_max", "窓k最大", "0.00E+00",
                   [](const TestResultRow& r) { return SingleOf(WindowK(r, &WindowSpread::kMax)); },
                   [](const TestResultRow& r) { return ShownCoefficient(WindowK(r, &WindowSpread::kMax)); })),
        Fit(NumberColumn("k_window_max_first_row", "最大窓始行", "0",
                   [](const TestResultRow& r) { return WindowRow(r, &WindowSpread::maxFirstRow); })),
        Fit(NumberColumn("k_window_max_last_row", "最大窓終行", "0",
                   [](const TestResultRow& r) { return WindowRow(r, &WindowSpread::maxLastRow); })),
        checks,
    };
}

namespace {

std::string ChartNotation(const std::string& mantissa, const std::string& exponentText) {
    static const char* const kRaised[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string exponent;
    for (char c : exponentText) {
        // The minus sign and each digit are raised, and any other character is copied: mantissa
        // "2.29" with exponent "-3" gives "2.29×10⁻³".
        if (c == '-') exponent += "⁻";
        else if (c >= '0' && c <= '9') exponent += kRaised[c - '0'];
        else exponent += c;
    }
    return mantissa + "×10" + exponent;
}

}  // namespace

std::string KInChartNotation(const TestResultRow& row) {
    // The sign "－" marks a row without a coefficient, the same sign the discharge text uses.
    if (row.kMantissa.empty() || row.kExponent.empty()) return "－";
    return ChartNotation(row.kMantissa, row.kExponent);
}

std::string KInChartNotation(double k) {
    // Zero is written as plain "0", and a value that KResultOf cannot split is written as "－".
    if (k == 0) return "0";
    const KResult texts = KResultOf(k);
    if (!texts.defined()) return "－";
    return ChartNotation(texts.mantissa, texts.exponent);
}

XlsxTable ResultsWorkbookTable(const std::vector<TestResultRow>& rows, const std::vector<ResultColumn>& columns) {
    XlsxTable table;
    table.sheetName = "試験結果";
    // Each heading carries its Excel format and its width by key.
    for (const ResultColumn& c : columns) table.columns.push_back({c.heading, c.cellFormat, WidthOf(c.key)});
    for (const TestResultRow& row : rows) {
        std::vector<XlsxCell> cells;
        for (const ResultColumn& c : columns) {
            const std::optional<std::string> value = c.value(row);
            // An empty string counts as no value, just as nullopt does.
            if (!value || value->empty()) cells.emplace_back(std::monostate{});
            else if (c.number) cells.emplace_back(std::strtod(value->c_str(), nullptr));
            else if (std::string_view(c.key) == "reason") cells.emplace_back(JapaneseOrAsGiven(*value));
            else if (c.shown) cells.emplace_back(c.Shown(row));   // the Japanese word of a token
            else cells.emplace_back(*value);
        }
        table.rows.push_back(std::move(cells));
    }
    return table;
}

}  // namespace qz
