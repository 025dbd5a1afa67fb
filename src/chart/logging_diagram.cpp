#include "chart/logging_diagram.h"

#include "chart/chart_run.h"

namespace qz {

void DrawLoggingDiagram(ChartRun& run) {
    (void)run;
}

}  // namespace qz
