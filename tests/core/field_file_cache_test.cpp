/*
 * Checks that FieldFileCache returns what the direct readers return for pumping, JFT and logging
 * files. It must also repeat their side effects on every use, cached or not: level readings added
 * to the LevelStore and borehole fields written to the Survey. FilesRead counts real reads and so
 * shows which answers came from the cache. Only files whose modification time lies well in the
 * past are kept, a changed file is read again even with size and time unchanged, and failed reads
 * are not kept. Whole chart runs through a warm cache must record the same operations as runs from
 * the files.
 */
#include "support/test_paths.h"
#include "fielddata/field_file_cache.h"

#include "chart_test_support.h"
#include "document/survey_file.h"
#include "fielddata/jft_file.h"
#include "fielddata/pump_test.h"
#include "heavy_survey.h"
#include "settings/settings.h"
#include "temp_folder.h"
#include "test_file_fixtures.h"

#include <gtest/gtest.h>

#include <chrono>

namespace qz {
namespace {

using test::TempFolder;
using test::WriteBytes;
using test::WriteCp932;

// Pumping test of the older layout, which appends its last recovery level.
const char* const kAqt001 =
    "\"AQT001\"\r\n\"t\",\"B\",15,17\r\n2,6,2,2,1,999\r\n0,\"\",\"\",\"\"\r\n\"a\",\"b\",\"c\",\"d\"\r\n\"\"\r\n"
    "0,0\r\n10,100\r\n1,4.5\r\n2,3.5\r\n";

// Gives the file a modification time long past, as files have that were not
// just written: only such files are kept.
void Settle(const std::filesystem::path& path) {
    // One hour back is well outside the window in which a just-written file is read afresh on
    // every call.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
}

std::vector<LevelReading> Readings(const LevelStore& store, int source) {
    std::vector<LevelReading> readings;
    // Readings are numbered from 1 to Count inclusive.
    for (int n = 1; n <= store.Count(source); ++n) readings.push_back(store.Reading(source, n));
    return readings;
}

// Compares the four fields with exact equality, so any difference from the direct read fails.
bool SameReadings(const std::vector<LevelReading>& a, const std::vector<LevelReading>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].upperDepth != b[i].upperDepth || a[i].lowerDepth != b[i].lowerDepth ||
            a[i].direction != b[i].direction || a[i].level != b[i].level)
            return false;
    return true;
}

TEST(FieldFileCache, AnswersAsTheReadersAndAddsTheirLevelReadingsOnEveryUse) {
    TempFolder dir;
    WriteBytes(dir / "P.AQT", kAqt001);
    test::JftFixture jft;
    jft.points = {{0, 10}, {30, 20}, {60, 25}};
    WriteBytes(dir / "J.JFE", test::Jft001(jft));
    Settle(dir / "P.AQT");
    Settle(dir / "J.JFE");
    Settings settings;

    // A separate LevelStore filled by the plain readers holds the readings that each cached use
    // must reproduce.
    LevelStore direct;
    auto pump = ReadPumpTest(dir / "P.AQT", settings, direct);
    auto jftTest = ReadJftTest(dir / "J.JFE", direct);
    ASSERT_TRUE(std::holds_alternative<CurrentTest>(pump));
    ASSERT_TRUE(std::holds_alternative<JftTest>(jftTest));

    FieldFileCache cache;
    // Each use starts with an empty LevelStore, yet must receive the same readings. FilesRead of 2
    // after three uses shows each file was read only once.
    for (int use = 0; use < 3; ++use) {
        LevelStore levels;
        auto cachedPump = cache.ReadPumpTest(dir / "P.AQT", settings, levels);
        auto cachedJft = cache.ReadJftTest(dir / "J.JFE", levels);
        ASSERT_TRUE(std::holds_alternative<CurrentTest>(cachedPump));
        EXPECT_EQ(std::get<CurrentTest>(cachedPump).RecLevel, std::get<CurrentTest>(pump).RecLevel);
        EXPECT_EQ(std::get<CurrentTest>(cachedPump).PumpRows, std::get<CurrentTest>(pump).PumpRows);
        ASSERT_TRUE(std::holds_alternative<std::shared_ptr<const JftTest>>(cachedJft));
        EXPECT_EQ(std::get<std::shared_ptr<const JftTest>>(cachedJft)->points.size(), 3u);
        EXPECT_TRUE(SameReadings(Readings(levels, kPumpTestSource), Readings(direct, kPumpTestSource)));
        EXPECT_TRUE(SameReadings(Readings(levels, kJftSource), Readings(direct, kJftSource)));
    }
    EXPECT_EQ(cache.FilesRead(), 2);
}

