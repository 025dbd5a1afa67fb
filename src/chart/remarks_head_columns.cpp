#include "chart/remarks_head_columns.h"

#include "chart/chart_run.h"

namespace qz {

void DrawRemarksAndHeadDistribution(ChartRun& run) {
    (void)run;
}

}  // namespace qz
