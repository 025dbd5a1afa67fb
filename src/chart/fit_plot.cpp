#include "chart/fit_plot.h"

#include "common/number_format.h"
#include "fielddata/result_columns.h"
#include "fielddata/result_reasons.h"
#include "platform/path_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qz {

namespace {

constexpr double kFitTitlePoints = 9;
constexpr double kAxisPoints = 6.5;
constexpr double kCaptionPoints = 8;
// Below this a printed caption is hard to read: a longer one wraps instead.
constexpr double kSmallestCaptionPoints = 6.5;
constexpr double kCaptionLineMm = 4;
constexpr double kReadingRadiusMm = 0.8;
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kGrid{200, 200, 200};

// The hollow markers drawn so far in a plot, in cells a quarter of a
// marker's radius wide, so that a plot of thousands of readings finds its
// near neighbours without comparing every pair.
class HollowMarkersDrawn {
public:
    // True (and the marker noted) when no marker drawn lies within a quarter
    // of the radius of (x, y), in plot millimetres.
    bool TakeIfApart(double x, double y) {
        const long long column = static_cast<long long>(std::floor(x / kApartMm));
        const long long row = static_cast<long long>(std::floor(y / kApartMm));
        for (long long c = column - 1; c <= column + 1; ++c)
            for (long long r = row - 1; r <= row + 1; ++r) {
                const auto found = cells_.find(Key(c, r));
                if (found == cells_.end()) continue;
                for (const auto& [drawnX, drawnY] : found->second)
                    if (std::hypot(x - drawnX, y - drawnY) <= kApartMm) return false;
            }
        cells_[Key(column, row)].emplace_back(x, y);
        return true;
    }

private:
    static constexpr double kApartMm = kReadingRadiusMm / 4;
    static long long Key(long long column, long long row) { return column * 2000003 + row; }
    std::unordered_map<long long, std::vector<std::pair<double, double>>> cells_;
};

struct Range {
    double low = 0, high = 1;
};

// The values with a twentieth of their spread free on either side; a single
// value gets a spread of its own.
Range PaddedRange(const std::vector<double>& values) {
    if (values.empty()) return {};
    auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    double low = *lo, high = *hi;
    double spread = high - low;
    if (!(spread > 0)) spread = std::max(std::fabs(low) * 0.2, 1.0);
    return {low - spread / 20, high + spread / 20};
}

// A step of 1, 2 or 5 times a power of ten that cuts the range into about five.
double TickStep(const Range& range) {
    const double raw = (range.high - range.low) / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= raw) return m * power;
    return 10 * power;
}

std::string TickText(double value, double step) {
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    std::string picture = "0";
    if (decimals > 0) picture += "." + std::string(static_cast<size_t>(decimals), '0');
    return FormatNumber(std::fabs(value) < step / 1e6 ? 0.0 : value, picture);
}

std::string Plain(double value) {
    if (value != 0 && std::fabs(value) < 0.01) return FormatNumber(value, "0.00E-0");
    return FormatNumber(value, "0.###");
}

std::string KUnitText(int kUnit) { return kUnit == 1 ? "ｍ/sec" : "cm/sec"; }

struct Plot {
    Surface& surface;
    double M;
    double left, top, right, bottom;   // the area, mm
    Range x, y;                        // x left to right; y bottom to top
    bool yDownwards = false;           // steady state: levels grow downwards

    double X(double v) const { return left + (v - x.low) / (x.high - x.low) * (right - left); }
    double Y(double v) const {
        const double t = (v - y.low) / (y.high - y.low);
        return yDownwards ? top + t * (bottom - top) : bottom - t * (bottom - top);
    }
    void Text(const std::string& text, double xMm, double yMm) {
        surface.SetCurrentX(xMm * M);
        surface.SetCurrentY(yMm * M);
        surface.Print(text);
    }
    double Width(const std::string& text) { return surface.TextWidth(text) / M; }
    double Height(const std::string& text) { return surface.TextHeight(text) / M; }
};

