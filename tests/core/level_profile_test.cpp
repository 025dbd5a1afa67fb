#include "fielddata/level_store.h"
#include "fielddata/profile_grid.h"
#include "document/survey.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

void SetRow(Survey& s, int i, float day, int16_t afterWork, float casing, float hole, float level) {
    s.rows[i] = DrillingRow{5, day, afterWork, casing, hole, level};
}

TEST(LevelStore, HoldsNinetyNineReadingsPerSourceAndDropsTheHundredth) {
    LevelStore store;
    for (int i = 1; i <= 99; ++i) EXPECT_TRUE(store.Append(kPumpTestSource, i, i + 1, kRising, 2));
    EXPECT_FALSE(store.Append(kPumpTestSource, 100, 101, kRising, 2));
    EXPECT_EQ(store.Count(kPumpTestSource), 99);
    EXPECT_EQ(store.DroppedCount(kPumpTestSource), 1);
    EXPECT_EQ(store.Reading(kPumpTestSource, 99).upperDepth, 99);
    EXPECT_EQ(store.Reading(kPumpTestSource, 100).upperDepth, 0);   // no reading 100
    EXPECT_FALSE(store.Append(7, 1, 2, kRising, 2));
    EXPECT_EQ(store.Count(kJftSource), 0);
    store.StartSource(kPumpTestSource);
    EXPECT_EQ(store.Count(kPumpTestSource), 0);
    EXPECT_TRUE(store.Append(kPumpTestSource, 1, 2, kFalling, 3));
}

TEST(ProfileGrid, CellOfADepthIsTakenFromTheSingle) {
    EXPECT_EQ(ProfileCellOf(5.0f), 50);
    EXPECT_EQ(ProfileCellOf(2.3f), 22);   // 2.2999999523
    EXPECT_EQ(ProfileCellOf(0.0f), 0);
    EXPECT_EQ(ProfileCellOf(-0.05f), -1);
}

TEST(ProfileGrid, GridSizesFollowTheDrilledDepth) {
    ProfileGrid grid(25);
    EXPECT_EQ(grid.lastCell(), 5000);
    EXPECT_EQ(grid.lastProfileCell(), 250);
    EXPECT_EQ(ProfileGrid(1e9f).lastCell(), kMaxProfileCell);
    EXPECT_EQ(ProfileGrid(-3).lastCell(), 0);
}

TEST(ProfileGrid, WithoutReadingsRisingIsTheCellDepthAndFallingIsZero) {
    Survey survey;
    survey.BVdep = 3;
    LevelStore store;
    ProfileGrid grid(survey.BVdep);
    grid.Build(survey, store);
    for (int k : {1, 17, 30}) {
        EXPECT_FLOAT_EQ(grid.RisingLevel(k), k * 0.1f);
        EXPECT_EQ(grid.FallingLevel(k), 0);
    }
    EXPECT_EQ(grid.RisingLevel(0), 0);   // cell 0 is never initialised
}

TEST(ProfileGrid, DrillingRowsTakeTheirDirectionFromThePrecedingRow) {
    struct Case {
        const char* name;
        float evening, morning;
        float direction;
    };
    const Case cases[] = {
        {"level rose overnight", 3.2f, 2.8f, kRising},
        {"level fell overnight", 2.8f, 3.2f, kFalling},
        {"level stayed", 3.0f, 3.0f, kFalling},
    };
    for (const Case& c : cases) {
        Survey s;
        SetRow(s, 0, 1, 0, 2, 5, 2.5f);          // first row: no direction
        SetRow(s, 1, 1, 1, 2, 5, c.evening);     // after work: not stored
        SetRow(s, 2, 2, 0, 2, 5, c.morning);
        LevelStore store;
        AppendDrillingReadings(s, store);
        ASSERT_EQ(store.Count(kDrillingSource), 2) << c.name;
        EXPECT_EQ(store.Reading(kDrillingSource, 1).direction, kNoDirection) << c.name;
        EXPECT_EQ(store.Reading(kDrillingSource, 2).direction, c.direction) << c.name;
        EXPECT_EQ(store.Reading(kDrillingSource, 2).lowerDepth, 5) << c.name;
    }
}

