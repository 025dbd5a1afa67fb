#include "chart/fit_plot.h"

#include "common/number_format.h"
#include "fielddata/result_columns.h"
#include "fielddata/result_reasons.h"
#include "platform/path_text.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qz {

namespace {

constexpr double kFitTitlePoints = 9;
constexpr double kAxisPoints = 6.5;
constexpr double kCaptionPoints = 8;
constexpr double kSmallestCaptionPoints = 5;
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
    case PlotKind::kRecovery: return row.plot.method == 1 ? "log₁₀(10 t)   t: 回復時間(分)" : "log₁₀((T + t) / t)   T: 揚水時間, t: 回復時間";
    case PlotKind::kJft: return "経過時間 t (s)";
    case PlotKind::kSteady: return "経過時間";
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

// The caption line in the largest size from 8 points down that fits the width.
void DrawCaptionLine(Surface& s, double M, const std::string& text, double x, double y, double width) {
    double points = kCaptionPoints;
    for (; points > kSmallestCaptionPoints; points -= 0.5) {
        s.SetFontSize(points * M);
        if (s.TextWidth(text) <= width * M) break;
    }
    s.SetFontSize(points * M);
    s.SetCurrentX(x * M);
    s.SetCurrentY(y * M);
    s.Print(text);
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
    if (row.fit)
        first += ", r² = " + FormatNumber(row.fit->r2, "0.000") + ", rows " + std::to_string(row.fit->firstRow) + "–" +
                 std::to_string(row.fit->lastRow);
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

    const std::vector<std::string> caption = FitPlotCaption(row, kUnit);
    const double captionTop = box.top + box.height - kCaptionLineMm * static_cast<double>(caption.size());
    for (size_t i = 0; i < caption.size(); ++i)
        DrawCaptionLine(surface, M, caption[i], box.left + 1, captionTop + kCaptionLineMm * static_cast<double>(i),
                        box.width - 2);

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