void DrawAxes(Plot& p, const std::string& xTitle, const std::string& yTitle) {
    Surface& s = p.surface;
    const double M = p.M;
    s.SetFontSize(kAxisPoints * M);
    const double xStep = TickStep(p.x), yStep = TickStep(p.y);
    s.SetDrawStyle(kDotted);
    for (double v = std::ceil(p.x.low / xStep) * xStep; v <= p.x.high; v += xStep) {
        const double X = p.X(v);
        s.Line(X * M, p.top * M, X * M, p.bottom * M, kGrid);
        const std::string label = TickText(v, xStep);
        p.Text(label, X - p.Width(label) / 2, p.bottom + 0.8);
    }
    for (double v = std::ceil(p.y.low / yStep) * yStep; v <= p.y.high; v += yStep) {
        const double Y = p.Y(v);
        s.Line(p.left * M, Y * M, p.right * M, Y * M, kGrid);
        const std::string label = TickText(v, yStep);
        p.Text(label, p.left - 0.8 - p.Width(label), Y - p.Height(label) / 2);
    }
    s.SetDrawStyle(kSolid);
    s.Box(p.left * M, p.top * M, p.right * M, p.bottom * M, kBlack);
    const double tickHeight = p.Height("0");
    p.Text(xTitle, (p.left + p.right) / 2 - p.Width(xTitle) / 2, p.bottom + 1 + tickHeight);
    p.Text(yTitle, p.left, p.top - 1 - p.Height(yTitle));
}

std::string XTitle(const TestResultRow& row) {
    switch (row.plot.kind) {
    case PlotKind::kRecovery:
        return row.plot.method == 1 ? "log₁₀(10 t)   t: 回復時間 (分)" : "log₁₀((T + t) / t)   T: 揚水時間 (分), t: 回復時間 (分)";
    case PlotKind::kJft: return "経過時間 t (秒)";
    // The step tables count time in minutes like the pumping tables.
    case PlotKind::kSteady: return "経過時間 (分)";
    case PlotKind::kNone: break;
    }
    return {};
}

std::string YTitle(const TestResultRow& row) {
    switch (row.plot.kind) {
    case PlotKind::kRecovery: return "残留水位降下量 s (cm)";
    case PlotKind::kJft: return "log₁₀ h   h: 水頭差 (cm)";
    case PlotKind::kSteady: return "水位 (GL-m)";
    case PlotKind::kNone: break;
    }
    return {};
}

// The inputs of the steady-state formula, in the units the file gives them.
std::string SteadyInputsText(const CurrentTest::SteadyInputs& in) {
    const std::string length = in.metres ? " m" : " cm";
    return "Q = " + Plain(in.Q) + (in.metres ? " m³/s" : " cm³/s") + ", m = " + Plain(in.m) + ", L = " + Plain(in.L) +
           length + ", r = " + Plain(in.r) + length + ", s = " + Plain(in.s) + length;
}

// Where a caption may break: after a space or a comma, and between two
// Japanese characters or a Japanese character and another, except before
// the punctuation that closes a phrase.
std::vector<std::string> CaptionPieces(const std::string& text) {
    static const std::string kClosing[] = {"、", "。", "，", "：", "）", "」", "・"};
    std::vector<std::string> pieces;
    std::string piece;
    bool lastJapanese = false;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        char32_t code = length == 1 ? c : length == 2 ? (c & 0x1f) : length == 3 ? (c & 0x0f) : (c & 0x07);
        for (size_t k = 1; k < length && i + k < text.size(); ++k) code = (code << 6) | (text[i + k] & 0x3f);
        const std::string character = text.substr(i, length);
        i += length;
        const bool japanese = code >= 0x3000;
        const bool closing = std::find(std::begin(kClosing), std::end(kClosing), character) != std::end(kClosing);
        if (!piece.empty() && (japanese || lastJapanese) && !closing) {
            pieces.push_back(piece);
            piece.clear();
        }
        piece += character;
        lastJapanese = japanese;
        if (character == " " || character == ",") {
            pieces.push_back(piece);
            piece.clear();
        }
    }
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

