// The bundled example's JFT set and logging file read and analyse as intended.
#include "support/test_paths.h"
#include "document/survey.h"
#include "fielddata/jft_analysis.h"
#include "fielddata/jft_file.h"
#include "fielddata/level_store.h"
#include "fielddata/logging_file.h"

#include <gtest/gtest.h>

#include <string>

namespace qz {
namespace {

// Four example files cover two fitted tests, one whose fit fails and one not analysed. Each case
// gives the file, its upper depth, whether k results, and the fitted count or status code.
TEST(ExampleData, JftSetCoversFittedNotAnalysedAndFailedTests) {
    struct Case {
        const char* file;
        float upper;
        bool hasK;
        int16_t fittedCount;
    } cases[] = {
        {"KB1J00.JFE", 8, true, 11},   // JFT003
        {"KB1J01.JFE", 13, true, 10},  // JFT001
        {"KB1J02.JFE", 18, false, kJftFitFailed},     // JFT002, zero head difference at the last point
        {"KB1J03.JFE", 23, false, kJftNotAnalysed},   // first point 0
    };
    // One LevelStore receives the level readings of all four reads.
    LevelStore levels;
    for (const Case& c : cases) {
        auto read = ReadJftTest(std::string(QUZERIN_EXAMPLES) + "/" + c.file, levels);
        ASSERT_TRUE(std::holds_alternative<JftTest>(read)) << c.file;
        const JftTest& test = std::get<JftTest>(read);
        EXPECT_FLOAT_EQ(test.upperDepth, c.upper) << c.file;
        JftResult result = AnalyseJftTest(test, 0);
        EXPECT_EQ(result.hasK, c.hasK) << c.file;
        EXPECT_EQ(result.fittedCount, c.fittedCount) << c.file;
        if (c.hasK) {
            // k is only checked to lie between 1e-6 and 1e-2, not against a fixed value.
            EXPECT_TRUE(result.k > 1e-6f && result.k < 1e-2f) << c.file;
        }
    }
}

TEST(ExampleData, LoggingFileHoldsEightRunsOverTheBorehole) {
    Survey survey;
    auto read = ReadLoggingFile(std::string(QUZERIN_EXAMPLES) + "/KB-1.SDT", survey);
    ASSERT_TRUE(std::holds_alternative<LoggingData>(read));
    const LoggingData& data = std::get<LoggingData>(read);
    EXPECT_EQ(data.lastDepthIndex(), 100);
    EXPECT_FLOAT_EQ(data.depth.back(), 25.0f);
    // Eight runs occupy indices 0 to 7, so run 7 exists and run 8 does not.
    EXPECT_TRUE(data.hasRun(7));
    EXPECT_FALSE(data.hasRun(8));
    EXPECT_EQ(data.valueUnit, "kΩ･cm");
}

}  // namespace
}  // namespace qz
