// The logging diagram: a frame as deep as the hole, a value axis that is
// linear or linear up to 1 and logarithmic beyond, grid lines with labels,
// the axis title and unit, and one curve per elapsed-time series with its
// marks and label.
#include "common/number_format.h"
#include "dxf/dxf_composition.h"
#include "fielddata/logging_values.h"

#include <cmath>

namespace qz {

namespace {

// The value axis in paper millimetres from the base point: linear from a to
// m up to Z, then D mm per decade up to the maximum at r.
struct ValueAxis {
    float a = 0, m = 0, r = 0;
    float Smax = 1, Z = 1, D = 0;

    float x(double v) const {
        if (v <= Z) return static_cast<float>(a + (m - a) * v / Z);
        if (D == 0) return m;
        return static_cast<float>(m + (std::log10(v) - std::log10(Z)) * D);
    }
};

double LinearStep(float Z) {
    if (Z == 1) return 0.1;
    if (Z == 2 || Z == 3) return 0.25;
    if (Z >= 4 && Z <= 7) return 0.5;
    if (Z >= 8 && Z <= 15) return 1;
    if (Z >= 16 && Z <= 20) return 2;
    return Z * 0.1;
}

}  // namespace

void DrawDxfLoggingDiagram(DxfRun& run, const LoggingData& data) {
    const DxfSettings& dxf = run.dxf;
    DxfEntityList& out = run.entities;
    const float s = run.s, Y0 = run.Y0(), depth = run.survey.BVdep;
    auto X = [&run](float u) { return run.X0() + u * run.s; };
    const int16_t kind = dxf.OptSakuzu;
    const int headingKind = kind >= 0 && kind <= 2 ? kind : kLoggingMeasured;

    const DxfPen frame = DxfRun::Pen(dxf.TxbSDLayer(3), dxf.logging[kLoggingFrameRow]);
    const DxfPen text = DxfRun::Pen(dxf.TxbSDLayer(2), dxf.logging[kLoggingTextRow]);
    const float size10 = dxf.logging[kLoggingTextRow].size;
    const float size11 = dxf.logging[kLoggingFrameRow].size;

    ValueAxis axis;
    const float W = dxf.TxbSDWid, xl = dxf.TxbOffset[kLoggingDiagram];
    axis.a = xl;
    axis.m = xl + W / 2;
    axis.r = xl + W;

    out.WritePolyline(frame, 0,
                      {{X(axis.a), Y0}, {X(axis.a), Y0 - depth}, {X(axis.r), Y0 - depth}, {X(axis.r), Y0}, {X(axis.a), Y0}});

    const LoggingPlot plot = DerivePlottedValues(data, kind);
    axis.Smax = dxf.CmbSDMax != 0 ? dxf.CmbSDMax : std::ceil(plot.dataMaximum);
    axis.Z = dxf.ChkTaisu ? 1.0f : axis.Smax;
    if (axis.Z >= axis.Smax) {
        axis.D = 0;
        axis.m = axis.r;
    } else {
        axis.D = static_cast<float>((axis.r - axis.m) / std::log10(axis.Smax / axis.Z));
    }

    auto gridLine = [&](double v, bool labelled, const std::string& label) {
        const float x = axis.x(v);
        out.WriteLine(frame, {X(x), Y0}, {X(x), Y0 - depth});
        if (labelled) out.WriteText(text, {X(x - size10 / 2), Y0 + s}, size10 * s, 0, label);
    };

    // The linear grid steps by repeated addition in double precision: ten
    // steps of 0.1 end a hair below 1, so that line is not labelled as 1.
    bool gridEnded = false;
    const double g = LinearStep(axis.Z);
    int line = 0;
    for (double v = 0; v <= axis.Z && g > 0; v += g, ++line) {
        if (v > axis.Smax) {
            gridEnded = true;
            break;
        }
        const bool labelled = dxf.ChkTaisu ? (v == 0 || v == 0.5 || v == 1 || v == axis.Z) : line % 2 == 0;
        gridLine(v, labelled, kind == kLoggingRecovery ? FormatNumber(v * 100, "0") : FormatNumber(v, "0.#"));
    }
    if (!gridEnded && axis.Z > 0 && axis.Smax > 0) {
        const int first = static_cast<int>(std::nearbyint(std::log10(axis.Z)));
        const int last = static_cast<int>(std::nearbyint(std::log10(axis.Smax)));
        for (int e = first; e <= last; ++e) {
            for (int j = 1; j <= 9; ++j) {
                const float w = static_cast<float>(j * std::pow(10.0, e));
                if (w < axis.Z || w > axis.Smax) continue;
                const bool labelled =
                    w == 1 || w == 2 || w == 5 || w == 10 || w == 20 || w == 50 || w == 100 || w == axis.Smax;
                gridLine(w, labelled, FormatSingle(kind == kLoggingRecovery ? w * 100 : w, "#0.#"));
            }
        }
    }

    const std::string& title = run.settings.KensoTitle[headingKind];
    const std::string& unit = run.settings.KensoTani[headingKind];
    out.WriteText(text, {X(xl + W / 2 - 3.5f * size10), Y0 + (4 + 2 * size10) * s}, size10 * s, 0, title);
    out.WriteText(text, {X(xl + W / 2 - 6 * size10), Y0 + (2 + size10) * s}, size10 * s, 0, unit);

    const int N = data.lastDepthIndex();
    for (int i = 0; i < kLoggingRuns; ++i) {
        const DxfElement& row = dxf.logging[i];
        if (!data.hasRun(i) || !row.draw || N < 0) continue;
        const DxfPen curve = DxfRun::Pen(dxf.TxbSDLayer(0), row);
        const DxfPen marks = DxfRun::Pen(dxf.TxbSDLayer(1), row);
        auto point = [&](int j) { return DxfPoint{X(axis.x(plot.plotted[j][i])), Y0 - data.depth[j]}; };
        auto measured = [&](int j) { return data.value[j][1] != 0; };

        // An unmeasured sample breaks the curve; each break writes what was
        // gathered, so two breaks in a row write a polyline without points.
        std::vector<DxfPoint> points;
        for (int j = 0; j <= N; ++j) {
            if (measured(j)) points.push_back(point(j));
            if (!measured(j) || j == N) {
                out.WritePolyline(curve, row.width, points);
                points.clear();
            }
        }
        if (row.mark != "なし" && !row.mark.empty()) {
            const float h = row.size * s;
            for (int j = 0; j <= N; ++j) {
                if (!measured(j)) continue;
                const DxfPoint p = point(j);
                out.WriteText(marks, {p.x - h / 2, p.y - h / 2}, h, 0, row.mark);
            }
        }
        const DxfPoint end = point(data.depth[0] > data.depth[N] ? N : 0);
        out.WriteText(marks, {end.x - size11 * s, end.y + size11 / 2 * s}, size11 * s, 0, data.runLabel[i]);
    }
}

}  // namespace qz
