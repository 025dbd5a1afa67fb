#include "chart/water_level_diagram.h"

#include "chart/chart_run.h"

namespace qz {

void DrawWaterLevelDiagram(ChartRun& run) {
    (void)run;
}

}  // namespace qz
