/*
 * Turns the test's float row counts into table row counts clamped to the table sizes, resets the
 * test between chart files and names why the chart passes over a test.
 */
#include "fielddata/current_test.h"

#include <algorithm>
#include <cmath>

namespace qz {

namespace {
// A row count that is a whole number within the table, otherwise 0 rows.
int RowsOf(float value, int capacity) {
    // NaN and negative counts fail this test and give 0 rows; 150.7 floors to 150 before the cap.
    if (!(value >= 0)) return 0;
    return static_cast<int>(std::min<double>(std::floor(value), capacity));
}
}  // namespace

// PumpRows is the index of the last row: -1 gives 0 rows, 100 gives 101.
int CurrentTest::pumpRowCount() const { return RowsOf(PumpRows + 1, kPumpTableRows); }

int CurrentTest::recoveryRowCount() const { return RowsOf(RecRows, kMaxRecoveryRows); }

void CurrentTest::ClearForNextFile() {
    // Clears the numbers, the tables and the analysis results but leaves Method, QText, the k
    // texts, recoveryFit, windowSpread and warnings as they were.
    TopDepth = BottomDepth = StaticLevel = PumpLevel = PumpRows = RecRows = 0;
    TestKind = 0;
    FitWindow = 0;
    PumpTime.fill(0);
    PumpVolume.fill(0);
    RecTime.fill(0);
    RecLevel.fill(0);
    RecSkip.fill(0);
    KValue = 0;
    Discharge.reset();
    SteadyKind = 0;
    noCoefficientReason.clear();
    notAnalysed = false;
    steadySteps.clear();
    steadyInputs.reset();
}

std::string ChartSkipReason(const CurrentTest& test, bool pumpingTest, float BVdep) {
    // Checked first, so a pumping test of 0 to 0 gets this reason whatever BVdep is.
    if (test.TopDepth == 0 && test.BottomDepth == 0) return "the test interval is 0 to 0";
    if (pumpingTest && test.TopDepth > BVdep) return "the test interval starts below the drilled depth";
    return {};
}

}  // namespace qz