std::string WithoutTrailingSpace(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The lines of one caption text at the current font size, filled greedily
// up to `width` (surface units).
std::vector<std::string> WrappedLines(Surface& s, const std::string& text, double width) {
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& piece : CaptionPieces(text)) {
        if (!line.empty() && s.TextWidth(WithoutTrailingSpace(line + piece)) > width) {
            lines.push_back(WithoutTrailingSpace(line));
            line = piece == " " ? "" : piece;
        } else {
            line += piece;
        }
    }
    if (!WithoutTrailingSpace(line).empty()) lines.push_back(WithoutTrailingSpace(line));
    return lines;
}

struct CaptionBlock {
    std::vector<std::string> lines;
    Rgb colour;
    double points = kCaptionPoints;
};

// The largest size from 8 points down to the legible least in which the
// text fits the width on one line; the least when none does.
double CaptionPointsFor(Surface& s, double M, const std::string& text, double width) {
    double points = kCaptionPoints;
    for (; points > kSmallestCaptionPoints; points -= 0.5) {
        s.SetFontSize(points * M);
        if (s.TextWidth(text) <= width * M) break;
    }
    return points;
}

// The caption texts in one size, the size the longest of them needs down to
// the legible least; a text that does not fit even then wraps.
std::vector<CaptionBlock> LaidOutCaption(Surface& s, double M, const std::vector<std::pair<std::string, Rgb>>& texts,
                                         double width) {
    double points = kCaptionPoints;
    for (const auto& [text, colour] : texts) points = std::min(points, CaptionPointsFor(s, M, text, width));
    s.SetFontSize(points * M);
    std::vector<CaptionBlock> blocks;
    for (const auto& [text, colour] : texts)
        blocks.push_back({s.TextWidth(text) <= width * M ? std::vector<std::string>{text} : WrappedLines(s, text, width * M),
                          colour, points});
    return blocks;
}

// A value to `digits` significant digits (2 or 3), without an exponent.
std::string SignificantDigits(double v, int digits) {
    if (v == 0) return "0";
    const double size = std::fabs(v);
    const char* const pictures[] = {"0", "0.0", "0.00", "0.000"};
    const int decimals = size >= 9.95 ? 0 : size >= 0.995 ? 1 : 2;
    return FormatNumber(v, pictures[std::min(3, decimals + digits - 2)]);
}

std::string OwnNotation(double v, int digits) {
    if (v == 0) return "0";
    const double exponent = std::floor(std::log10(v));
    TestResultRow texts;
    texts.kMantissa = SignificantDigits(v / std::pow(10.0, exponent), digits);
    texts.kExponent = FormatNumber(exponent, "0");
    return KInChartNotation(texts);
}

// The k interval in the notation of the caption, two digits to a bound (three
// when two would not tell the bounds apart) and the exponent of k shared when
// both bounds read well in it: "95 %: 1.9–2.8×10⁻³", "95 %: 3.1×10⁻⁴ 以上、上限なし".
std::string KIntervalCaption(const KInterval& interval, const TestResultRow& row) {
    if (!interval.high) return "95 %: " + OwnNotation(interval.low, 2) + " 以上、上限なし";
    const double scale = std::pow(10.0, LeadingNumber(row.kExponent));
    const double low = interval.low / scale, high = *interval.high / scale;
    const bool shared = (low == 0 || low >= 0.1) && high < 100;
    std::string text;
    for (int digits = 2; digits <= 3; ++digits) {
        if (shared) {
            TestResultRow texts;
            texts.kMantissa = SignificantDigits(low, digits) + "–" + SignificantDigits(high, digits);
            texts.kExponent = row.kExponent;
            text = KInChartNotation(texts);
            if (SignificantDigits(low, digits) != SignificantDigits(high, digits)) break;
        } else {
            text = OwnNotation(interval.low, digits) + "–" + OwnNotation(*interval.high, digits);
            if (OwnNotation(interval.low, digits) != OwnNotation(*interval.high, digits)) break;
        }
    }
    return "95 %: " + text;
}

