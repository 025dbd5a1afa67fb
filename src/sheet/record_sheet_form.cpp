// The fixed part of a record-sheet page: title, frames, rules, labels and
// column headings, the header values and the page indicator.
#include "chart/chart_run.h"
#include "common/number_format.h"
#include "document/survey.h"
#include "sheet/sheet_run.h"

namespace qz {
namespace {

constexpr double kTablePoints = 10.5;
constexpr double kTitlePoints = 16;
constexpr double kRight = 150;            // right edge of the header and the table
constexpr double kHeaderBottom = 18;
constexpr double kTableTop = 20;
constexpr double kHeadingsBottom = 32;
constexpr double kRowsBottom = 212;
constexpr double kArticleBottom = 241;
constexpr double kRowHeight = 6;
constexpr double kHeaderValueColumn = 45;
constexpr double kDividers[] = {15, 30, 55, 85, 115};
// Numbers are right-aligned by assuming 1.83 mm per digit.
constexpr double kDigitMm = 1.83;

void DrawFrames(SheetRun& run) {
    run.surface.SetDrawWidth(run.parameters.frameWidth);
    run.Box(0, 0, kRight, kHeaderBottom);
    run.Box(0, kTableTop, kRight, kArticleBottom);
    run.Line(0, kHeadingsBottom, kRight, kHeadingsBottom);
    run.Line(0, kRowsBottom, kRight, kRowsBottom);

    run.surface.SetDrawWidth(1);
    run.Line(0, 6, kRight, 6);
    run.Line(0, 12, kRight, 12);
    run.Line(kHeaderValueColumn, 0, kHeaderValueColumn, kHeaderBottom);
    for (double y = kHeadingsBottom + kRowHeight; y < kRowsBottom; y += kRowHeight) run.Line(0, y, kRight, y);
    for (double x : kDividers) run.Line(x, kTableTop, x, kRowsBottom);
}

void DrawLabelsAndHeadings(SheetRun& run) {
    run.TextCentredOn("ボーリング番号", 22.5, 1.5);
    run.TextCentredOn("掘　削　深　さ", 22.5, 7.5);
    run.TextCentredOn("孔　口　標　高", 22.5, 13.5);

    run.TextCentredOn("月", 7.5, 22);
    run.TextCentredOn("日", 22.5, 22);
    run.TextCentredOn("作業の前後", 42.5, 22);
    run.TextCentredOn("ケーシング深度", 70, 22);
    run.TextCentredOn("孔底深度", 100, 22);
    run.TextCentredOn("孔内水位", 132.5, 22);
    for (double x : {70.0, 100.0, 132.5}) run.TextCentredOn("（ＧＬ－ｍ）", x, 27);
}

void DrawHeaderValues(SheetRun& run) {
    const Survey& survey = run.survey;
    run.TextFrom(survey.bvno, 55, 1.5);
    run.TextFrom(FormatSingle(survey.BVdep, "0.00") + " ｍ", 60 - kDigitMm * Digits(survey.BVdep), 7.5);
    // An elevation of exactly 0 is taken as not surveyed and left blank.
    if (survey.GLHigt != 0)
        run.TextFrom(FormatSingle(survey.GLHigt, "0.00") + " ｍ", 60 - kDigitMm * Digits(survey.GLHigt), 13.5);
}

}  // namespace

void DrawSheetForm(SheetRun& run) {
    run.SetFontPoints(kTitlePoints);
    // Centred on the table by the same assumption as the other texts, at 5 mm per character of 16 pt.
    run.TextFrom("孔内水位測定記録", 75 - 2.5 * 8, -8);
    run.SetFontPoints(kTablePoints);

    DrawFrames(run);
    DrawLabelsAndHeadings(run);
    DrawHeaderValues(run);
    run.TextFrom(PageIndicator(run.page, run.count), 140, -4);
}

}  // namespace qz
