/*
 * Draws the title ZuBan1, when it is set, at 14 points centred over X0 to X7. It then draws the
 * frame as four bold solid lines spanning X0 to X7 and Y0 to Y2, and leaves the width thin for
 * what follows.
 */
#include "chart/title_frame.h"

#include "chart/chart_run.h"
#include "document/survey.h"
#include "settings/settings.h"

namespace qz {

void DrawTitleAndFrame(ChartRun& run) {
    const ChartLayout& l = run.layout;
    run.SetColour(Rgb{});
    if (!run.survey.ZuBan1.empty()) {
        run.SetFontPoints(14);
        // Above the chart's top edge, or hanging below the base line.
        Down place = run.settings.ZuIchi == 1 ? TopAt(l.Y2 + 6) : TopAt(l.Y0 - 2);
        run.PlaceText(run.survey.ZuBan1, CentredBetween(l.X0, l.X7), place);
    }
    run.SetWidth(run.widths().WidthBold);
    run.SetStyle(kSolid);
    run.Line(l.X0, l.Y0, l.X0, l.Y2);
    run.Line(l.X0, l.Y0, l.X7, l.Y0);
    run.Line(l.X7, l.Y0, l.X7, l.Y2);
    run.Line(l.X0, l.Y2, l.X7, l.Y2);
    run.SetWidth(run.widths().WidthThin);
}

}  // namespace qz
