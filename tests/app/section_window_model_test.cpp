// The working copy of the section window, without widgets: what typed texts
// store, the list's changes, and the plan the section file keeps.
#include "app/section/section_window_model.h"
#include "common/typed_number.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// A model whose plan holds only these boreholes, every other field as a default SectionPlan has
// it.
SectionWindowModel ModelWith(std::vector<SectionEntry> boreholes) {
    SectionWindowModel model;
    SectionPlan plan;
    plan.boreholes = std::move(boreholes);
    model.SetPlan(plan);
    return model;
}

// Full-width digits, signs and point, the minus sign U+2212 and a leading ideographic space U+3000
// read as the plain number. A unit after the number, letters, a space inside, or a blank text give
// no value, and exponent form is taken, so "1e3" is 1000.
TEST(SectionTypedNumberTest, FullWidthIsTheSameNumberAndNoNumberIsRefused) {
    struct Case { const char* typed; std::optional<double> value; };
    const Case cases[] = {
        {"35", 35},        {" 35.5 ", 35.5},  {"３５．５", 35.5}, {"－１．２", -1.2},  {"\u22121.2", -1.2},
        {"+7", 7},         {"＋７", 7},         {"\u30002.5", 2.5}, {"2.5m", {}},        {"abc", {}},
        {"", {}},          {"  ", {}},         {"1 2", {}},        {"1e3", 1000},      {"ｘ", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseTypedNumber(c.typed), c.value) << c.typed;
}

TEST(SectionWindowModelTest, DistanceCellStoresWhatItShowsEmptyMeansFromCoordinates) {
    struct Case { const char* typed; bool refused; std::optional<double> stored; const char* shown; };
    const Case cases[] = {
        {"35", false, 35, "35"},          {"３５．２５", false, 35.25, "35.25"}, {"12.34567", false, 12.346, "12.346"},
        {"-5", false, -5, "-5"},          {"", false, std::nullopt, ""},       {"abc", true, 10, "10"},
        {"35m", true, 10, "10"},          {"2000000", true, 10, "10"},
    };
    // Each case starts from a borehole at 10 m, so a refused text leaves 10 stored and shown.
    // Accepted distances are rounded to three decimals, 12.34567 to 12.346, and shown without
    // trailing zeros. An empty text stores no distance, which leaves it to the coordinates, and
    // 2000000 is refused.
    for (const Case& c : cases) {
        SectionWindowModel model = ModelWith({{"/a/KB-1.GWA", 10}});
        // The result carries a new plan only for a change; the test applies it with SetPlan, as
        // the window would for an undo step.
        const SectionTyping typed = model.TypedDistance(0, c.typed);
        EXPECT_EQ(typed.refused, c.refused) << c.typed;
        if (typed.plan) model.SetPlan(*typed.plan);
        EXPECT_EQ(model.Plan().boreholes[0].distance, c.stored) << c.typed;
        EXPECT_EQ(model.DistanceText(0), c.shown) << c.typed;
    }
    // The same distance again is no change, so no undo step.
    EXPECT_FALSE(ModelWith({{"/a/KB-1.GWA", 10}}).TypedDistance(0, "１０").plan);
}

// The first argument true picks the horizontal scale, so the vertical one stays at 200 throughout.
// "500", "1/500" and its full-width form all store 500. Only whole numbers from 10 to 100000 are
// kept, and a refused text leaves the default 1000.
TEST(SectionWindowModelTest, ScalesTakeWholeNumbersInTheDrawableRange) {
    struct Case { const char* typed; bool refused; int stored; };
    const Case cases[] = {{"500", false, 500},   {"1/500", false, 500}, {"１／５００", false, 500},
                          {" 250 ", false, 250}, {"10", false, 10},     {"100000", false, 100000},
                          {"9", true, 1000},     {"100001", true, 1000}, {"250.5", true, 1000},
                          {"abc", true, 1000},   {"", true, 1000}};
    for (const Case& c : cases) {
        SectionWindowModel model;
        const SectionTyping typed = model.TypedScale(true, c.typed);
        EXPECT_EQ(typed.refused, c.refused) << c.typed;
        if (typed.plan) model.SetPlan(*typed.plan);
        EXPECT_EQ(model.Plan().horizontalScale, c.stored) << c.typed;
        EXPECT_EQ(model.Plan().verticalScale, 200) << c.typed;
    }
}

// A day is month/day checked against the calendar, so 2/30 and 13/1 are refused; the time of day
// is chosen apart from the day, and a ":before" typed into the day is refused. The default level
// is "last", so every refused case still shows "last". With the first level the day text is not
// read and no time is added.
TEST(SectionWindowModelTest, LevelChoiceTakesRealDaysOnly) {
    using Pick = LevelChoice::Pick;
    using Time = LevelChoice::Time;
    struct Case { Pick pick; const char* day; Time time; bool refused; const char* text; };
    const Case cases[] = {
        {Pick::kFirst, "", Time::kAny, false, "first"},
        {Pick::kFirst, "garbage", Time::kAfterWork, false, "first"},   // the day counts only for a day's level
        {Pick::kDay, "7/12", Time::kBeforeWork, false, "7/12:before"},
        {Pick::kDay, "７／１２", Time::kAfterWork, false, "7/12:after"},
        {Pick::kDay, "7/12", Time::kAny, false, "7/12"},
        {Pick::kDay, "2/30", Time::kAny, true, "last"},
        {Pick::kDay, "13/1", Time::kAny, true, "last"},
        {Pick::kDay, "", Time::kAny, true, "last"},
        {Pick::kDay, "7/12:before", Time::kAny, true, "last"},
    };
    for (const Case& c : cases) {
        SectionWindowModel model;
        const SectionTyping typed = model.TypedLevel(c.pick, c.day, c.time);
        EXPECT_EQ(typed.refused, c.refused) << c.day;
        if (typed.plan) model.SetPlan(*typed.plan);
        EXPECT_EQ(LevelChoiceText(model.Plan().level), c.text) << c.day;
    }
    // Picking the last level when the model already has it is no change, so there is no plan.
    EXPECT_FALSE(SectionWindowModel().TypedLevel(Pick::kLast, "", Time::kAny).plan);
}

// Added appends only paths not yet listed, keeping the order of the new ones; nothing new gives no
// plan. Moved and Removed give no plan for a row or target outside the list.
TEST(SectionWindowModelTest, ListChangesKeepEachFileOnceAndStayInRange) {
    SectionWindowModel model = ModelWith({{"/s/A.GWA", 0}, {"/s/B.GWA", 35}});
    auto added = model.Added({"/s/C.XML", "/s/A.GWA", "/s/D.XML"});
    ASSERT_TRUE(added);
    ASSERT_EQ(added->boreholes.size(), 4u);
    EXPECT_EQ(added->boreholes[2].path, "/s/C.XML");
    EXPECT_EQ(added->boreholes[3].path, "/s/D.XML");
    EXPECT_FALSE(model.Added({"/s/B.GWA"}));

    // Row 1 moved up by one swaps places with row 0, and each keeps its distance.
    auto moved = model.Moved(1, -1);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->boreholes[0], (SectionEntry{"/s/B.GWA", 35}));
    EXPECT_EQ(moved->boreholes[1], (SectionEntry{"/s/A.GWA", 0}));
    EXPECT_FALSE(model.Moved(0, -1));
    EXPECT_FALSE(model.Moved(1, +1));
    EXPECT_FALSE(model.Moved(-1, +1));

    // The moved plan was never applied, so the model still holds A then B, and removing row 0
    // leaves B.
    auto removed = model.Removed(0);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->boreholes, (std::vector<SectionEntry>{{"/s/B.GWA", 35}}));
    // Row 2 is past the end of the two-row list.
    EXPECT_FALSE(model.Removed(2));
    EXPECT_FALSE(model.Removed(-1));
}

