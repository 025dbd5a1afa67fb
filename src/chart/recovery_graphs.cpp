#include "chart/recovery_graphs.h"

#include "chart/chart_run.h"

namespace qz {

void DrawRecoveryHeadingsAndAxis(ChartRun& run) {
    (void)run;
}

}  // namespace qz
