#include "fielddata/logging_values.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// Two points, runs 0 to 3 labelled, run 4 unlabelled but holding a large value.
LoggingData Sample() {
    LoggingData d;
    d.depth = {5.0f, 5.5f};
    d.value = {LoggingRow{4, 2, 3.5f, 1, 50}, LoggingRow{0, 1.5f, 6, 3, 50}};
    d.runLabel = {"0分", "10分", "30分", "60分"};
    return d;
}

TEST(LoggingValues, ChangeIsMeasuredForRunsZeroAndOneAndDifferenceToRunOneAfter) {
    LoggingPlot p = DerivePlottedValues(Sample(), kLoggingChange);
    // Point 0: runs 0, 1 as measured (4, 2); run 2: 3.5 - 2 = 1.5; run 3: 1 - 2 = -1.
    // Point 1: 0, 1.5; run 2: 6 - 1.5 = 4.5; run 3: 3 - 1.5 = 1.5. Maximum 4.5.
    EXPECT_EQ(p.plotted[0], (LoggingRow{4, 2, 1.5f, -1}));
    EXPECT_EQ(p.plotted[1], (LoggingRow{0, 1.5f, 4.5f, 1.5f}));
    EXPECT_FLOAT_EQ(p.dataMaximum, 4.5f);
}

TEST(LoggingValues, MeasuredValuesAndMaximumLeaveOutUnlabelledRuns) {
    LoggingPlot p = DerivePlottedValues(Sample(), kLoggingMeasured);
    EXPECT_EQ(p.plotted[1], (LoggingRow{0, 1.5f, 6, 3}));   // run 4 (50) stays 0 and out of the maximum
    EXPECT_FLOAT_EQ(p.dataMaximum, 6.0f);
}

TEST(LoggingValues, RecoveryRateIsOverRunZeroWithMaximumOne) {
    LoggingPlot p = DerivePlottedValues(Sample(), kLoggingRecovery);
    // Point 0: 0, 2 / 4, 3.5 / 4, 1 / 4. Point 1: run 0 measured 0, every rate plotted 0.
    EXPECT_EQ(p.plotted[0], (LoggingRow{0, 0.5f, 0.875f, 0.25f}));
    EXPECT_EQ(p.plotted[1], LoggingRow{});
    EXPECT_FLOAT_EQ(p.dataMaximum, 1.0f);
    LoggingData high = Sample();
    high.value[0][2] = 12;   // a rate of 3
    EXPECT_FLOAT_EQ(DerivePlottedValues(high, kLoggingRecovery).dataMaximum, 1.0f);
}

TEST(LoggingValues, MaximumIsAtLeastOne) {
    LoggingData small = Sample();
    for (LoggingRow& row : small.value) row = LoggingRow{0.2f, 0.1f, 0.3f, -2};
    EXPECT_FLOAT_EQ(DerivePlottedValues(small, kLoggingMeasured).dataMaximum, 1.0f);
    EXPECT_FLOAT_EQ(DerivePlottedValues(LoggingData{}, kLoggingChange).dataMaximum, 1.0f);
}

TEST(LoggingValues, UnknownPlotKindPlotsMeasuredValues) {
    EXPECT_EQ(DerivePlottedValues(Sample(), 7).plotted, DerivePlottedValues(Sample(), kLoggingMeasured).plotted);
}

}  // namespace
}  // namespace qz