// The part of the line through (x0, y0) with `slope` between x1 and x2 that
// lies inside the y range; none when it misses the range.
std::optional<std::array<double, 4>> ClippedLine(double x0, double y0, double slope, double x1, double x2,
                                                 const Range& y) {
    double ya = y0 + slope * (x1 - x0), yb = y0 + slope * (x2 - x0);
    auto clip = [&](double& xa, double& yOfA, double limit) {
        const double xAtLimit = x0 + (limit - y0) / slope;
        xa = xAtLimit;
        yOfA = limit;
    };
    if (slope == 0) {
        if (y0 < y.low || y0 > y.high) return std::nullopt;
        return std::array<double, 4>{x1, y0, x2, y0};
    }
    if ((ya < y.low && yb < y.low) || (ya > y.high && yb > y.high)) return std::nullopt;
    if (ya < y.low) clip(x1, ya, y.low);
    if (ya > y.high) clip(x1, ya, y.high);
    if (yb < y.low) clip(x2, yb, y.low);
    if (yb > y.high) clip(x2, yb, y.high);
    return std::array<double, 4>{x1, ya, x2, yb};
}

}  // namespace

std::string FitPlotTitle(const TestResultRow& row) {
    std::string title = Utf8FromPath(PathFromUtf8(row.survey).stem());
    if (!title.empty()) title += " ";
    title += SetWord(row.set) + " " + FormatNumber(row.number, "00");
    if (row.top && row.bottom) title += "  " + FormatSingle(*row.top, "0.00") + "–" + FormatSingle(*row.bottom, "0.00") + " m";
    return title;
}

std::vector<std::string> FitPlotCaption(const TestResultRow& row, int kUnit) {
    std::vector<std::string> lines;
    std::string first = row.status == kStatusOk ? "k = " + KInChartNotation(row) + " " + KUnitText(kUnit) : "k: －";
    if (row.status == kStatusOk && row.kInterval) first += " (" + KIntervalCaption(*row.kInterval, row) + ")";
    if (row.fit)
        first += ", r² = " + FormatNumber(row.fit->r2, "0.000") + (row.plot.kind == PlotKind::kJft ? ", 点 " : ", 行 ") +
                 std::to_string(row.fit->firstRow) + "–" + std::to_string(row.fit->lastRow);
    lines.push_back(first);
    if (row.plot.steady) lines.push_back(SteadyInputsText(*row.plot.steady));
    if (row.status != kStatusOk) {
        std::string reason = JapaneseResultReason(row.reason);
        if (reason.empty()) reason = row.reason;
        lines.push_back(StatusWord(row.status) + (reason.empty() ? "" : "：" + reason));
    }
    if (row.plot.unplotted > 0)
        lines.push_back((row.plot.kind == PlotKind::kSteady ? "数値でない読み取り値 " : "対数をとれない読み取り値 ") +
                        std::to_string(row.plot.unplotted) + " 点は描いていません");
    return lines;
}

std::vector<std::string> FitPlotChecks(const TestResultRow& row) {
    std::vector<std::string> lines;
    for (const FitCheck& check : row.checks) lines.push_back("点検：" + FitCheckText(check));
    return lines;
}

