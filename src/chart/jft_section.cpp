#include "chart/jft_section.h"

#include "chart/chart_run.h"

namespace qz {

void DrawJftSection(ChartRun& run) {
    (void)run;
}

}  // namespace qz