TEST(ProfileGrid, DrillingScanStopsAtAnEmptyRowOrAFallenBackCasing) {
    Survey s;
    SetRow(s, 0, 1, 0, 0, 3, 1.0f);
    SetRow(s, 1, 2, 0, 0, 6, 1.5f);      // hole deepened: no direction
    SetRow(s, 2, 3, 0, 4, 8, 2.0f);      // casing set
    SetRow(s, 3, 4, 0, 0, 10, 2.0f);     // casing 0 after one was stored: the scan ends
    SetRow(s, 4, 5, 0, 4, 12, 2.0f);
    LevelStore store;
    AppendDrillingReadings(s, store);
    EXPECT_EQ(store.Count(kDrillingSource), 3);
    EXPECT_EQ(store.Reading(kDrillingSource, 2).direction, kNoDirection);

    Survey gap;
    SetRow(gap, 0, 1, 0, 0, 3, 1.0f);
    gap.rows[1] = DrillingRow{5, 0, 0, 0, 3, 1.0f};   // day 0: the table ends here
    SetRow(gap, 2, 3, 0, 0, 3, 1.0f);
    AppendDrillingReadings(gap, store);
    EXPECT_EQ(store.Count(kDrillingSource), 1);
}

TEST(ProfileGrid, CellStatesAndMergeFollowTheReadings) {
    Survey s;
    s.BVdep = 10;
    // Drilling: 0-2 m first seen without direction, then rising 2.0 over 0-4 m.
    SetRow(s, 0, 1, 0, 0, 2, 1.5f);
    SetRow(s, 1, 1, 1, 0, 4, 2.2f);
    SetRow(s, 2, 2, 0, 0, 4, 2.0f);
    LevelStore store;
    // Pumping tests: falling 3.0 over 5-6 m, a deeper falling 3.5 over 5.5-6 m,
    // then rising 4.0 over 5.8-6 m, which turns those cells rising at 4.0;
    // rising 2.5 over 7-7.5 m followed by a falling reading there, which
    // changes nothing.
    store.Append(kPumpTestSource, 5, 6, kFalling, 3.0f);
    store.Append(kPumpTestSource, 5.5f, 6, kFalling, 3.5f);
    store.Append(kPumpTestSource, 5.8f, 6, kRising, 4.0f);
    store.Append(kPumpTestSource, 7, 7.5f, kRising, 2.5f);
    store.Append(kPumpTestSource, 7, 7.5f, kFalling, 3.0f);
    // JFT: falling 0.5 over 3-4 m, rising 1.0 over 3.5-3.9 m, which merges with
    // the drilling 2.0 as the shallower of the two.
    store.Append(kJftSource, 3, 4, kFalling, 0.5f);
    store.Append(kJftSource, 3.5f, 3.9f, kRising, 1.0f);
    // An interval running below the grid's last cell (2000) is cut; a
    // reversed one covers no cell.
    store.Append(kJftSource, 9.5f, 1e9f, kRising, 0.2f);
    store.Append(kJftSource, 8.5f, 8, kRising, 0.1f);
    ProfileGrid grid(s.BVdep);
    grid.Build(s, store);

    EXPECT_FLOAT_EQ(grid.RisingLevel(10), 1.0f);   // first seen without direction: own depth
    EXPECT_EQ(grid.CellState(0, 10), kNoDirection);
    EXPECT_FLOAT_EQ(grid.RisingLevel(30), 2.0f);   // drilling, rising overnight
    EXPECT_FLOAT_EQ(grid.RisingLevel(36), 1.0f);
    EXPECT_FLOAT_EQ(grid.FallingLevel(32), 0.5f);
    EXPECT_FLOAT_EQ(grid.FallingLevel(52), 3.0f);
    EXPECT_FLOAT_EQ(grid.FallingLevel(56), 3.5f);
    EXPECT_FLOAT_EQ(grid.RisingLevel(56), 5.6f);
    EXPECT_FLOAT_EQ(grid.RisingLevel(59), 4.0f);
    EXPECT_EQ(grid.CellState(1, 59), kRising);
    EXPECT_FLOAT_EQ(grid.CellLevel(1, 59), 4.0f);
    EXPECT_EQ(grid.FallingLevel(59), 0);
    EXPECT_FLOAT_EQ(grid.RisingLevel(72), 2.5f);
    EXPECT_EQ(grid.FallingLevel(72), 0);
    EXPECT_FLOAT_EQ(grid.RisingLevel(96), 0.2f);
    EXPECT_FLOAT_EQ(grid.RisingLevel(82), 8.2f);
    EXPECT_EQ(grid.RisingLevel(grid.lastCell() + 1), 0);   // outside the grid
}

}  // namespace
}  // namespace qz
