// The remarks editor's rules without its widgets: working copies, the width
// rule and what OK and Cancel do.
#include "app/remarks_editor/remarks_editor_model.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// SetUp fills only entries 0 and 3, in the order upper depth, lower depth, font size and text, as
// UpperText, LowerText and FontSizeShown read them back below. Every other entry keeps its
// default. The switches start at 1 and 0 and the width at 30, so each test can tell a change from
// the starting state.
class RemarksEditorModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        survey.remarks[0] = {1.5f, 4, 10.5f, "砂礫層\n湧水あり"};
        survey.remarks[3] = {8, 9.25f, 8, "逸水"};
        survey.KijiSW = 1;
        survey.KijiStuckSW = 0;
        settings.BikouWid = 30;
    }
    Survey survey;
    Settings settings;
};

TEST_F(RemarksEditorModelTest, TheWidthFollowsTypingFromTenMillimetresOn) {
    struct Case {
        const char* typed;
        bool taken;
        float width;
        double commentBox, window, ruler;   // twips
        const char* shownOnLeaving;        // "" when the text stays
    };
    // The expected comment box grows 56.5 twips per millimetre: 10 gives 820, 20 gives 1385 and 30
    // gives 1950. Window and ruler stay at 5850 and 5025 up to 30 mm and grow at the same rate
    // beyond it, so 45 mm adds 15 × 56.5 = 847.5 to give 6697.5 and 5872.5.
    const Case cases[] = {
        {"45", true, 45, 2797.5, 6697.5, 5872.5, ""},     // widens window and box
        {"20", true, 20, 1385, 5850, 5025, ""},           // narrows only the box
        {"30", true, 30, 1950, 5850, 5025, ""},
        {"10", true, 10, 820, 5850, 5025, ""},
        {"5", false, 30, 1950, 5850, 5025, "30"},         // refused; leaving shows 30
        {"abc", false, 30, 1950, 5850, 5025, "30"},
        {"４５", true, 45, 2797.5, 6697.5, 5872.5, "45"},  // shown in its ASCII form
    };
    for (const Case& c : cases) {
        // A taken width is written straight into settings.BikouWid, so each case starts again from
        // 30; otherwise "20" would start from the 45 left by the case before.
        settings.BikouWid = 30;
        RemarksEditorModel model(survey, settings);
        EXPECT_EQ(model.TypeWidth(c.typed), c.taken) << c.typed;
        EXPECT_EQ(settings.BikouWid, c.width) << c.typed;
        EXPECT_DOUBLE_EQ(RemarksEditorModel::CommentBoxTwips(model.Width()), c.commentBox) << c.typed;
        EXPECT_DOUBLE_EQ(RemarksEditorModel::WindowTwips(model.Width()), c.window) << c.typed;
        EXPECT_DOUBLE_EQ(RemarksEditorModel::RulerTwips(model.Width()), c.ruler) << c.typed;
        // WidthOnLeaving gives nullopt when the typed text can stay as it is; value_or maps that
        // to "".
        EXPECT_EQ(RemarksEditorModel::WidthOnLeaving(c.typed).value_or(""), c.shownOnLeaving) << c.typed;
    }
}

TEST_F(RemarksEditorModelTest, ANarrowColumnIsWidenedAtOpeningAndCancelPutsEverythingBack) {
    // A width under ten millimetres is replaced at construction, before any typing.
    settings.BikouWid = 4;
    RemarksEditorModel model(survey, settings);
    EXPECT_EQ(settings.BikouWid, 30);
    EXPECT_EQ(model.WidthShown(), "30");
    model.SetKijiSW(false);
    model.SetKijiStuckSW(true);
    model.TypeWidth("52");
    EXPECT_EQ(survey.KijiSW, 0) << "the switches act at once";
    EXPECT_EQ(survey.KijiStuckSW, 1);
    EXPECT_EQ(settings.BikouWid, 52);
    // Cancel puts back the survey's switches and the settings width as they were at construction,
    // not only the working copies.
    model.Cancel();
    EXPECT_EQ(survey.KijiSW, 1);
    EXPECT_EQ(survey.KijiStuckSW, 0);
    EXPECT_EQ(settings.BikouWid, 4);
}

TEST_F(RemarksEditorModelTest, EntriesAreWorkingCopiesUntilAccepted) {
    const auto opening = survey.remarks;
    RemarksEditorModel model(survey, settings);
    EXPECT_EQ(model.UpperText(0), "1.50");
    EXPECT_EQ(model.LowerText(3), "9.25");
    EXPECT_EQ(model.FontSizeShown(), "10.5");
    EXPECT_EQ(model.Text(), "砂礫層\n湧水あり");

    // A size left in its box belongs to the entry current at the time.
    EXPECT_FALSE(model.LeaveFontSize("12pt"));
    // Full-width digits are read as 12 and stored on entry 0, because Choose(3) only follows
    // afterwards.
    model.LeaveFontSize("１２");
    model.Choose(3);
    EXPECT_EQ(model.FontSizeShown(), "8");
    model.LeaveComment("逸水多し");
    model.TypeUpper(3, "7.5");
    // The unreadable lower depth becomes 0 at Accept, as the expected entry {7.5f, 0, 8, "逸水多し"}
    // shows.
    model.TypeLower(3, "abc");
    EXPECT_EQ(survey.remarks, opening) << "nothing reaches the survey before OK";

    model.Accept();
    EXPECT_EQ(survey.remarks[0].fontSize, 12);
    EXPECT_EQ(survey.remarks[3], (RemarksEntry{7.5f, 0, 8, "逸水多し"}));
    EXPECT_EQ(survey.remarks[1], RemarksEntry{});
    // DepthOnLeaving rounds to two decimals (2.345 becomes 2.35), reads full-width digits and
    // point, turns empty text into 0.00 and gives nullopt for text it cannot read.
    EXPECT_EQ(RemarksEditorModel::DepthOnLeaving("2.345"), "2.35");
    EXPECT_EQ(RemarksEditorModel::DepthOnLeaving("１．２"), "1.20");
    EXPECT_EQ(RemarksEditorModel::DepthOnLeaving(""), "0.00");
    EXPECT_EQ(RemarksEditorModel::DepthOnLeaving("abc"), std::nullopt);
}

TEST_F(RemarksEditorModelTest, AFontSizeThatDrawsNothingIsRefused) {
    RemarksEditorModel model(survey, settings);
    // Zero, empty, non-numeric and negative sizes are all refused and leave 10.5 shown. The later
    // 0.5 shows that any positive size is accepted, however small.
    for (const char* typed : {"0", "", "abc", "-3", "0.0"}) {
        EXPECT_FALSE(model.LeaveFontSize(typed)) << typed;
        EXPECT_EQ(model.FontSizeShown(), "10.5") << typed;
    }
    EXPECT_TRUE(model.LeaveFontSize("0.5"));
    EXPECT_EQ(model.FontSizeShown(), "0.5");
}

TEST_F(RemarksEditorModelTest, ClearEmptiesTheWorkingCopiesOnly) {
    const auto opening = survey.remarks;
    RemarksEditorModel model(survey, settings);
    model.Choose(3);
    // Clear moves back to entry 0 and shows font size 10 for the emptied entry, but the survey
    // keeps its entries until Accept.
    model.Clear();
    EXPECT_EQ(model.current(), 0);
    EXPECT_EQ(model.UpperText(0), "0.00");
    EXPECT_EQ(model.FontSizeShown(), "10");
    EXPECT_EQ(model.Text(), "");
    model.Cancel();
    EXPECT_EQ(survey.remarks, opening);
}

}  // namespace
}  // namespace qz
