#include "chart/recovery_graphs.h"

#include "chart/chart_run.h"
#include "common/number_format.h"
#include "document/survey.h"
#include "settings/settings.h"

#include <cmath>

namespace qz {

namespace {

constexpr double kLogAxisIndent = 5;   // the logarithmic axis starts this far right of X4
constexpr double kCurveEndMargin = 5;  // a curve ends at its first point right of X5 minus this
constexpr double kPointRadius = 0.2;
constexpr int kLinearLabels = 7;       // TimeMin and six steps up to TimeMax

// 10^n, exact for the decades the axis uses.
double PowerOfTen(int n) {
    double p = 1;
    for (int i = 0; i < std::abs(n); ++i) p *= 10;
    return n < 0 ? 1 / p : p;
}

void DrawLinearAxis(ChartRun& run, const TimeAxis& axis) {
    const ChartLayout& l = run.layout;
    const Survey& survey = run.survey;
    const double width = run.settings.KaifukuWid;
    // Twelve 1 mm ticks hanging below the ground line at twelfths of the graph.
    for (int v = 5; v <= 60; v += 5) {
        const double x = l.X4 + width * v / 60;
        run.Line(x, l.Y1 - 1, x, l.Y1);
    }
    if (!axis.defined) return;
    run.SetFontPoints(8);
    // The label time is accumulated in the survey's single precision, step by
    // step, so an inexact step may lose the last label to rounding. The count
    // is bounded: a step lost in the rounding of a large TimeMin would
    // otherwise never reach TimeMax.
    const float step = (survey.TimeMax - survey.TimeMin) / 6;
    float tau = survey.TimeMin;
    for (int i = 0; i < kLinearLabels && tau <= survey.TimeMax; ++i, tau += step) {
        run.PlaceText(FormatSingle(tau, "0"), CentredOn(l.X4 + l.timePitch * (static_cast<double>(tau) - survey.TimeMin)),
                      TopAt(l.Y1 + 3));
    }
}

std::string LogLabel(double tau) {
    if (tau < 0.1) return FormatNumber(tau, "0.00");
    if (tau < 1) return FormatNumber(tau, "0.0");
    return FormatNumber(tau, "0");
}

void DrawLogarithmicAxis(ChartRun& run, const TimeAxis& axis) {
    if (!axis.defined) return;
    const ChartLayout& l = run.layout;
    const Survey& survey = run.survey;
    // The range is held in single precision: 0.05 is a hair above the decimal
    // value, and must still count as the first grid line.
    constexpr double kTolerance = 1e-6;
    const double low = survey.TimeMin * (1 - kTolerance);
    const double high = survey.TimeMax * (1 + kTolerance);
    const int firstDecade = static_cast<int>(std::floor(std::log10(static_cast<double>(survey.TimeMin))));
    const int lastDecade = static_cast<int>(std::floor(std::log10(static_cast<double>(survey.TimeMax)))) + 1;
    run.SetFontPoints(8);
    for (int n = firstDecade; n <= lastDecade; ++n) {
        for (int v = 1; v <= 9; ++v) {
            const double tau = v * PowerOfTen(n);
            if (tau < low) continue;
            if (tau > high) return;
            const double x = *axis.X(tau);
            run.SetWidth(1);
            run.SetStyle(kDotted);
            run.Line(x, l.Y0, x, l.Y1);
            if (v == 1 || (v == 5 && tau <= 100)) run.PlaceText(LogLabel(tau), CentredOn(x), BottomAt(l.Y1 + 1));
        }
    }
}

}  // namespace

std::optional<double> TimeAxis::X(double tau) const {
    if (!defined) return std::nullopt;
    if (!logarithmic) return origin + tau * pitch;
    if (!(tau > 0)) return std::nullopt;
    return start + (std::log10(tau) - logTimeMin) * decadeWidth;
}

TimeAxis TimeAxisOf(const ChartRun& run) {
    const Survey& survey = run.survey;
    TimeAxis axis;
    axis.logarithmic = survey.ChkTaisu != 0;
    axis.origin = run.layout.X4;
    axis.start = axis.logarithmic ? axis.origin + kLogAxisIndent : axis.origin;
    const bool ordered = survey.TimeMax > survey.TimeMin && std::isfinite(survey.TimeMax) && std::isfinite(survey.TimeMin);
    if (!axis.logarithmic) {
        axis.defined = ordered;
        axis.pitch = run.layout.timePitch;
        return axis;
    }
    axis.defined = ordered && survey.TimeMin > 0;
    if (axis.defined) {
        axis.logTimeMin = std::log10(static_cast<double>(survey.TimeMin));
        axis.decadeWidth = run.settings.KaifukuWid / (std::log10(static_cast<double>(survey.TimeMax)) - axis.logTimeMin);
    }
    return axis;
}

bool AxisInSeconds(const ChartRun& run) { return run.survey.OptMorS == 1; }

void DrawRecoveryHeadingsAndAxis(ChartRun& run) {
    const ChartLayout& l = run.layout;
    const Settings& s = run.settings;
    run.SetColour(Rgb{});
    run.SetWidth(run.widths().WidthThin);
    run.SetStyle(kSolid);
    run.SetFontPoints(10.5);
    run.PlaceText(s.Siken3, CentredBetween(l.X4, l.X5), TopAt(l.Y2 - 7));
    run.SetFontPoints(9);
    run.PlaceText(s.Siken2 + (AxisInSeconds(run) ? "(秒)" : "(分)"), CentredBetween(l.X4, l.X5), TopAt(l.Y1 + 7));

    const TimeAxis axis = TimeAxisOf(run);
    if (axis.logarithmic)
        DrawLogarithmicAxis(run, axis);
    else
        DrawLinearAxis(run, axis);
    run.SetWidth(run.widths().WidthThin);
    run.SetStyle(kSolid);
}

void DrawRecoveryCurve(ChartRun& run, double startLevel, int count, const std::function<CurvePoint(int)>& pointAt,
                       Rgb colour, const std::string& label) {
    const ChartLayout& l = run.layout;
    const TimeAxis axis = TimeAxisOf(run);
    struct Place {
        std::optional<double> x;   // none: the time has no place on the axis
        double y = 0;
    };
    double drawnX = l.X4, drawnY = l.y(startLevel);
    std::optional<Place> computed;

    run.SetWidth(run.widths().WidthTest);
    run.SetStyle(kSolid);
    if (axis.defined) {
        for (int i = 0; i < count; ++i) {
            const CurvePoint point = pointAt(i);
            const Place place{axis.X(point.time), l.y(point.level)};
            computed = place;
            if (!place.x || *place.x < axis.start) continue;
            if (*place.x > l.X5 - kCurveEndMargin) break;
            run.Line(drawnX, drawnY, *place.x, place.y, colour);
            run.Circle(*place.x, place.y, kPointRadius, colour);
            drawnX = *place.x;
            drawnY = place.y;
        }
    }
    run.SetWidth(run.widths().WidthThin);

    run.SetColour(Rgb{});
    run.SetFontPoints(7);
    const double width = run.TextWidth(label);
    double labelX = drawnX;
    if (computed && computed->x && run.SurfaceX(*computed->x) + width <= run.SurfaceX(l.X5 - 1)) labelX = *computed->x;
    run.PlaceLabel(label, From(labelX + 1), VerticallyCentredOn(computed ? computed->y : l.y(startLevel)));
}

}  // namespace qz
