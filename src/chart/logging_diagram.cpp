#include "chart/logging_diagram.h"

#include "chart/chart_run.h"
#include "chart/draw_chart.h"
#include "chart/logging_axis.h"
#include "chart/logging_curves.h"
#include "common/number_format.h"
#include "document/file_reference.h"
#include "document/survey.h"
#include "settings/settings.h"
#include "fielddata/logging_file.h"
#include "fielddata/logging_values.h"

#include <cmath>
#include <filesystem>

namespace qz {

namespace {

constexpr double kDiagramWidth = 50;
// No grid of a sound scale comes near these counts; they only stop a scale
// too fine to draw (a tiny maximum or interval) from running on for ever.
constexpr int kMaxValueLines = 1000;
constexpr long kMaxDepthSteps = 100000;

// The logging data to draw: the file read afresh, or on a zoom or move
// redraw the data the last full run read. None when the file does not exist
// or cannot be read; the diagram is then left out.
const LoggingData* TakeLoggingData(ChartRun& run) {
    std::optional<LoggingData>& carried = run.carryOver.loggingData;
    if (run.redraw && carried) return &*carried;
    carried.reset();
    std::filesystem::path path = ResolveReference(run.survey.loggingFile, run.survey.surveyPath);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return nullptr;
    auto read = run.carryOver.fieldFiles->ReadLoggingFile(path, run.survey);
    auto* data = std::get_if<LoggingData>(&read);
    if (!data) return nullptr;
    run.Warn(data->warnings);
    carried = std::move(*data);
    return &*carried;
}

void DrawFrame(ChartRun& run) {
    const ChartLayout& l = run.layout;
    run.SetWidth(run.widths().WidthThin);
    run.SetStyle(kSolid);
    run.SetColour(Rgb{});
    run.Line(l.X3, l.Y0, l.X3, l.Y2);
    run.Line(l.X6, l.Y0, l.X6, l.Y2);
    run.Line(l.X3, l.Y1, l.X7, l.Y1);
    run.Line(l.X3, l.Y2 - 5, l.X6, l.Y2 - 5);
}

// Value labels of the recovery rate are percentages.
std::string ValueLabel(float v, bool recovery, const char* picture) {
    return FormatSingle(recovery ? v * 100.0f : v, picture);
}

void DrawValueLine(ChartRun& run, const LoggingAxis& axis, float v) {
    const ChartLayout& l = run.layout;
    double x = axis.Position(v);
    run.Line(x, l.Y0, x, l.Y1);
}

// Returns whether the decade grid follows: the linear lines stop early, and
// the decade grid is left out, when they pass the axis maximum.
bool DrawLinearGrid(ChartRun& run, const LoggingAxis& axis, bool logScale, bool recovery) {
    const ChartLayout& l = run.layout;
    const float s = LinearGridStep(axis.B);
    // v grows by repeated addition in single precision, as the scale always
    // has: with s = 0.1 the eleventh value is 1.0000001, so the loop ends
    // after 0.9 and the line at 1 comes from the decade grid.
    float v = 0;
    for (int k = 0; v <= axis.B && k < kMaxValueLines; ++k, v += s) {
        if (v > axis.A) return false;
        DrawValueLine(run, axis, v);
        bool labelled = logScale ? (v == 0 || v == 0.5f || v == 1 || v == axis.B) : k % 2 == 0;
        if (labelled) run.PlaceText(ValueLabel(v, recovery, "0.#"), CentredOn(axis.Position(v)), BottomAt(l.Y1 + 1));
    }
    return true;
}

void DrawDecadeGrid(ChartRun& run, const LoggingAxis& axis, bool recovery) {
    const ChartLayout& l = run.layout;
    // Decades far outside a single's range hold no value to draw.
    auto decade = [](float value) {
        double e = std::nearbyint(std::log10(static_cast<double>(value)));
        return static_cast<int>(std::fmax(-46, std::fmin(39, std::isnan(e) ? 0 : e)));
    };
    const int first = decade(axis.B), last = decade(axis.A);
    for (int e = first; e <= last; ++e) {
        for (int m = 1; m <= 9; ++m) {
            float v = static_cast<float>(m * std::pow(10.0, e));
            if (v < axis.B) continue;
            if (v > axis.A) return;
            DrawValueLine(run, axis, v);
            bool labelled = v == 1 || v == 2 || v == 5 || v == 10 || v == 20 || v == 50 || v == 100 || v == axis.A;
            if (labelled) run.PlaceText(ValueLabel(v, recovery, "#0.#"), CentredOn(axis.Position(v)), BottomAt(l.Y1 + 1));
        }
    }
}

void DrawValueGrid(ChartRun& run, const LoggingAxis& axis, bool logScale, bool recovery) {
    const ChartLayout& l = run.layout;
    run.SetWidth(1);
    run.SetStyle(kSolid);
    run.Line(axis.X4, l.Y0, axis.X4, l.Y1);
    run.SetFontPoints(8);
    run.SetStyle(kDotted);
    if (DrawLinearGrid(run, axis, logScale, recovery)) DrawDecadeGrid(run, axis, recovery);
}

// Calls draw(d) for d = 0, a, 2a, … up to the drilled depth (a the auxiliary interval).
template <typename Draw>
void ForEachAuxiliaryDepth(const ChartRun& run, float auxiliary, Draw draw) {
    for (long i = 0; i <= kMaxDepthSteps; ++i) {
        float d = static_cast<float>(i) * auxiliary;
        if (!(d <= run.survey.BVdep)) break;
        draw(d);
    }
}

void DrawLoggingDepthScale(ChartRun& run, const LoggingScale& scale) {
    const ChartLayout& l = run.layout;
    const int thin = run.widths().WidthThin;
    run.SetFontPoints(8);
    run.SetStyle(kSolid);
    ForEachAuxiliaryDepth(run, scale.intervals[1], [&](float d) {
        if (OnWholeMetreStep(d, scale.intervals[2])) {
            run.SetWidth(thin + 1);
            run.Line(l.X6, run.y(d), l.X6 - 2, run.y(d));
            if (d != 0) run.PlaceText(FormatSingle(std::fabs(d), "0"), RightAlignedAt(l.X6), TopAt(run.y(d) + 3));
        } else {
            run.SetWidth(thin);
            run.Line(l.X6, run.y(d), l.X6 - 1, run.y(d));
        }
    });
    ForEachAuxiliaryDepth(run, scale.intervals[1], [&](float d) {
        if (!OnWholeMetreStep(d, scale.intervals[0])) return;
        run.SetWidth(d == 0 ? thin : 1);
        run.SetStyle(d == 0 ? kSolid : kDotted);
        run.Line(l.X4, run.y(d), l.X6 - 5, run.y(d));
    });
}

void DrawHeadings(ChartRun& run, int plotKind) {
    const ChartLayout& l = run.layout;
    run.SetFontPoints(10.5);
    run.SetColour(Rgb{});
    run.PlaceText(run.settings.KensoTitle[plotKind], CentredBetween(l.X3, l.X6), TopAt(l.Y2 - 0.7));
    run.PlaceText(run.settings.KensoTani[plotKind], CentredBetween(l.X3, l.X6),
                  VerticallyCentredOn(l.Y1 + 0.6 * (l.Y2 - 5 - l.Y1)), "あ");
}

}  // namespace

void DrawLoggingDiagram(ChartRun& run) {
    Survey& survey = run.survey;
    if (survey.loggingFile.empty()) return;
    run.surface.SetFontName(kChartFontName);
    const LoggingData* data = TakeLoggingData(run);
    if (!data) return;

    ChartLayout& l = run.layout;
    const double right = l.X7;
    l.X3 = right;
    l.X4 = right + 5;
    l.X5 = right + 25;
    l.X6 = right + kDiagramWidth;
    l.X7 = l.X6;
    DrawFrame(run);

    survey.logging.depthRange[1] = 0;
    survey.logging.depthRange[2] = survey.BVdep;
    const int16_t plotKind = survey.logging.plotKind;
    const LoggingPlot plot = DerivePlottedValues(*data, plotKind);
    const LoggingScale scale = CorrectedLoggingScale(survey.logging);
    const bool logScale = survey.logging.logScale != 0;
    const LoggingAxis axis = MakeLoggingAxis(scale.maximum, plot.dataMaximum, logScale, l.X4, l.X5, l.X6 - 5);
    l.X5 = axis.X5;
    const bool recovery = plotKind == kLoggingRecovery;

    DrawValueGrid(run, axis, logScale, recovery);
    DrawLoggingDepthScale(run, scale);
    // Kinds outside the three plot measured values and take their captions.
    const int captionIndex = plotKind >= 0 && plotKind <= 2 ? plotKind : kLoggingMeasured;
    DrawHeadings(run, captionIndex);
    DrawLoggingLegend(run, *data);
    DrawLoggingCurves(run, *data, plot, axis);

    run.SetWidth(run.widths().WidthThin);
    run.SetStyle(kSolid);
}

}  // namespace qz
