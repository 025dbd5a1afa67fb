// The drilling water-level change diagram: one column 7.5 mm wide per working
// day, with the before-work level left of the casing and open-hole bars and
// the after-work level right of them, the date and level texts, the ground
// line, the right edge and its depth scale.
#include "common/depth_limit.h"
#include "common/number_format.h"
#include "dxf/dxf_composition.h"
#include "dxf/dxf_level_mark.h"

namespace qz {

namespace {

std::string RowDateText(const DrillingRow& row) {
    return FormatSingle(row.Bmonth, "00") + "/" + FormatSingle(row.Bday, "00");
}

bool AfterWorkRowFollows(const Survey& survey, int from) {
    for (int i = from; i <= survey.lastRowIndex && i < kTableRows; ++i)
        if (survey.rows[i].YuChk == 1) return true;
    return false;
}

}  // namespace

void DrawDxfWaterLevelDiagram(DxfRun& run) {
    const DxfSettings& dxf = run.dxf;
    const Survey& survey = run.survey;
    DxfEntityList& out = run.entities;
    const float s = run.s, Y0 = run.Y0();
    auto X = [&run](float u) { return run.X(kWaterLevelDiagram, u); };

    const DxfPen frame = run.waterLevelPen(kColumnFrame);
    const DxfPen before = run.waterLevelPen(kBeforeWorkLevel);
    const DxfPen after = run.waterLevelPen(kAfterWorkLevel);
    const DxfPen text = run.waterLevelPen(kWaterLevelText);
    const float size3 = dxf.waterLevel[kBeforeWorkLevel].size;
    const float size4 = dxf.waterLevel[kAfterWorkLevel].size;
    const float size5 = dxf.waterLevel[kWaterLevelText].size;

    out.WriteText(text, {X(6), Y0 + 8 * s}, size5 * s, 0, "ボーリング掘進中の水位変動");

    int k = 0;
    float p = 5;
    for (int i = 0; i <= survey.lastRowIndex && i < kTableRows; ++i) {
        const DrillingRow& row = survey.rows[i];
        if (row.isEmpty()) continue;
        const float WL = row.Bwl, H = row.Bbdep, C = row.Bcpdep;
        // A row without a level (999) keeps its column and texts of date and
        // bars, but nothing is drawn at a level it does not have.
        const bool hasLevel = WL != kNoLevel;
        if (row.YuChk != 1) {
            float b = 7.5f * k + p - 2;
            if (AfterWorkRowFollows(survey, i)) {
                if (hasLevel) {
                    out.WriteLine(DxfRun::Continuous(before), {X(7.5f * k + p), Y0 - H}, {X(b), Y0 - H});
                    out.WriteLine(before, {X(b), Y0 - H}, {X(b), Y0 - WL});
                    out.WriteText(text, {X(b + size5 / 2), Y0 - WL + size5 * s}, size5 * s, 90, FormatSingle(WL, "0.00"));
                }
            } else {
                // A before-work reading with no after-work reading to come
                // opens a column of its own.
                p = 1;
                ++k;
                b = 7.5f * k + p - 2;
                out.WriteText(text, {X(b + size5 / 2), Y0 + size5 / 2 * s}, size5 * s, 90, RowDateText(row));
                if (hasLevel) {
                    const float y = WL < 7 * s ? Y0 - WL - 2.5f * size5 * s : Y0 - WL + size3 * s;
                    out.WriteText(text, {X(b + size5 / 2), y}, size5 * s, 90, FormatSingle(WL, "0.00"));
                }
            }
            if (hasLevel) WriteLevelMark(out, before, X(b), Y0 - WL, size3, size3, dxf.waterLevel[kBeforeWorkLevel].mark, s);
            continue;
        }

        const float left = 7.5f * k + p, right = left + 1.5f, a = left + 3.5f;
        if (C != 0 && run.waterLevelRowOn(kCasedInterval)) {
            out.WritePolyline(run.waterLevelPen(kCasedInterval), dxf.waterLevel[kCasedInterval].width * s,
                              {{X(left), Y0}, {X(left), Y0 - C}, {X(right), Y0 - C}, {X(right), Y0}});
        }
        if (H != 0 && run.waterLevelRowOn(kOpenHoleInterval)) {
            out.WritePolyline(run.waterLevelPen(kOpenHoleInterval), dxf.waterLevel[kOpenHoleInterval].width * s,
                              {{X(left), Y0 - C}, {X(left), Y0 - H}, {X(right), Y0 - H}, {X(right), Y0 - C}});
        }
        if (hasLevel) {
            out.WriteLine(DxfRun::Continuous(after), {X(right), Y0 - H}, {X(a), Y0 - H});
            out.WriteLine(after, {X(a), Y0 - H}, {X(a), Y0 - WL});
            WriteLevelMark(out, after, X(a), Y0 - WL, size4, size4, dxf.waterLevel[kAfterWorkLevel].mark, s);
            out.WriteText(text, {X(a + size5 / 2), Y0 - WL + size4 * s}, size5 * s, 90, FormatSingle(WL, "0.00"));
        }
        out.WriteText(text, {X(left + (1.5f + size5) / 2), Y0 + size5 / 2 * s}, size5 * s, 90, RowDateText(row));
        ++k;
    }

    const float end = 7.5f * k + p + 3.5f;
    if (run.waterLevelRowOn(kColumnFrame)) out.WriteLine(frame, {X(0), Y0}, {X(end), Y0});
    const float Xe = X(end), depth = survey.BVdep;
    out.WriteLine(frame, {Xe, Y0}, {Xe, Y0 - depth});
    const DxfPen scale = DxfRun::Continuous(frame);
    // Bounded also for a depth that no reader would pass.
    for (int step = 0; 5.0f * step <= depth && step <= kDepthLimitMetres / 5; ++step) {
        const float d = 5.0f * step;
        out.WriteLine(scale, {Xe, Y0 - d}, {Xe + 2 * s, Y0 - d});
        out.WriteText(scale, {Xe + 1 * s, Y0 - d + 0.2f * s}, 2 * s, 0, FormatSingle(d, "0"));
    }
}

}  // namespace qz
