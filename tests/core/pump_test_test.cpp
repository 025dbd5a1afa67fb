/*
 * Checks the reader that turns pump-test text into a CurrentTest. It also checks when the reader
 * appends the final recovery level to a LevelStore under kPumpTestSource. Files tagged AQT002
 * append nothing, while AQT001 and untagged files append one reading each. Every bad input must
 * come back as a ReadError naming the file and the offending field, and must leave the store
 * untouched. ReadPumpTest adds reading from disk, with a size limit, on top of ParsePumpTest.
 */
#include "fielddata/level_store.h"
#include "fielddata/pump_test.h"
#include "fielddata/test_fields.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace qz {
namespace {

// Interval 10-12 m, static level 2.5, pumping stopped at 8.4, four pumping
// rows, three recovery rows, pumping test, window 3; simple Jacob.
const char* kAqt002 =
    "\"AQT002\"\r\n\"揚水試験\",\"KB-1\",10,12\r\n2.5,8.4,4,3,0,3\r\n1,\"Q= 1.00\",\"1.00\",\"-3\"\r\n"
    "\"a\",\"b\",\"c\",\"d\"\r\n\"comment, with comma\"\r\n"
    "0,0\r\n10,20\r\n20,20\r\n30,20\r\n"
    "1,6.0,1\r\n2,4.0,0\r\n5,3.0,0\r\n";

// Tag AQT001, test kind 1, depths 15 to 17, two pumping rows and two recovery rows without skip
// flags; its last recovery level, 3.5, is the reading the second test expects to be appended.
const char* kPumpAqt001 =
    "\"AQT001\"\r\n\"注水試験\",\"KB-1\",15,17\r\n4.0,1.0,2,2,1,0\r\n0,\"\",\"\",\"\"\r\n"
    "\"a\",\"b\",\"c\",\"d\"\r\n\"\"\r\n"
    "0,0\r\n10,50\r\n"
    "1,2.0\r\n3,3.5\r\n";

// Has no tag line, so the first field is the name and the method line is absent; Method then comes
// from Settings::KeisanShiki, and the last recovery level 4.0 is appended.
const char* kUntagged =
    "\"KB1P02\",20,22\r\n3.0,9.0,2,2,0,4\r\n"
    "0,0\r\n15,60\r\n"
    "1,5.0\r\n2,4.0\r\n";

// Reports a parse error as a non-fatal failure and returns an empty CurrentTest, so the caller's
// expectations fail instead of reading a missing alternative.
CurrentTest Read(const std::string& text, LevelStore& store, int16_t keisanShiki = 0) {
    Settings settings;
    settings.KeisanShiki = keisanShiki;
    auto result = ParsePumpTest(text, "test.AQT", settings, store);
    if (auto* error = std::get_if<ReadError>(&result)) ADD_FAILURE() << error->reason;
    return std::get_if<CurrentTest>(&result) ? std::get<CurrentTest>(result) : CurrentTest{};
}

// Pumping rows are stored from index 0, so four rows end at index 3, while recovery rows start at
// index 1; the third recovery column becomes RecSkip.
TEST(PumpTestReader, Aqt002ReadsHeaderTablesAndExclusionsAndAppendsNoReading) {
    LevelStore store;
    CurrentTest t = Read(kAqt002, store);
    EXPECT_EQ(t.TopDepth, 10);
    EXPECT_EQ(t.BottomDepth, 12);
    EXPECT_EQ(t.StaticLevel, 2.5f);
    EXPECT_EQ(t.PumpLevel, 8.4f);
    EXPECT_EQ(t.PumpRows, 3);           // index of the last pumping row
    EXPECT_EQ(t.PumpTime[3], 30);       // the pumping duration
    EXPECT_EQ(t.RecRows, 3);
    EXPECT_EQ(t.FitWindow, 3);
    EXPECT_EQ(t.Method, 1);
    EXPECT_EQ(t.QText, "Q= 1.00");
    EXPECT_EQ(t.KMantissa, "1.00");
    EXPECT_EQ(t.KExponent, "-3");
    EXPECT_EQ(t.RecTime[3], 5);
    EXPECT_EQ(t.RecLevel[3], 3.0f);
    EXPECT_EQ(t.RecSkip[1], 1);
    EXPECT_EQ(t.RecSkip[2], 0);
    EXPECT_EQ(store.Count(kPumpTestSource), 0);
}

// Both files go into one store, so their readings sit at positions 1 and 2 in reading order.
TEST(PumpTestReader, OlderVersionsAppendTheLastRecoveryLevel) {
    LevelStore store;
    CurrentTest injection = Read(kPumpAqt001, store);
    EXPECT_EQ(injection.TestKind, 1);
    EXPECT_EQ(injection.PumpRows, 1);
    EXPECT_EQ(injection.RecSkip[1], 0);
    CurrentTest untagged = Read(kUntagged, store, 1);
    EXPECT_EQ(untagged.TopDepth, 20);
    EXPECT_EQ(untagged.Method, 1);   // from the setting
    EXPECT_EQ(untagged.PumpTime[1], 15);

    ASSERT_EQ(store.Count(kPumpTestSource), 2);
    const LevelReading& first = store.Reading(kPumpTestSource, 1);
    EXPECT_EQ(first.upperDepth, 15);
    EXPECT_EQ(first.lowerDepth, 17);
    EXPECT_EQ(first.direction, kFalling);   // injection
    EXPECT_EQ(first.level, 3.5f);
    const LevelReading& second = store.Reading(kPumpTestSource, 2);
    EXPECT_EQ(second.direction, kRising);
    EXPECT_EQ(second.level, 4.0f);
}

TEST(PumpTestReader, LowerCaseTagIsTheNameOfAnUntaggedFile) {
    LevelStore store;
    std::string text = kUntagged;
    // Overwrites the six characters after the opening quote; the lower-case name is not taken as a
    // tag, so the file still reads as untagged.
    text.replace(1, 6, "aqt001");
    CurrentTest t = Read(text, store, 0);
    EXPECT_EQ(t.TopDepth, 20);
    EXPECT_EQ(t.Method, 0);
    EXPECT_EQ(store.Count(kPumpTestSource), 1);
}

TEST(PumpTestReader, LineBreaksOnlySeparateFields) {
    LevelStore store;
    // Fields are name, 20, 22, 3.0, 9.0, then row counts 2 and 2, kind 0, window 4, then pump rows
    // (0,0) (15,60) and recovery rows (1,5.0) (2,4.0), whatever line they fall on.
    CurrentTest t = Read("\"KB1P02\"\r\n20\r\n22,3.0\r\n9.0,2,2,0,4,0,0,15,60,1,5.0,2,4.0", store);
    EXPECT_EQ(t.BottomDepth, 22);
    EXPECT_EQ(t.RecLevel[2], 4.0f);
}

TEST(PumpTestReader, NineStoredPumpRowsEndAtRowEight) {
    // Nine pumping rows at times 0, 5, …, 40 and no recovery rows; the last pumping row lands at
    // index 8.
    std::string text = "\"X\",1,2\r\n1,2,9,0,0,4\r\n";
    for (int i = 0; i < 9; ++i) text += std::to_string(i * 5) + ",10\r\n";
    LevelStore store;
    CurrentTest t = Read(text, store);
    EXPECT_EQ(t.PumpRows, 8);
    EXPECT_EQ(t.PumpTime[8], 40);
    EXPECT_EQ(store.Count(kPumpTestSource), 0);   // no recovery rows, no final level
}

TEST(PumpTestReader, BadFilesAreReadErrorsAndAppendNothing) {
    struct Case {
        const char* name;
        std::string text;
        const char* reasonPart;
    };
    // Together with the full-capacity test these bound the counts: 101 pumping rows and 100
    // recovery rows are accepted, 102 and 101 are not.
    const Case cases[] = {
        {"ends early", "\"X\",10,12\r\n2,3,2,2,0,4\r\n0,0\r\n5,10\r\n1,3\r\n", "ends before RecTime(2)"},
        {"text where a number belongs", "\"X\",10,12\r\n2,3,1,1,0,4\r\n0,abc\r\n1,3\r\n", "PumpVolume(0)"},
        {"number with trailing text", "\"X\",10,12m\r\n2,3,0,0,0,4\r\n", "BottomDepth"},
        {"too many recovery rows", "\"X\",10,12\r\n2,3,0,101,0,4\r\n", "RecRows"},
        {"too many pumping rows", "\"X\",10,12\r\n2,3,102,0,0,4\r\n", "PumpRows"},
        {"fractional row count", "\"X\",10,12\r\n2,3,1.5,0,0,4\r\n", "PumpRows"},
        {"negative row count", "\"X\",10,12\r\n2,3,0,-1,0,4\r\n", "RecRows"},
        {"kind out of range", "\"X\",10,12\r\n2,3,0,0,40000,4\r\n", "TestKind"},
        {"overflowing number", "\"X\",10,1e99\r\n2,3,0,0,0,4\r\n", "BottomDepth"},
        {"unclosed quote", "\"AQT001\"\r\n\"open,10,12\r\n", "not closed"},
        {"empty file", "", "ends before"},
    };
    Settings settings;
    for (const Case& c : cases) {
        LevelStore store;
        auto result = ParsePumpTest(c.text, "bad.AQT", settings, store);
        auto* error = std::get_if<ReadError>(&result);
        ASSERT_NE(error, nullptr) << c.name;
        EXPECT_EQ(error->file, "bad.AQT");
        EXPECT_NE(error->reason.find(c.reasonPart), std::string::npos) << c.name << ": " << error->reason;
        EXPECT_EQ(store.Count(kPumpTestSource), 0) << c.name;
    }
}

// Pumping times 0 to 100 fill indices 0 to 100, and recovery times 1 to 100 fill indices 1 to 100.
TEST(PumpTestReader, FullCapacityTablesAreRead) {
    std::string text = "\"X\",10,12\r\n2,3,101,100,0,4\r\n";
    for (int i = 0; i < 101; ++i) text += std::to_string(i) + ",1\r\n";
    for (int i = 1; i <= 100; ++i) text += std::to_string(i) + ",2.5\r\n";
    LevelStore store;
    CurrentTest t = Read(text, store);
    EXPECT_EQ(t.PumpRows, 100);
    EXPECT_EQ(t.PumpTime[100], 100);
    EXPECT_EQ(t.RecTime[100], 100);
}

TEST(PumpTestReader, MissingAndOversizeFilesAreReadErrors) {
    Settings settings;
    LevelStore store;
    // The process id keeps concurrent test runs from sharing a directory.
    auto dir = std::filesystem::temp_directory_path() / ("quzerin_pump_reader-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(std::holds_alternative<ReadError>(ReadPumpTest(dir / "none.AQT", settings, store)));
    auto big = dir / "big.AQT";
    {
        std::ofstream out(big, std::ios::binary);
        // The header plus kMaxTestFileBytes spaces makes the file strictly larger than the limit.
        out << "\"X\",10,12\r\n2,3,0,0,0,4\r\n" << std::string(kMaxTestFileBytes, ' ');
    }
    auto result = ReadPumpTest(big, settings, store);
    ASSERT_TRUE(std::holds_alternative<ReadError>(result));
    EXPECT_NE(std::get<ReadError>(result).reason.find("larger"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qz
