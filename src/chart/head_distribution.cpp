/*
 * Draws the head-distribution diagram. DrawHeadDistribution resizes the run's profile grid when
 * the drilled depth no longer matches it, fills it from the survey and the run's levels, then
 * visits its cells at the pitch given by HeadSamplingStep. A visited cell with a falling level, or
 * with a pumping-test state or level, gets a line from its depth to its rising level in the rising
 * colour. Where a nonzero falling level is less than the rising level, two points in the falling
 * colour are added. The legend shows the falling entry only when at least one such pair was drawn.
 */
#include "chart/head_distribution.h"

#include "chart/chart_run.h"
#include "chart/palette.h"
#include "chart/remarks_head_columns.h"
#include "document/survey.h"
#include "settings/settings.h"

#include <cmath>

namespace qz {

namespace {

void DrawHeadLegend(ChartRun& run, bool hasFalling) {
    const ChartLayout& l = run.layout;
    const Settings& settings = run.settings;
    const Rgb rising = PaletteColour(settings.WHeadColor);
    const Rgb falling = PaletteColour(settings.FallWLColor);
    const double xl = l.X6 + 3;
    const double y0 = l.Y0;
    run.SetFontPoints(9);
    // Four strokes half a millimetre apart, 2 to 3.5 mm right of X6, with staggered tops, form a
    // small sample of the diagram in the rising colour.
    run.Line(xl - 1, y0 + 5, xl - 1, y0 + 8, rising);
    run.Line(xl - 0.5, y0 + 4, xl - 0.5, y0 + 8, rising);
    run.Line(xl, y0 + 3, xl, y0 + 7.5, rising);
    run.Line(xl + 0.5, y0 + 2, xl + 0.5, y0 + 7.5, rising);
    // The legend texts are drawn in black, whatever colour the strokes used.
    run.SetColour(Rgb{});
    run.PlaceText(settings.WHeadLgd, From(xl + 3), VerticallyCentredOn(y0 + 7.5), settings.WHeadLgd);
    run.PlaceText(settings.DeptPosLeg, From(xl + 3), VerticallyCentredOn(y0 + 3), settings.WHeadLgd);
    if (!hasFalling) return;
    // Two pairs of points, at y0 + 2 or 3 and at y0 + 11, show the falling-level marks beside
    // their legend text.
    run.Point(xl, y0 + 3, falling);
    run.Point(xl, y0 + 11, falling);
    run.Point(xl + 0.5, y0 + 2, falling);
    run.Point(xl + 0.5, y0 + 11, falling);
    run.PlaceText(settings.FallLgd, From(xl + 3), VerticallyCentredOn(y0 + 11));
}

}  // namespace

long long HeadSamplingStep(float WHeadPitch) {
    float pitch = WHeadPitch >= 0.1f ? WHeadPitch : 0.1f;   // also a pitch that is not a number
    // The product is a single, as the pitch is: 0.35 gives 3.5 and 4 cells.
    float cells = pitch * 10.0f;
    // The cap at 1e12 keeps a huge or infinite pitch within long long. Because cells is at least
    // 1, the step is never zero, so the drawing loop always advances; 0.25 gives 2.5 and 2 cells.
    return static_cast<long long>(std::fmin(std::nearbyint(cells), 1e12));
}

void DrawHeadDistribution(ChartRun& run) {
    const Survey& survey = run.survey;
    // An old-format logging file may have changed the drilled depth since the
    // grid was sized at the start of the run; it holds nothing yet.
    if (run.profile.lastProfileCell() != ProfileGrid(survey.BVdep).lastProfileCell())
        run.profile = ProfileGrid(survey.BVdep);
    // Build fills the grid, whether it was just replaced or kept.
    run.profile.Build(survey, run.levels);
    const ProfileGrid& profile = run.profile;

    const ChartLayout& l = run.layout;
    const Rgb risingColour = PaletteColour(run.settings.WHeadColor);
    const Rgb fallingColour = PaletteColour(run.settings.FallWLColor);
    run.SetWidth(run.widths().WidthThin);
    run.SetStyle(kSolid);

    const long long step = HeadSamplingStep(run.settings.WHeadPitch);
    // Cells run from 1 to one before lastProfileCell; cell 0 is never drawn.
    const long long last = profile.lastProfileCell() - 1;
    // The span from X6 to X7 is split into BVdep × 10 cells of 0.1 m; a 20 m hole over 40 mm gives
    // 200 cells of 0.2 mm each.
    const double cellWidth = (l.X7 - l.X6) / (static_cast<double>(survey.BVdep) * 10);
    bool hasFalling = false;
    // With a step of 3 the visited cells are 1, 4, 7 and so on, each at its own x.
    for (long long k = 1; k <= last; k += step) {
        const int cell = static_cast<int>(k);
        const float rising = profile.RisingLevel(cell);
        const float falling = profile.FallingLevel(cell);
        // A cell with no falling level and a zero pumping-test state and level has nothing to
        // show, so it is skipped.
        if (falling == 0 && profile.CellState(kPumpTestSource, cell) == 0 &&
            profile.CellLevel(kPumpTestSource, cell) == 0)
            continue;
        const double x = l.X6 + cellWidth * k;
        const double depth = k / 10.0;
        run.Line(x, RemarksLevel(run, depth), x, RemarksLevel(run, rising), risingColour);
        // The pair of points is drawn only when the falling level is nonzero and less than the
        // rising one, and only then does the legend gain its falling entry.
        if (falling != 0 && rising > falling) {
            run.Point(x, RemarksLevel(run, depth), fallingColour);
            run.Point(x, RemarksLevel(run, falling), fallingColour);
            hasFalling = true;
        }
    }
    DrawHeadLegend(run, hasFalling);
}

}  // namespace qz