FitPlotScale DrawFitPlot(Surface& surface, double magnification, const FitPlotBox& box, const TestResultRow& row,
                         int kUnit, FitMarkers markers) {
    const double M = magnification;
    surface.SetFontName(kFitPlotFont);
    surface.SetForeColor(kBlack);
    surface.SetDrawWidth(1);
    surface.SetDrawStyle(kSolid);

    surface.SetFontSize(kFitTitlePoints * M);
    surface.SetCurrentX((box.left + 1) * M);
    surface.SetCurrentY((box.top + 0.5) * M);
    surface.Print(FitPlotTitle(row));

    // The caption in black, then the checks in red, laid out first so that
    // the plot takes the room they leave.
    std::vector<std::pair<std::string, Rgb>> texts;
    for (const std::string& text : FitPlotCaption(row, kUnit)) texts.emplace_back(text, kBlack);
    for (const std::string& text : FitPlotChecks(row)) texts.emplace_back(text, kFitCheckColour);
    const std::vector<CaptionBlock> blocks = LaidOutCaption(surface, M, texts, box.width - 2);
    size_t captionLines = 0;
    for (const CaptionBlock& block : blocks) captionLines += block.lines.size();
    const double captionTop = box.top + box.height - kCaptionLineMm * static_cast<double>(captionLines);
    double lineTop = captionTop;
    for (const CaptionBlock& block : blocks) {
        surface.SetForeColor(block.colour);
        surface.SetFontSize(block.points * M);
        for (const std::string& line : block.lines) {
            surface.SetCurrentX((box.left + 1) * M);
            surface.SetCurrentY(lineTop * M);
            surface.Print(line);
            lineTop += kCaptionLineMm;
        }
    }
    surface.SetForeColor(kBlack);

    FitPlotScale scale;
    Plot p{surface, M, box.left + 14, box.top + 11, box.left + box.width - 3, captionTop - 8, {}, {}};
    if (row.plot.points.empty() || p.right <= p.left || p.bottom <= p.top) {
        surface.SetFontSize(kCaptionPoints * M);
        const std::string none = "描く読み取り値がありません";
        p.Text(none, (p.left + p.right) / 2 - p.Width(none) / 2, (p.top + p.bottom) / 2 - p.Height(none) / 2);
        return scale;
    }

    std::vector<double> xs, ys;
    for (const PlotReading& r : row.plot.points) {
        xs.push_back(r.x);
        ys.push_back(r.y);
    }
    // The line spans the fitted readings, from the first to the last in x.
    std::optional<std::pair<double, double>> lineX;
    if (row.fit) {
        for (const PlotReading& r : row.plot.points) {
            if (!r.fitted) continue;
            if (!lineX) lineX = std::pair{r.x, r.x};
            lineX->first = std::min(lineX->first, r.x);
            lineX->second = std::max(lineX->second, r.x);
        }
        if (lineX) {
            ys.push_back(row.fit->slope * lineX->first + row.fit->intercept);
            ys.push_back(row.fit->slope * lineX->second + row.fit->intercept);
        }
    }
    p.x = PaddedRange(xs);
    p.y = PaddedRange(ys);
    p.yDownwards = row.plot.kind == PlotKind::kSteady;
    DrawAxes(p, XTitle(row), YTitle(row));

    HollowMarkersDrawn hollowDrawn;
    for (const PlotReading& r : row.plot.points) {
        const double x = p.X(r.x), y = p.Y(r.y);
        if (r.fitted) surface.FilledCircle(x * M, y * M, kReadingRadiusMm * M, kFittedReadingColour);
        else if (markers == FitMarkers::kEveryReading || hollowDrawn.TakeIfApart(x, y))
            surface.Circle(x * M, y * M, kReadingRadiusMm * M, kBlack);
    }
    if (lineX) {
        surface.SetDrawWidth(2);
        const double x1 = lineX->first, x2 = lineX->second;
        surface.Line(p.X(x1) * M, p.Y(row.fit->slope * x1 + row.fit->intercept) * M, p.X(x2) * M,
                     p.Y(row.fit->slope * x2 + row.fit->intercept) * M, kFitLineColour);
        surface.SetDrawWidth(1);
        // The lines of the two slope bounds through the centre of the fitted
        // points, thin and dashed, cut at the edge of the area.
        if (const std::optional<SlopeBounds> bounds = SlopeInterval(*row.fit)) {
            surface.SetDrawStyle(kDashed);
            for (double slope : {bounds->low, bounds->high})
                if (auto part = ClippedLine(row.fit->meanX, row.fit->meanY, slope, x1, x2, p.y))
                    surface.Line(p.X((*part)[0]) * M, p.Y((*part)[1]) * M, p.X((*part)[2]) * M, p.Y((*part)[3]) * M,
                                 kFitBoundColour);
            surface.SetDrawStyle(kSolid);
        }
    }
    surface.Flush();

    scale.hasArea = true;
    scale.areaLeft = p.left;
    scale.areaTop = p.top;
    scale.areaRight = p.right;
    scale.areaBottom = p.bottom;
    scale.xLeft = p.x.low;
    scale.xRight = p.x.high;
    scale.yBottom = p.yDownwards ? p.y.high : p.y.low;
    scale.yTop = p.yDownwards ? p.y.low : p.y.high;
    return scale;
}

}  // namespace qz