TEST(FieldFileCache, AChangedFileIsReadAgainEvenWithItsSizeAndTimeKept) {
    TempFolder dir;
    const auto path = dir / "J.JFE";
    test::JftFixture jft;
    jft.points = {{0, 10}, {30, 20}, {60, 25}};
    WriteBytes(path, test::Jft001(jft));
    Settle(path);
    // The settled time is saved so it can be put back after the rewrite.
    const auto written = std::filesystem::last_write_time(path);
    FieldFileCache cache;
    LevelStore levels;
    ASSERT_EQ(std::get<std::shared_ptr<const JftTest>>(cache.ReadJftTest(path, levels))->points[2].head, 25);

    // Same length, same modification time: an editor that keeps the time,
    // or two saves within the clock's step.
    jft.points[2].second = 35;
    // Changing 25 to 35 keeps the file's length, and the old time is restored, so the cache has to
    // notice the changed content itself.
    WriteBytes(path, test::Jft001(jft));
    std::filesystem::last_write_time(path, written);
    EXPECT_EQ(std::get<std::shared_ptr<const JftTest>>(cache.ReadJftTest(path, levels))->points[2].head, 35);

    // Replaced through a rename, as programs save atomically.
    jft.points[2].second = 45;
    // The replacement is settled before the rename so that it is not read again merely for being
    // new.
    WriteBytes(dir / "new", test::Jft001(jft));
    Settle(dir / "new");
    std::filesystem::rename(dir / "new", path);
    EXPECT_EQ(std::get<std::shared_ptr<const JftTest>>(cache.ReadJftTest(path, levels))->points[2].head, 45);
    // The three reads are the first one, the same-size edit and the renamed file.
    EXPECT_EQ(cache.FilesRead(), 3);

    std::filesystem::remove(path);
    // Once the file is gone the kept result is not returned; the reader's error is.
    EXPECT_TRUE(std::holds_alternative<ReadError>(cache.ReadJftTest(path, levels)));
}

// A file written within the last seconds may change again within the same
// tick of the file system's clock, unseen in its time: it is read every time.
TEST(FieldFileCache, FilesJustWrittenAreReadEveryTime) {
    TempFolder dir;
    test::JftFixture jft;
    jft.points = {{0, 10}};
    WriteBytes(dir / "J.JFE", test::Jft001(jft));
    FieldFileCache cache;
    LevelStore levels;
    // Without Settle the file counts as just written, so both calls read it.
    cache.ReadJftTest(dir / "J.JFE", levels);
    cache.ReadJftTest(dir / "J.JFE", levels);
    EXPECT_EQ(cache.FilesRead(), 2);
    Settle(dir / "J.JFE");
    // After Settle the first call reads the file and keeps it, and the second is answered from the
    // cache: 3 reads, not 4.
    cache.ReadJftTest(dir / "J.JFE", levels);
    cache.ReadJftTest(dir / "J.JFE", levels);
    EXPECT_EQ(cache.FilesRead(), 3);
}

TEST(FieldFileCache, UnreadableFilesAreNotKept) {
    TempFolder dir;
    const auto path = dir / "P.AQT";
    // The truncated file fails to parse, so both calls return the error and both count as reads.
    WriteBytes(path, "\"AQT002\"\r\n\"t\"");
    FieldFileCache cache;
    LevelStore levels;
    Settings settings;
    EXPECT_TRUE(std::holds_alternative<ReadError>(cache.ReadPumpTest(path, settings, levels)));
    EXPECT_TRUE(std::holds_alternative<ReadError>(cache.ReadPumpTest(path, settings, levels)));
    EXPECT_EQ(cache.FilesRead(), 2);
}

