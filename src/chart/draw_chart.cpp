#include "chart/draw_chart.h"

#include "chart/header_column.h"
#include "chart/jft_section.h"
#include "chart/logging_diagram.h"
#include "chart/pump_test_section.h"
#include "chart/remarks_head_columns.h"
#include "chart/text_layer_surface.h"
#include "chart/title_frame.h"
#include "chart/water_level_diagram.h"
#include "document/survey.h"

namespace qz {

namespace {

void SetUp(ChartRun& run) {
    run.levels.Clear();
    run.profile = ProfileGrid(run.survey.BVdep);
    const double M = run.M();
    run.surface.SetScale(-run.parameters.LeftOffset * M, -run.parameters.BaseOffset * M);
    run.surface.SetFontName(kChartFontName);
    // A surface may come from an earlier run; every run starts from black solid lines.
    run.SetColour(Rgb{});
    run.SetStyle(kSolid);
    run.layout = ComputeLayout(run.survey, run.settings);
    run.tests.Clear();
    run.SetWidth(run.widths().WidthThin);
}

}  // namespace

ChartLayout DrawChart(Survey& survey, const Settings& settings, Surface& surface, const SurfaceParameters& parameters,
                      ChartCarryOver& carryOver, bool redraw) {
    // Numbers and labels are painted over the lines they stand on, on halos
    // where lines cross them, whatever section drew the lines.
    TextLayerSurface texts(surface);
    ChartRun run(survey, settings, texts, parameters, carryOver, redraw);
    SetUp(run);

    DrawHeaderAndStrataColumn(run);
    if (run.layout.contentCase != ContentCase::NoTests) {
        DrawPumpTestSection(run);
        DrawJftSection(run);
    }
    DrawWaterLevelDiagram(run);
    DrawLoggingDiagram(run);
    DrawRemarksAndHeadDistribution(run);
    DrawTitleAndFrame(run);
    run.surface.Flush();
    return run.layout;
}

ChartLayout DrawChart(Survey& survey, const Settings& settings, Surface& surface, const SurfaceParameters& parameters) {
    ChartCarryOver nothingCarried;
    return DrawChart(survey, settings, surface, parameters, nothingCarried, false);
}

}  // namespace qz
