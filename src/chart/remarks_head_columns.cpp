/*
 * Draws the chart's last columns: a remarks column, a head-distribution diagram, or both, laid out
 * by ColumnCode. DrawRemarksAndHeadDistribution sets X7 in the shared layout, draws the frame and
 * headings, and then the diagram. For code 3 it then moves X6 and X7 onto the remarks column to
 * the right before the entries are drawn, because DrawRemarksEntries draws between whatever X6 and
 * X7 hold. These layout changes stay in place after the call.
 */
#include "chart/remarks_head_columns.h"

#include "chart/chart_run.h"
#include "chart/head_distribution.h"
#include "chart/remarks_entries.h"
#include "document/survey.h"
#include "settings/settings.h"

namespace qz {

namespace {

constexpr const char* kCentringText = "あ";

void HeadingAt(ChartRun& run, const std::string& text, double xa, double xb, double y) {
    // Centring on the height of "あ" puts headings of any text at the same height.
    run.PlaceText(text, CentredBetween(xa, xb), VerticallyCentredOn(y), kCentringText);
}

// The head title shrinks from 10.5 pt in steps of 0.1 until it is narrower than the width.
void FittedHeadingAt(ChartRun& run, const std::string& text, double width, double xa, double xb, double y) {
    run.FitFontSize(text, 10.5, 1, 0.1, width, Fit::kNarrower);
    HeadingAt(run, text, xa, xb, y);
    // The size goes back to 10.5 pt so that later headings are not drawn at the shrunken size.
    run.SetFontPoints(10.5);
}

void DrawFrameAndTitles(ChartRun& run, int code) {
    const ChartLayout& l = run.layout;
    const Settings& settings = run.settings;
    run.SetFontPoints(10.5);
    run.SetWidth(run.widths().WidthThin);
    run.SetStyle(kSolid);
    run.SetColour(Rgb{});
    run.Line(l.X6, l.Y2, l.X6, l.Y0);
    // In code 3 the ground line runs across both the diagram and the remarks column.
    const double groundEnd = code == 3 ? l.X7 + settings.BikouWid : l.X7;
    run.Line(l.X6, l.Y1, groundEnd, l.Y1);
    // Codes 1 and 5 give remarks alone, 2 and 6 the diagram alone, 3 both side by side, and 7 the
    // remarks over the diagram with two stacked headings.
    switch (code) {
    case 1:
    case 5:
        HeadingAt(run, settings.Hantei0, l.X6, l.X7, l.Y2 - 10);
        break;
    case 2:
    case 6:
        FittedHeadingAt(run, settings.HeadTitle, l.X7 - l.X6 - 2, l.X6, l.X7, l.Y2 - 10);
        break;
    case 3:
        run.Line(l.X7, l.Y2, l.X7, l.Y0);
        HeadingAt(run, settings.Hantei0, l.X7, l.X7 + settings.BikouWid, l.Y2 - 10);
        FittedHeadingAt(run, settings.HeadTitle, settings.HeadWidth - 2, l.X6, l.X7, l.Y2 - 10);
        break;
    case 7:
        HeadingAt(run, settings.Hantei0, l.X6, l.X7, l.Y2 - 6.6);
        FittedHeadingAt(run, "（" + settings.HeadTitle + "）", l.X7 - l.X6 - 2, l.X6, l.X7, l.Y2 - 13.3);
        break;
    }
}

}  // namespace

int ColumnCode(const Survey& survey) {
    // Remarks and head on with KijiStuckSW off gives 1 + 2 = 3.
    return (survey.BikouranSW != 0 ? 1 : 0) + (survey.WHeadSW != 0 ? 2 : 0) + (survey.KijiStuckSW != 0 ? 4 : 0);
}

double RemarksLevel(const ChartRun& run, double depth) {
    // Depth 5 with a depth range starting at 2 is drawn at level 3.
    return run.y(depth - run.survey.logging.depthRange[1]);
}

void DrawRemarksAndHeadDistribution(ChartRun& run) {
    const Survey& survey = run.survey;
    const Settings& settings = run.settings;
    const bool remarks = survey.BikouranSW != 0;
    const bool head = survey.WHeadSW != 0;
    if (!remarks && !head) return;
    const int code = ColumnCode(survey);
    ChartLayout& l = run.layout;
    // Remarks alone, and the remarks over the diagram, take the remarks width.
    l.X7 = l.X6 + (remarks && (!head || code == 7) ? settings.BikouWid : settings.HeadWidth);
    DrawFrameAndTitles(run, code);
    if (head) DrawHeadDistribution(run);
    if (code == 3) {
        l.X6 = l.X7;
        l.X7 = l.X7 + settings.BikouWid;
    }
    if (remarks && survey.KijiSW != 0) DrawRemarksEntries(run);
    run.SetColour(Rgb{});
    run.SetWidth(run.widths().WidthThin);
    run.SetStyle(kSolid);
}

}  // namespace qz
