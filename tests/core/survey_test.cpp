/*
 * Checks the survey document's reset, its start settings, how the scale text is parsed and how
 * many rows are saved. Reset must clear every data field to a default Survey, keep the display and
 * file choices set after the Kept marker, and take the drawing number from the settings' Zuban1.
 */
#include "document/survey.h"

#include "settings/settings.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// Every field set above the Kept marker must come back at its default, so comparing with a
// default-built expected catches any field Reset leaves uncleared.
TEST(Survey, ResetGivesTheNewSurveyStateAndKeepsTheKeptFields) {
    Settings settings;
    settings.Zuban1 = "図 9";
    Survey s;
    s.bvno = "B";
    s.BVdep = 20;
    s.LftMgn = 10;
    s.AqtPath = "p\\";
    s.JFTFname = "J";
    s.TimeMax = 30;
    s.ZuBan1 = "old";
    s.TxtKiji = "old";
    s.Check2 = 1;
    s.rows[0] = {5, 1, 0, 1, 2, 3};
    s.lastRowIndex = 40;
    s.strata[0] = {3, "a"};
    s.strataLoadedOrEdited = true;
    s.logging.plotKind = 2;
    s.logging.depthRange = {1, 2, 3};
    s.logging.curves[0].mark = "●";
    s.logging.curves[0].colour = 7;
    s.surveyPath = "x.gwa";
    s.dirty = true;
    // Kept:
    s.scaleText = "1/75";
    s.scaleDenominator = 75;
    s.ExtTxt = "AQ2";
    s.ExtJft = "JF3";
    s.OptHIchi = 2;
    s.strataFile = "x.CLM";
    s.loggingFile = "x.SDT";
    s.remarks[4] = {1, 2, 12, "r"};
    s.BikouranSW = 0;
    s.KijiSW = 0;
    s.WHeadSW = 1;
    s.KijiStuckSW = 1;
    s.logging.logScale = 1;

    s.Reset(settings);

    Survey expected;
    expected.ZuBan1 = "図 9";
    expected.logging.curves[0].colour = 7;   // line type, colour and width stay
    expected.scaleText = "1/75";
    expected.scaleDenominator = 75;
    expected.ExtTxt = "AQ2";
    expected.ExtJft = "JF3";
    expected.OptHIchi = 2;
    expected.strataFile = "x.CLM";
    expected.loggingFile = "x.SDT";
    expected.remarks[4] = {1, 2, 12, "r"};
    expected.BikouranSW = 0;
    expected.KijiSW = 0;
    expected.WHeadSW = 1;
    expected.KijiStuckSW = 1;
    expected.logging.logScale = 1;
    EXPECT_EQ(s, expected);
    // After a reset the caption carries the new-data title, not the old x.gwa path.
    EXPECT_EQ(s.Caption(), "地下水解析図 - 新規データ");
    // Reset itself sets the plot flag of the second curve to 0 and of the third to 1.
    EXPECT_EQ(s.logging.curves[1].plot, 0);
    EXPECT_EQ(s.logging.curves[2].plot, 1);
}

TEST(Survey, StartStateEqualsAResetWithTheStartSettings) {
    Settings settings;
    Survey started;
    started.TakeStartSettings(settings);
    started.Reset(settings);
    EXPECT_EQ(started, Survey{});

    // Each changed setting must reach the survey: DefLegend 0 becomes OptHIchi 0, and WHeadSW and
    // the denominator 500 are copied.
    settings.DefLegend = 0;
    settings.WHeadSW = 1;
    settings.Scale = "1/500";
    settings.scaleDenominator = 500;
    started.TakeStartSettings(settings);
    EXPECT_EQ(started.OptHIchi, 0);
    EXPECT_EQ(started.WHeadSW, 1);
    EXPECT_EQ(started.scaleDenominator, 500);
}

TEST(Survey, ScaleDenominatorIsTheRoundedNumberFromTheThirdCharacter) {
    struct Case {
        const char* text;
        int16_t denominator;
    };
    // 1/62.5 reads 62.5 and rounds to 63; 1/ has nothing after the slash and 1:x no number there,
    // so both give 0.
    for (Case c : {Case{"1/200", 200}, Case{"1/75", 75}, Case{"1/62.5", 63}, Case{"1/", 0}, Case{"1:x", 0}})
        EXPECT_EQ(Survey::ScaleDenominatorOf(c.text), c.denominator) << c.text;
}

TEST(Survey, RowWithMonthOrDayZeroEndsTheSavedRows) {
    Survey s;
    for (int i = 0; i < 10; ++i) s.rows[i] = {5, 1, 0, 0, 0, 1};
    s.rows[4].Bday = 0;
    EXPECT_TRUE(s.rows[4].isEmpty());
    EXPECT_EQ(s.FilledRowCount(), 4);
    // A zero in the first field also empties the row, so the count stays 4.
    s.rows[4] = {0, 3, 0, 0, 0, 1};
    EXPECT_EQ(s.FilledRowCount(), 4);
    s.rows[4] = {5, 3, 0, 0, 0, 1};
    EXPECT_EQ(s.FilledRowCount(), 10);
    // Index 6 caps the count at the seven rows 0 to 6, though ten are filled.
    s.lastRowIndex = 6;
    EXPECT_EQ(s.FilledRowCount(), 7) << "nothing past the last row index";
}

}  // namespace
}  // namespace qz
