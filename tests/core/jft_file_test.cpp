/*
 * Checks how JFT test files become a JftTest. The three tags are read, and JFT003's upward depths
 * and metre heads are turned into downward depths and centimetres. A successful read appends the
 * final level to the JFT source of a LevelStore. Malformed text gives a ReadError and leaves the
 * store untouched. Parsed wraps ParseJftTest so each test can work on the JftTest directly.
 */
#include "fielddata/jft_file.h"

#include "fielddata/level_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace qz {
namespace {

// Each call gets a fresh LevelStore. A ReadError is reported as a test failure, and an empty
// JftTest is returned so the caller's checks still run.
JftTest Parsed(const std::string& text) {
    LevelStore levels;
    auto result = ParseJftTest(text, "test.JFE", levels);
    if (auto* error = std::get_if<ReadError>(&result)) ADD_FAILURE() << error->reason;
    return std::holds_alternative<JftTest>(result) ? std::get<JftTest>(result) : JftTest{};
}

// The instrument's layout: depths upwards (negative), heads in metres, the
// pipe diameter on line 9.
constexpr const char* kJft003 =
    "\"JFT003\"\r\n"
    "\"KB-1\",\"2024/05/10\",\"JFT\",\"\",\"\",1\r\n"
    "-12.0,-15.0,0,0,0,0\r\n"
    "0,-10.0,6.6,0\r\n"
    "2.5,\"\",1\r\n"
    "1,3,2,3\r\n"
    "\"comment\"\r\n"
    "\"a\",\"b\"\r\n"
    "0,0,5.0,0,\"x\"\r\n"
    "0,2.3\r\n"
    "30,0.75\r\n"
    "60,2.5\r\n";

// -12.0 and -15.0 become 12 and 15 m, the gauge at -10.0 becomes 10 m, and heads of 2.3 and 0.75 m
// become 230 and 75 cm.
TEST(JftFile, Jft003TurnsDepthsDownwardsAndHeadsIntoCentimetres) {
    JftTest t = Parsed(kJft003);
    EXPECT_FLOAT_EQ(t.upperDepth, 12.0f);
    EXPECT_FLOAT_EQ(t.lowerDepth, 15.0f);
    EXPECT_FLOAT_EQ(t.gaugeDepth, 10.0f);
    EXPECT_FLOAT_EQ(t.holeDiameter, 6.6f);
    EXPECT_FLOAT_EQ(t.pipeDiameter, 5.0f);
    EXPECT_FLOAT_EQ(t.headOffset, 2.5f);   // used as read, not scaled
    EXPECT_EQ(t.methodFlag, 1);
    EXPECT_EQ(t.shapeFlag, 1);
    EXPECT_EQ(t.firstPoint, 2);
    EXPECT_EQ(t.lastPoint, 3);
    ASSERT_EQ(t.points.size(), 3u);
    EXPECT_FLOAT_EQ(t.points[0].head, 230.0f);
    EXPECT_FLOAT_EQ(t.points[1].time, 30.0f);
    EXPECT_FLOAT_EQ(t.points[1].head, 75.0f);
}

// One reading is already in the JFT source, so the parsed file's level becomes the second reading
// there.
TEST(JftFile, ReadingAppendsTheFinalLevelToTheJftSource) {
    LevelStore levels;
    levels.Append(kJftSource, 1, 2, 0, 1.5f);
    ASSERT_TRUE(std::holds_alternative<JftTest>(ParseJftTest(kJft003, "a.JFE", levels)));
    ASSERT_EQ(levels.Count(kJftSource), 2);
    // Last head 250 cm with the gauge at 10.0 m: 10.0 - 2.5 = 7.50 GL-m;
    // the direction is the method flag (1).
    const LevelReading& r = levels.Reading(kJftSource, 2);
    EXPECT_FLOAT_EQ(r.upperDepth, 12.0f);
    EXPECT_FLOAT_EQ(r.lowerDepth, 15.0f);
    EXPECT_FLOAT_EQ(r.direction, 1.0f);
    EXPECT_FLOAT_EQ(r.level, 7.5f);
    EXPECT_EQ(levels.Count(kPumpTestSource), 0);
}

// Both tags share one header; JFT002 adds a quoted line before the data, and neither tag rescales
// depths or heads.
TEST(JftFile, Jft001AndJft002TakeValuesAsWritten) {
    const std::string header =
        "\"KB-1\",\"\",\"\",\"\",\"\",0\r\n"
        "8.0,9.0,0,0\r\n"
        "0,8.5,6.6,4.0\r\n"
        "0,\"\",0\r\n"
        "1,2,1,2\r\n"
        "\"comment\"\r\n";
    const std::string data = "0,850\r\n20,600\r\n";
    for (const std::string& text : {"\"JFT001\"\r\n" + header + data,
                                    "\"JFT002\"\r\n" + header + "\"a\",\"b\"\r\n" + data}) {
        JftTest t = Parsed(text);
        EXPECT_FLOAT_EQ(t.upperDepth, 8.0f);
        EXPECT_FLOAT_EQ(t.lowerDepth, 9.0f);
        EXPECT_FLOAT_EQ(t.gaugeDepth, 8.5f);
        EXPECT_FLOAT_EQ(t.pipeDiameter, 4.0f);
        ASSERT_EQ(t.points.size(), 2u) << text;
        EXPECT_FLOAT_EQ(t.points[0].head, 850.0f);
        EXPECT_FLOAT_EQ(t.points[1].time, 20.0f);
        EXPECT_FLOAT_EQ(t.FinalLevel(), 2.5f);   // 8.5 - 600 / 100
    }
}

// Negating a read 0 in single precision would give -0.0, so this checks that the stored depth has
// no sign bit.
TEST(JftFile, WrittenZeroDepthStaysPositiveZero) {
    std::string text = kJft003;
    text.replace(text.find("-12.0"), 5, "0");
    EXPECT_FALSE(std::signbit(Parsed(text).upperDepth));
}

TEST(JftFile, MalformedFilesAreReadErrors) {
    std::string tooLong = "\"JFT001\"\r\n\"\",\"\",\"\",\"\",\"\",0\r\n1,2,0,0\r\n0,1,6,4\r\n0,\"\",0\r\n1,2,1,2\r\n\"\"\r\n";
    // This writes kJftMaxPoints + 1 data lines, one more than a test may hold.
    for (int i = 0; i <= kJftMaxPoints; ++i) tooLong += std::to_string(i) + ",100\r\n";
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"tag in lower case", std::string(kJft003).replace(1, 6, "jft003")},
        {"empty file", ""},
        {"ends inside the header", "\"JFT001\"\r\n\"\",\"\",\"\",\"\",\"\",0\r\n1,2,0,0\r\n"},
        {"data line without head", std::string(kJft003) + "90"},
        {"head that is not a number", std::string(kJft003) + "90,abc\r\n"},
        {"gauge depth that is not a number", std::string(kJft003).replace(std::string(kJft003).find("-10.0"), 5, "x")},
        {"more points than the store", tooLong},
    };
    // Each malformed file must leave the store empty, so no level is appended until the whole file
    // has parsed.
    for (const Case& c : cases) {
        LevelStore levels;
        EXPECT_TRUE(std::holds_alternative<ReadError>(ParseJftTest(c.text, "x.JFE", levels))) << c.what;
        EXPECT_EQ(levels.Count(kJftSource), 0) << c.what;
    }

    // Cutting the text before its last data line leaves exactly kJftMaxPoints points, and that
    // many still parse.
    std::string full = tooLong.substr(0, tooLong.rfind(std::to_string(kJftMaxPoints) + ",100"));
    EXPECT_EQ(Parsed(full).points.size(), static_cast<size_t>(kJftMaxPoints));
}

// The error names the file by the path it was given.
TEST(JftFile, MissingFileIsReadError) {
    LevelStore levels;
    auto result = ReadJftTest("/nonexistent/KB1J00.JFE", levels);
    ASSERT_TRUE(std::holds_alternative<ReadError>(result));
    EXPECT_EQ(std::get<ReadError>(result).file, "/nonexistent/KB1J00.JFE");
}

}  // namespace
}  // namespace qz
