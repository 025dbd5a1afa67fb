#include "fielddata/logging_values.h"

namespace qz {

LoggingPlot DerivePlottedValues(const LoggingData& data, int16_t plotKind) {
    LoggingPlot plot;
    plot.plotted.assign(data.value.size(), LoggingRow{});
    for (int r = 0; r < kLoggingRuns; ++r) {
        if (!data.hasRun(r)) continue;
        for (size_t j = 0; j < data.value.size(); ++j) {
            const LoggingRow& v = data.value[j];
            float& out = plot.plotted[j][r];
            if (plotKind == kLoggingRecovery) {
                // Run 0 is the reference: a point where it measured nothing
                // has no rate, and 0 keeps the curve on the axis there.
                out = r == 0 || v[0] == 0 ? 0.0f : v[r] / v[0];
                continue;
            }
            // Runs 0 and 1 are shown as measured; run 1 is the reference of the change.
            out = plotKind == kLoggingChange && r >= 2 ? v[r] - v[1] : v[r];
            if (out > plot.dataMaximum) plot.dataMaximum = out;
        }
    }
    return plot;
}

}  // namespace qz
