// Inputs that once made the program crash or run without end (kept in
// tests/fuzz/regressions/): each is either refused by the reader with a
// reason or drawn, as chart and as DXF, in a moment.
#include "support/test_paths.h"
#include "chart_test_support.h"
#include "document/survey_file.h"
#include "dxf/dxf_export.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace qz {
namespace {

struct DrawnInputs {
    size_t chartOps = 0;
    size_t dxfLines = 0;
    double seconds = 0;
};

// The whole chart on the recording surface, then the DXF in memory.
DrawnInputs DrawEverything(Survey& survey, const Settings& settings) {
    const auto start = std::chrono::steady_clock::now();
    FixedMetricsSurface metrics;
    RecordingSurface recorder(metrics, 1);
    SurfaceParameters parameters;
    DrawChart(survey, settings, recorder, parameters);
    DrawnInputs drawn;
    drawn.chartOps = recorder.Ops().size();
    if (IsDrawableDepth(survey.BVdep)) drawn.dxfLines = DxfFileText(ComposeDxfDrawing(survey, settings, DxfSettings{})).size();
    drawn.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return drawn;
}

TEST(RegressionInputs, EveryKeptInputIsRefusedOrDrawnQuickly) {
    const std::filesystem::path folder = QUZERIN_FUZZ_REGRESSIONS;
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        ++replayed;
        Settings settings;
        Survey survey;
        survey.Reset(settings);
        if (auto error = ReadSurveyFile(entry.path(), survey, settings)) {
            EXPECT_FALSE(error->reason.empty()) << entry.path();
            continue;
        }
        DrawnInputs drawn = DrawEverything(survey, settings);
        EXPECT_LT(drawn.seconds, 5.0) << entry.path();
        EXPECT_LT(drawn.chartOps, 2'000'000u) << entry.path();
    }
    EXPECT_GE(replayed, 5);
}

TEST(RegressionInputs, DepthsBeyondTheLimitNameTheFieldAndRow) {
    const std::filesystem::path folder = QUZERIN_FUZZ_REGRESSIONS;
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"deep-hole-1e9.GWA", "the drilled depth 1E+09 m is beyond ±100000 m"},
        {"deep-hole-2d20.GWA", "the drilled depth 2E+20 m is beyond ±100000 m"},
        {"huge-level-untagged.GWA", "the water level of table row 0 -1E+22 m is beyond ±100000 m"},
    };
    for (const auto& c : cases) {
        Settings settings;
        Survey survey;
        auto error = ReadSurveyFile(folder / c.file, survey, settings);
        ASSERT_TRUE(error) << c.file;
        EXPECT_EQ(error->reason, c.reason) << c.file;
    }
}

// The window draws what is typed, unchecked by any reader: the chart bounds
// its depth scale itself.
TEST(RegressionInputs, ChartOfTypedHugeDepthsEndsQuickly) {
    for (float depth : {1e9f, -1e22f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        Settings settings;
        Survey survey = test::PlainSurvey(depth);
        survey.rows[0] = DrillingRow{5, 1, 0, 0, 1, depth};
        DrawnInputs drawn = DrawEverything(survey, settings);
        EXPECT_LT(drawn.seconds, 5.0) << depth;
        EXPECT_LT(drawn.chartOps, 2'000'000u) << depth;
    }
}

}  // namespace
}  // namespace qz
