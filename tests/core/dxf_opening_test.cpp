/*
 * Tests the settings adjustments made when the DXF dialog opens. AdjustDxfSettingsForSurvey
 * switches the diagrams on and places their offsets according to which data the survey names. Its
 * third argument tells whether a settings file was read. ApplyDxfDialogFill rounds values to the
 * dialog's pictures and resets the discharge threshold. WithData sets only the chosen file names.
 */
#include "dxf/dxf_opening.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

Survey WithData(bool tests, bool jft, bool logging) {
    Survey survey;
    if (tests) survey.AqtFName = "B1-";
    if (jft) survey.JFTFname = "J1-";
    if (logging) survey.loggingFile = "B1.SDT";
    return survey;
}

TEST(DxfOpening, WithoutSettingsFileDiagramsAreSetSideBySide) {
    struct Case {
        bool tests, jft, logging;
        std::array<float, 3> offsets;
        std::array<int16_t, 3> switches;
        int16_t jftRow;
    };
    // Index 0 is the permeability diagram, 1 logging and 2 the water-level diagram, which stays on
    // in every case. With tests, JFT and logging data, the offsets step by 30. JFT data alone
    // turns on the permeability diagram and its JFT row but leaves every offset at 0. The preset
    // 5s are always overwritten.
    const Case cases[] = {
        {true, true, true, {0, 30, 60}, {1, 1, 1}, 1},
        {true, false, false, {0, 0, 30}, {1, 0, 1}, 0},
        {false, false, true, {0, 0, 30}, {0, 1, 1}, 0},
        {false, true, false, {0, 0, 0}, {1, 0, 1}, 1},
    };
    for (const Case& c : cases) {
        DxfSettings s;
        s.TxbOffset = {5, 5, 5};
        AdjustDxfSettingsForSurvey(s, WithData(c.tests, c.jft, c.logging), false);
        EXPECT_EQ(s.TxbOffset, c.offsets) << c.tests << c.jft << c.logging;
        EXPECT_EQ(s.ChkDrawON, c.switches) << c.tests << c.jft << c.logging;
        EXPECT_EQ(s.permeability[kJftTest].draw, c.jftRow) << c.tests << c.jft << c.logging;
    }
}

// Without a settings file, the logging rows copy the survey's curve display: plot 0 clears draw,
// and the mark is taken. The water-level offset is 70, 30 past the permeability diagram plus the
// logging width 40. With a stored file, the rows and offsets keep their values.
TEST(DxfOpening, LoggingSeriesFollowTheLoggingDisplayOnlyWithoutSettingsFile) {
    Survey survey = WithData(true, false, true);
    survey.logging.curves[0].plot = 0;
    survey.logging.curves[3].mark = "●";
    DxfSettings fresh;
    fresh.TxbSDWid = 40;
    AdjustDxfSettingsForSurvey(fresh, survey, false);
    EXPECT_EQ(fresh.logging[0].draw, 0);
    EXPECT_EQ(fresh.logging[3].mark, "●");
    EXPECT_EQ(fresh.TxbOffset[kWaterLevelDiagram], 70);

    DxfSettings stored;
    stored.TxbOffset = {5, 6, 7};
    AdjustDxfSettingsForSurvey(stored, survey, true);
    EXPECT_EQ(stored.logging[0].draw, 1);
    EXPECT_EQ(stored.logging[3].mark, "なし");
    EXPECT_EQ(stored.TxbOffset, (std::array<float, 3>{5, 6, 7}));
    EXPECT_EQ(stored.permeability[kJftTest].draw, 0);
}

// 1.005 shows as 1.01 and 12.34 as 12.3, while CmbSDMax 2.5 becomes 3.
TEST(DxfOpening, FillShowsValuesWithTheirPictures) {
    DxfSettings s;
    s.TxbHosei = 1.005f;
    s.TxbOffset[1] = 12.34f;
    s.CmbSDMax = 2.5f;
    s.permeability[kJftTest].size = 1.5f;
    ApplyDxfDialogFill(s);
    EXPECT_FLOAT_EQ(s.TxbHosei, 1.01f);
    EXPECT_FLOAT_EQ(s.TxbOffset[1], 12.3f);
    EXPECT_FLOAT_EQ(s.CmbSDMax, 3);
    EXPECT_FLOAT_EQ(s.permeability[kJftTest].width, 0);
    EXPECT_FLOAT_EQ(s.TxbAQlog0, 2.5f);
}

TEST(DxfOpening, DischargeScaleOtherThanOneResetsTheThreshold) {
    struct Case {
        float scale, threshold, expected;
    };
    // The expected values equal 2.5 × scale to one decimal: 2 gives 5 and 0.5 gives 1.25, shown as
    // 1.3. Scale 1.02 keeps the threshold 3, the same as scale 1.
    const Case cases[] = {{1, 3, 3}, {2, 3, 5}, {0.5f, 3, 1.3f}, {1.02f, 3, 3}};
    for (const Case& c : cases) {
        DxfSettings s;
        s.TxbAQScl = c.scale;
        s.TxbAQlog0 = c.threshold;
        ApplyDxfDialogFill(s);
        EXPECT_FLOAT_EQ(s.TxbAQlog0, c.expected) << c.scale;
    }
}

}  // namespace
}  // namespace qz