TEST(SectionWindowModelTest, TheFileNamesBoreholesBelowItsFolderRelativelyAndReadsThemBackWhole) {
    SectionWindowModel model = ModelWith({{"/site/KB-1.GWA", 0}, {"/site/xml/BED1.XML", 40}, {"/other/KB-9.GWA", 80}});
    // Paths below the section file's folder, subfolders included, are written relative to it, and
    // the path elsewhere stays absolute.
    const SectionPlan kept = model.PlanForFile("/site/SITE.SEC");
    EXPECT_EQ(kept.boreholes[0].path, "KB-1.GWA");
    EXPECT_EQ(kept.boreholes[1].path, "xml/BED1.XML");
    EXPECT_EQ(kept.boreholes[2].path, "/other/KB-9.GWA");
    // Read back from the file (as another folder would hold it), every borehole is whole again.
    const SectionPlan read = SectionWindowModel::PlanFromFile(kept, "/site/SITE.SEC");
    EXPECT_EQ(read, model.Plan());
    const SectionPlan moved = SectionWindowModel::PlanFromFile(kept, "/copy/SITE.SEC");
    EXPECT_EQ(moved.boreholes[0].path, "/copy/KB-1.GWA");
    EXPECT_EQ(moved.boreholes[2].path, "/other/KB-9.GWA");
}

// Distances are written in only when the drawing computed them and has every listed borehole. A's
// distance is left at SectionData's default and comes out as 0; B's 123.45678 is rounded to three
// decimals.
TEST(SectionWindowModelTest, ComputedDistancesAreWrittenInOnlyWhenEveryBoreholeHasOne) {
    SectionWindowModel model = ModelWith({{"/x/A.XML", std::nullopt}, {"/x/B.XML", std::nullopt}});
    SectionData data;
    data.distancesComputed = true;
    data.boreholes.resize(2);
    data.boreholes[0].file = "/x/A.XML";
    data.boreholes[1].file = "/x/B.XML";
    data.boreholes[1].distance = 123.45678;
    auto kept = model.WithComputedDistances(data);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->boreholes[0].distance, 0.0);
    EXPECT_EQ(kept->boreholes[1].distance, 123.457);   // as the list shows it

    SectionData oneLeftOut = data;
    oneLeftOut.boreholes.pop_back();
    // With one borehole left out of the drawing, no plan is given.
    EXPECT_FALSE(model.WithComputedDistances(oneLeftOut));
    SectionData given = data;
    given.distancesComputed = false;
    // Distances that were given, not computed, are left alone.
    EXPECT_FALSE(model.WithComputedDistances(given));
}

}  // namespace
}  // namespace qz
