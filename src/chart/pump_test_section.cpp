#include "chart/pump_test_section.h"

#include "chart/chart_run.h"

namespace qz {

void DrawPumpTestSection(ChartRun& run) {
    (void)run;
}

}  // namespace qz