TEST(FieldFileCache, ReadingsThatDependOnTheSettingsFollowThem) {
    TempFolder dir;
    // An untagged file takes its calculation method from the settings.
    WriteBytes(dir / "P.AQT", "\"KB1P02\"\r\n20\r\n22,3.0\r\n9.0,2,2,0,4,0,0,15,60,1,5.0,2,4.0");
    FieldFileCache cache;
    LevelStore levels;
    Settings settings;
    // The order 0, 1, 0 shows that a result read under one method is not handed back after the
    // setting changes, in either direction.
    for (int16_t method : {0, 1, 0}) {
        settings.KeisanShiki = method;
        EXPECT_EQ(std::get<CurrentTest>(cache.ReadPumpTest(dir / "P.AQT", settings, levels)).Method, method);
    }
}

TEST(FieldFileCache, AnOldLoggingFileNamesTheBoreholeOnEveryUse) {
    TempFolder dir;
    // The old layout carries the boring number and depth, which the reader writes into the Survey.
    WriteCp932(dir / "OLD.SDT", "\"OLD\",\"B-7\",12.5,2,1,0,0\r\n\"1回目\",1.5,2.5\r\n");
    Settle(dir / "OLD.SDT");
    FieldFileCache cache;
    // Each use gets a fresh Survey, yet B-7 and 12.5 must appear. A single read in total shows the
    // second use was served from the cache.
    for (int use = 0; use < 2; ++use) {
        Survey survey;
        auto read = cache.ReadLoggingFile(dir / "OLD.SDT", survey);
        ASSERT_TRUE(std::holds_alternative<LoggingData>(read)) << std::get<ReadError>(read).reason;
        EXPECT_EQ(survey.bvno, "B-7");
        EXPECT_EQ(survey.BVdep, 12.5f);
    }
    EXPECT_EQ(cache.FilesRead(), 1);
}

// The survey is taken by value, so every run starts from the same copy. The recording surface with
// fixed text metrics turns the drawing into JSON lines that can be compared exactly.
std::string RecordedRun(Survey survey, FieldFileCache& cache) {
    FixedMetricsSurface metrics;
    RecordingSurface recorder(metrics, 1);
    SurfaceParameters parameters;
    parameters.LeftOffset = 40;
    parameters.BaseOffset = 250;
    ChartCarryOver carryOver;
    carryOver.fieldFiles = &cache;
    DrawChart(survey, Settings{}, recorder, parameters, carryOver, false);
    return recorder.JsonLines();
}

Survey ReadExample(const std::string& name) {
    Survey survey;
    auto error = ReadSurveyFile(std::filesystem::path(QUZERIN_EXAMPLES) / name, survey, Settings{});
    EXPECT_FALSE(error) << error->reason;
    return survey;
}

// A run from a warm cache draws exactly what a run from the files draws.
TEST(FieldFileCache, CachedChartRunsDrawTheSameOperations) {
    TempFolder dir;
    std::vector<Survey> surveys = {ReadExample("KB-1.GWA"), ReadExample("KB-2.GWA"),
                                   bench::WriteHeavySurvey(dir.path(), QUZERIN_EXAMPLES, bench::HeavySizes())};
    // The heavy survey's files and their folder are settled so that all of them can be kept.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) Settle(entry.path());
    Settle(dir.path());
    for (const Survey& survey : surveys) {
        // fresh gives the run from the files, and kept is warmed by one run. A third run on kept
        // must then match the first and read no further file.
        FieldFileCache fresh, kept;
        const std::string fromFiles = RecordedRun(survey, fresh);
        RecordedRun(survey, kept);
        const long read = kept.FilesRead();
        EXPECT_GT(read, 0);
        EXPECT_EQ(RecordedRun(survey, kept), fromFiles) << survey.surveyPath;
        EXPECT_EQ(kept.FilesRead(), read);
    }

    // A test file changed between two runs shows at the next one.
    Survey& heavy = surveys[2];
    // A new cache, warmed by the run before the edit.
    FieldFileCache kept;
    const std::string before = RecordedRun(heavy, kept);
    std::string jft = test::ReadBytes(dir / "HJ07.JFE");
    // -16.80 has the same length as -14.80. The file is rewritten without Settle, so it counts as
    // just written.
    jft.replace(jft.find("-14.80"), 6, "-16.80");   // the upper depth of test 7
    WriteBytes(dir / "HJ07.JFE", jft);
    FieldFileCache fresh;
    const std::string after = RecordedRun(heavy, kept);
    EXPECT_NE(after, before);
    // The run after the edit must equal a run from an empty cache, so nothing from before the edit
    // is left.
    EXPECT_EQ(after, RecordedRun(heavy, fresh));
}

}  // namespace
}  // namespace qz
