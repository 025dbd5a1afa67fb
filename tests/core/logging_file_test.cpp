/*
 * Checks ParseLoggingFile on text built in memory: the tagged SDC00x formats (a header with the
 * last depth index, run numbers and run labels, then one line per depth point), the old "OLD"
 * format whose depths rise from the hole bottom, a range of malformed inputs, and the bound on the
 * point index. TaggedHeader and Point build the text. ParsedLogging turns a ReadError into a
 * non-fatal failure and returns an empty LoggingData, so the expectations after it still run. The
 * Survey passed in is checked too: only the old format writes the borehole name and depth into it,
 * and a failed parse leaves it as it was.
 */
#include "fielddata/logging_file.h"

#include "document/survey.h"

#include <gtest/gtest.h>

#include <string>

namespace qz {
namespace {

// Header of a tagged file up to the run labels; N is the last depth index.
std::string TaggedHeader(const std::string& tag, int lastIndex) {
    // The fourth field of the third line is N, the last depth index, so N = 3 means four point
    // lines follow. The run-number line and the run-label line each have ten fields, and only the
    // first four labels are non-empty.
    return "\"" + tag + "\"\r\n\"KB-1\",\"2024/05/12\",0,0\r\n\"\",0,0," + std::to_string(lastIndex) +
           "\r\n\"a\",\"b\"\r\n\"c\",\"d\"\r\n\"e\",\"f\"\r\n"
           "0,30,60,120,0,0,0,0,0,0\r\n"
           "\"0分\",\"30分\",\"60分\",\"120分\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
}

std::string Point(float depth, float base) {
    std::string line = std::to_string(depth);
    // The depth comes first, then kLoggingRuns values: runs 0 to 3 hold base to base + 3 and the
    // rest hold 0. Point(3.0f, 30) gives
    // "3.000000,30.000000,31.000000,32.000000,33.000000,0.000000,...", with the six decimals of
    // std::to_string.
    for (int r = 0; r < kLoggingRuns; ++r) line += "," + std::to_string(r < 4 ? base + r : 0.0f);
    return line + "\r\n";
}

LoggingData ParsedLogging(const std::string& text, Survey& survey) {
    auto result = ParseLoggingFile(text, "KB-1.SDT", survey);
    // A parse error fails the test with its reason, but the test goes on against default data
    // instead of stopping here.
    if (auto* error = std::get_if<ReadError>(&result)) ADD_FAILURE() << error->reason;
    return std::holds_alternative<LoggingData>(result) ? std::get<LoggingData>(result) : LoggingData{};
}

TEST(LoggingFile, Sdc002HoldsElevenNumbersPerPoint) {
    std::string text = TaggedHeader("SDC002", 3);
    // j = 0..3 gives depths 1 to 4 and bases 10, 20, 30 and 40, so point 2 holds 30 for run 0 and
    // 33 for run 3 (value is indexed [point][run]).
    for (int j = 0; j <= 3; ++j) text += Point(1.0f + j, 10.0f * (j + 1));
    Survey survey;
    survey.bvno = "KB-1";
    LoggingData d = ParsedLogging(text, survey);
    ASSERT_EQ(d.lastDepthIndex(), 3);
    EXPECT_FLOAT_EQ(d.depth[0], 1.0f);
    EXPECT_FLOAT_EQ(d.depth[3], 4.0f);
    EXPECT_FLOAT_EQ(d.value[2][0], 30.0f);
    EXPECT_FLOAT_EQ(d.value[2][3], 33.0f);
    EXPECT_EQ(d.runLabel[3], "120分");
    // Run 4's label in the header is empty.
    EXPECT_FALSE(d.hasRun(4));
    EXPECT_FLOAT_EQ(d.runNumber[2], 60.0f);
    // SDC002 text carries no unit, so the default unit stays.
    EXPECT_EQ(d.valueUnit, "kΩ･cm");
    EXPECT_EQ(survey.bvno, "KB-1");   // only the old format names the borehole
}

TEST(LoggingFile, Sdc003ReplacesTheValueUnit) {
    std::string text = TaggedHeader("SDC003", 0) + Point(0.5f, 1);
    // After the point come a five-field line, a four-field line, one six-field line per run, and
    // then the line whose second field is the unit.
    text += "0,0,0,0,0\r\n0,0,0,0\r\n";
    for (int r = 0; r < kLoggingRuns; ++r) text += "0,0,0,\"x\",0,0\r\n";
    text += "0,\"Ω･m\",0\r\n";
    Survey survey;
    EXPECT_EQ(ParsedLogging(text, survey).valueUnit, "Ω･m");
}

TEST(LoggingFile, OldFormatRisesFromTheHoleBottomAndNamesTheBorehole) {
    // D = 20, C = 5, K = 2, S = 2: depth(j) = 20 - (j + 2) * 0.25.
    const std::string text =
        "\"OLD\",\"B-7\",20,5,2,15,2\r\n"
        "\"15分\",1,2,3,4,5\r\n"
        "\"30分\",6,7,8,9,10\r\n";
    Survey survey;
    // Starting at 25 means the later 20 can only have come from the file's D.
    survey.BVdep = 25;
    LoggingData d = ParsedLogging(text, survey);
    // C = 5 points give indices 0 to 4. By the formula, j = 0 gives 20 − 2 × 0.25 = 19.5 and j = 4
    // gives 20 − 6 × 0.25 = 18.5.
    ASSERT_EQ(d.lastDepthIndex(), 4);
    const float depths[] = {19.5f, 19.25f, 19.0f, 18.75f, 18.5f};
    for (int j = 0; j < 5; ++j) EXPECT_FLOAT_EQ(d.depth[j], depths[j]) << j;
    // Run "15分" holds 1 to 5, so point 4 of run 0 is 5. Run "30分" starts with 6. Run 2 is absent
    // and reads 0.
    EXPECT_FLOAT_EQ(d.value[4][0], 5.0f);
    EXPECT_FLOAT_EQ(d.value[0][1], 6.0f);
    EXPECT_FLOAT_EQ(d.value[0][2], 0.0f);
    EXPECT_EQ(d.runLabel[1], "30分");
    EXPECT_FALSE(d.hasRun(2));
    EXPECT_FLOAT_EQ(d.runNumber[0], 15.0f);
    EXPECT_FLOAT_EQ(d.runNumber[1], kLoggingMissingRun);
    EXPECT_EQ(survey.bvno, "B-7");
    EXPECT_FLOAT_EQ(survey.BVdep, 20.0f);
    // The third element is the hole depth, 20, taken from D.
    EXPECT_EQ(survey.logging.depthRange, (std::array<float, 3>{0, 0, 20}));
}

TEST(LoggingFile, MalformedFilesAreReadErrorsAndLeaveTheSurvey) {
    // N is one past kLoggingMaxPointIndex, and all N + 1 points are present, so the index is the
    // only fault.
    std::string tooMany = TaggedHeader("SDC001", kLoggingMaxPointIndex + 1);
    for (int j = 0; j <= kLoggingMaxPointIndex + 1; ++j) tooMany += Point(j * 0.1f, 1);
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty file", ""},
        {"tagged header cut short", "\"SDC002\"\r\n\"KB-1\",\"\",0,0\r\n"},
        {"fewer points than N says", TaggedHeader("SDC002", 2) + Point(1, 1)},
        {"depth index beyond the store", tooMany},
        {"negative depth index", TaggedHeader("SDC002", -2)},
        {"SDC003 without its unit", TaggedHeader("SDC003", 0) + Point(0.5f, 1)},
        {"old format: more than ten runs", "\"OLD\",\"B-7\",20,1,11,0,0\r\n"},
        {"old format: more points than the store", "\"OLD\",\"B-7\",20,802,1,0,0\r\n"},
        {"old format: negative point count", "\"OLD\",\"B-7\",20,-1,1,0,0\r\n"},
        {"value that is not a number", TaggedHeader("SDC002", 0) + "0.5,1,2,x,0,0,0,0,0,0,0\r\n"},
        {"old format: run cut short", "\"OLD\",\"B-7\",20,3,1,0,0\r\n\"15分\",1,2\r\n"},
    };
    // Each case starts from bvno "KB-1" and BVdep 25. Finding them unchanged shows that a failed
    // parse writes nothing to the survey, old-format cases included.
    for (const Case& c : cases) {
        Survey survey;
        survey.bvno = "KB-1";
        survey.BVdep = 25;
        EXPECT_TRUE(std::holds_alternative<ReadError>(ParseLoggingFile(c.text, "x.SDT", survey))) << c.what;
        EXPECT_EQ(survey.bvno, "KB-1") << c.what;
        EXPECT_FLOAT_EQ(survey.BVdep, 25.0f) << c.what;
    }
}

TEST(LoggingFile, TheStoreHoldsPointsZeroToEightHundred) {
    // Index kLoggingMaxPointIndex itself is accepted. Together with the "tooMany" case, this pins
    // the bound from both sides.
    std::string text = TaggedHeader("SDC001", kLoggingMaxPointIndex);
    for (int j = 0; j <= kLoggingMaxPointIndex; ++j) text += Point(j * 0.05f, 1);
    Survey survey;
    EXPECT_EQ(ParsedLogging(text, survey).lastDepthIndex(), kLoggingMaxPointIndex);
}

}  // namespace
}  // namespace qz
