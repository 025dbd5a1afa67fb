#include "chart/header_column.h"

#include "chart/chart_run.h"

namespace qz {

void DrawHeaderAndStrataColumn(ChartRun& run) {
    (void)run;
}

}  // namespace qz
