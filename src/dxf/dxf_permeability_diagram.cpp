// The permeability-test diagram: a graph frame with its discharge scale, one
// bar per pumping, injection or steady-state test whose length shows the
// discharge (logarithmic above the threshold), the discharge and k texts, and
// a leader from every test to its own column where its water level is marked;
// then the JFT tests with their interval boxes and columns.
#include "common/number_format.h"
#include "dxf/dxf_composition.h"
#include "dxf/dxf_level_mark.h"
#include "dxf/dxf_test_collectors.h"

#include <cmath>

namespace qz {

namespace {

// The bar's end in mm from the offset; nothing when the settings leave its
// length undefined. A threshold of 0 or less leaves no logarithmic part.
std::optional<float> BarEnd(float Q, float S, float T) {
    if (!(S > 0)) return std::nullopt;
    const double end = Q <= T || T <= 0 ? 2.0 + Q * 10.0 / S : 2.0 + T * 10.0 / S * (1 + std::log10(Q / T));
    if (!std::isfinite(end)) return std::nullopt;
    return static_cast<float>(end);
}

std::string DischargeText(const DxfTestEntry& entry, bool withSymbols) {
    const std::string value = entry.discharge ? FormatSingle(*entry.discharge, "0.00") : "－";
    if (withSymbols) return (entry.kind == 0 ? "Q=" : "Q'=") + value;
    return entry.kind == 0 ? value : "(" + value + ")";
}

}  // namespace

void DrawDxfPermeabilityDiagram(DxfRun& run) {
    const DxfSettings& dxf = run.dxf;
    DxfEntityList& out = run.entities;
    const float s = run.s, Y0 = run.Y0(), depth = run.survey.BVdep;
    auto X = [&run](float u) { return run.X(kPermeabilityDiagram, u); };
    const float size3 = dxf.permeability[kRecoveryLevel].size;
    const float size4 = dxf.permeability[kTestText].size;
    const float size5 = dxf.permeability[kJftTest].size;
    const DxfPen textPen = run.permeabilityPen(kTestText);

    if (run.permeabilityRowOn(kGraphFrame)) {
        const DxfPen frame = run.permeabilityPen(kGraphFrame);
        out.WriteLine(frame, {X(2), Y0}, {X(27), Y0});
        out.WriteLine(frame, {X(2), Y0 - depth}, {X(27), Y0 - depth});
        for (float u : {2.0f, 7.0f, 12.0f, 17.0f, 22.0f, 27.0f}) out.WriteLine(frame, {X(u), Y0}, {X(u), Y0 - depth});
        const float h = size4 * s;
        out.WriteText(textPen, {X(2 - 0.25f * size4), Y0 + s}, h, 0, "0");
        out.WriteText(textPen, {X(12 - 0.75f * size4), Y0 + s}, h, 0, FormatSingle(dxf.TxbAQScl, "0.0"));
        out.WriteText(textPen, {X(22 - 0.75f * size4), Y0 + s}, h, 0, FormatSingle(2 * dxf.TxbAQScl, "0.0"));
        out.WriteText(textPen, {X(5), Y0 + (2 + size4) * s}, h, 0,
                      run.settings.QUnit == 1 ? "揚(注)水量(l/min/m)" : "揚(注)水量(l/min)");
    }

    const std::vector<DxfTestEntry> tests = CollectDxfPumpTests(run.survey, run.settings);
    int nextColumn = 0;   // J: the column after the last test drawn
    for (int n = 0; n < static_cast<int>(tests.size()); ++n) {
        const DxfTestEntry& test = tests[n];
        const int row = test.kind == 0 ? kPumpingRate : kInjectionRate;
        if (!run.permeabilityRowOn(row)) continue;
        const float top = Y0 - test.top, bottom = Y0 - test.bottom;
        const float mid = Y0 - (test.top + test.bottom) / 2;
        if (test.discharge) {
            if (auto e = BarEnd(*test.discharge, dxf.TxbAQScl, dxf.TxbAQlog0)) {
                out.WritePolyline(run.permeabilityPen(row), dxf.permeability[row].width * s,
                                  {{X(2), top}, {X(*e), top}, {X(*e), bottom}, {X(2), bottom}});
            }
        }
        if (run.permeabilityRowOn(kTestText)) {
            out.WriteText(textPen, {X(3), mid + 0.5f * s}, size4 * s, 0, DischargeText(test, dxf.ChkKhyoji != 0));
            if (dxf.ChkKhyoji) out.WriteText(textPen, {X(3), mid - (size4 + 0.5f) * s}, size4 * s, 0, test.kText);
        }
        if (run.permeabilityRowOn(kRecoveryLevel)) {
            const DxfPen pen = run.permeabilityPen(kRecoveryLevel);
            const float r = 4.5f + n * dxf.TxbWLPitch;
            out.WriteLine(pen, {X(2), mid}, {X(r), mid});
            out.WriteLine(pen, {X(r), mid}, {X(r), Y0 - test.level});
            WriteLevelMark(out, pen, X(r), Y0 - test.level, size3, size3, dxf.permeability[kRecoveryLevel].mark, s);
        }
        nextColumn = n + 1;
    }

    if (!run.permeabilityRowOn(kJftTest)) return;
    const DxfPen pen = run.permeabilityPen(kJftTest);
    const std::vector<DxfTestEntry> jft = CollectDxfJftTests(run.survey, run.settings);
    for (int n = 0; n < static_cast<int>(jft.size()); ++n) {
        const DxfTestEntry& test = jft[n];
        const float top = Y0 - test.top, bottom = Y0 - test.bottom;
        const float mid = Y0 - (test.top + test.bottom) / 2;
        out.WritePolyline(pen, dxf.permeability[kJftTest].width * s,
                          {{X(2), top}, {X(1), top}, {X(1), bottom}, {X(2), bottom}, {X(2), top}});
        const float r = 4.5f + (nextColumn + n) * dxf.TxbWLPitch;
        out.WriteLine(pen, {X(2), mid}, {X(r), mid});
        out.WriteLine(pen, {X(r), mid}, {X(r), Y0 - test.level});
        WriteLevelMark(out, pen, X(r), Y0 - test.level, size3, size5, dxf.permeability[kJftTest].mark, s);
        if (dxf.ChkKhyoji) out.WriteText(pen, {X(3), mid - (size5 + 0.5f) * s}, size5 * s, 0, test.kText);
    }
}

}  // namespace qz
