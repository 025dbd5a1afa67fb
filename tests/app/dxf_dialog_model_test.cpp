#include "app/dxf_dialog/dxf_dialog_lists.h"
#include "app/dxf_dialog/dxf_dialog_model.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

DxfDialogModel Opened(const DxfSettings& programWide = DxfSettings{}) {
    // One default Survey, static and so alive for the whole run, serves every model built here.
    static Survey survey;   // no test files, no logging file
    return DxfDialogModel(programWide, survey, true);
}

TEST(DxfDialogModel, ScaleTextOnLeaving) {
    struct Case {
        const char* typed;
        float denominator;   // 0: refused, the denominator held stays
        const char* shown;
    };
    // A bare denominator ("250") and full-width characters ("１／３００") are accepted. Any numerator
    // other than 1, a zero or negative denominator, or a third part is refused.
    const Case cases[] = {
        {"1/250", 250, "1/250"}, {"１／３００", 300, "1/300"}, {"250", 250, "1/250"}, {" 1 / 50 ", 50, "1/50"},
        {"0/250", 0, nullptr},   {"1/0", 0, nullptr},          {"abc", 0, nullptr},   {"2/500", 0, nullptr},
        {"1/100/3", 0, nullptr}, {"", 0, nullptr},             {"1/-100", 0, nullptr},
    };
    for (const Case& c : cases) {
        DxfSettings held;
        held.CmbMax = 200;
        DxfDialogModel model = Opened(held);
        // value_or("refused") turns a refusal (nullopt) into a string that gtest can compare.
        EXPECT_EQ(model.LeaveScaleText(c.typed).value_or("refused"), c.shown ? c.shown : "refused") << c.typed;
        // After a refusal, the denominator must still be the 200 set before opening.
        EXPECT_EQ(model.WorkingCopy().CmbMax, c.denominator ? c.denominator : 200) << c.typed;
    }
}

TEST(DxfDialogModel, NumberFieldsStoreTheLeadingNumberAndShowTheirPictureOnLeaving) {
    struct Case {
        DxfNumberField field;
        const char* typed;
        float stored;
        const char* shown;
    };
    // The shown picture depends on the field. TxbHosei and TxbGLX show two decimals ("-3" →
    // "-3.00"), TxbOffset shows one ("12.34" → "12.3"), and TxtOkisa rounds to two (".125" →
    // "0.13").
    const Case cases[] = {
        {{DxfNumber::TxbHosei}, "1.5", 1.5f, "1.50"},
        {{DxfNumber::TxbGLX, 1}, " -3 ", -3, "-3.00"},
        {{DxfNumber::TxbOffset, 0}, "12.34", 12.34f, "12.3"},
        {{DxfNumber::TxtOkisa, 1}, ".125", 0.125f, "0.13"},
        {{DxfNumber::TxbWLPitch}, "7", 7, "7.0"},
        {{DxfNumber::TxbSDMSz, 10}, "1e1", 10, "10.0"},
        {{DxfNumber::TxbGLX, 0}, "－１２．５", -12.5f, "-12.50"},
        {{DxfNumber::TxbHosei}, "２", 2, "2.00"},
        // Text that is no number stays as typed (it is refused) and stores nothing.
        {{DxfNumber::TxbGLX, 0}, "abc", 7, "abc"},
        {{DxfNumber::TxbSDWid}, "12abc", 7, "12abc"},
        {{DxfNumber::TxbSdLWid, 9}, "", 7, ""},
    };
    for (const Case& c : cases) {
        DxfDialogModel model = Opened();
        // Typing "7" first gives a known stored value, so a refused text is seen as 7 remaining.
        model.TypeNumber(c.field, "7");
        model.TypeNumber(c.field, c.typed);
        // Copied after typing, so the check below proves that leaving changes nothing more in the
        // settings.
        DxfDialogModel typed = model;
        EXPECT_EQ(model.LeaveNumber(c.field, c.typed), c.shown) << c.typed;
        EXPECT_EQ(model.NumberValue(c.field), c.stored) << c.typed;
        EXPECT_EQ(model.WorkingCopy(), typed.WorkingCopy()) << "leaving stores nothing more: " << c.typed;
    }
}

// The overall correction multiplies every coordinate: empty, no number or 0
// would put every entity on 0,0, and a negative one turns the drawing over.
// Such a text is refused and never stored.
TEST(DxfDialogModel, AnOverallCorrectionThatCollapsesTheDrawingIsRefused) {
    const DxfNumberField correction{DxfNumber::TxbHosei};
    // A comma decimal and a full-width minus are refused like ASCII text.
    for (const char* typed : {"", " ", "abc", "-", "0", "0.00", "1,5", "-1", "－１"}) {
        DxfDialogModel model = Opened();
        const float before = model.NumberValue(correction);
        EXPECT_TRUE(DxfDialogModel::Refuses(correction, typed)) << typed;
        model.TypeNumber(correction, typed);
        EXPECT_EQ(model.NumberValue(correction), before) << typed;
    }
    // The accepted texts include an exponent and full-width digits and point.
    for (const char* typed : {"1.5", " 2 ", "1e-1", "０．５"}) EXPECT_FALSE(DxfDialogModel::Refuses(correction, typed)) << typed;
}

TEST(DxfDialogModel, WidthsSizesAndPitchesRefuseNegativeValuesAndOffsetsTakeAny) {
    struct Case {
        DxfNumberField field;
        const char* typed;
        bool refused;
    };
    // TxbGLX and TxbOffset take negative numbers. TxtOkisa takes 0 but nothing below it. TxbAQScl
    // refuses 0 as well as negatives. Any non-number is refused.
    const Case cases[] = {
        {{DxfNumber::TxbGLX, 0}, "-5", false},   {{DxfNumber::TxbOffset, 1}, "-5", false},
        {{DxfNumber::TxbGLX, 0}, "abc", true},   {{DxfNumber::TxtOkisa, 1}, "-0.5", true},
        {{DxfNumber::TxtOkisa, 1}, "0", false},  {{DxfNumber::TxbWLPitch}, "-1", true},
        {{DxfNumber::TxbSDWid}, "-30", true},    {{DxfNumber::TxbAQScl}, "0", true},
        {{DxfNumber::TxbAQScl}, "-2", true},     {{DxfNumber::TxbSDMSz, 3}, "-1", true},
    };
    for (const Case& c : cases) EXPECT_EQ(DxfDialogModel::Refuses(c.field, c.typed), c.refused) << c.typed;
}

TEST(DxfDialogModel, SizeBoxesStoreWhereTheirRowNeedsThem) {
    DxfDialogModel model = Opened();
    // The same TxtOkisa column writes width in row 1 and size in row 4. Each row's other member
    // keeps its default of 0.
    model.TypeNumber({DxfNumber::TxtOkisa, 1}, "0.8");
    model.TypeNumber({DxfNumber::TxtOkisa, 4}, "3");
    model.TypeNumber({DxfNumber::TxtAQOkisa, kJftTest}, "1.5");
    const DxfSettings& s = model.WorkingCopy();
    EXPECT_EQ(s.waterLevel[1].width, 0.8f);
    EXPECT_EQ(s.waterLevel[1].size, 0);
    EXPECT_EQ(s.waterLevel[4].size, 3);
    EXPECT_EQ(s.waterLevel[4].width, 0);
    // The JFT size also sets the width of the JFT interval box.
    EXPECT_EQ(s.permeability[kJftTest].size, 1.5f);
    EXPECT_EQ(s.permeability[kJftTest].width, 1.5f);
}

TEST(DxfDialogModel, DischargeScaleSetsTheThreshold) {
    DxfDialogModel model = Opened();
    // TypeNumber returns the new text for another box when one changes. At the opening defaults
    // the dialog shows 1.0 for the scale and 2.5 for the threshold. Typing 2 here gives 5.0.
    EXPECT_EQ(model.TypeNumber({DxfNumber::TxbAQScl}, "2"), "5.0");
    EXPECT_EQ(model.WorkingCopy().TxbAQlog0, 5);
    // A refused scale returns nullopt and leaves the threshold at 5.
    EXPECT_EQ(model.TypeNumber({DxfNumber::TxbAQScl}, "abc"), std::nullopt);
    EXPECT_EQ(model.WorkingCopy().TxbAQlog0, 5);
    // Typing the threshold directly stores it, and no other box needs new text.
    EXPECT_EQ(model.TypeNumber({DxfNumber::TxbAQlog0}, "7"), std::nullopt);
    EXPECT_EQ(model.WorkingCopy().TxbAQlog0, 7);
}

TEST(DxfDialogModel, LoggingMaximum) {
    struct Case {
        const char* typed;
        float stored;
        const char* shown;   // nullptr: refused, the maximum held (15) stays
    };
    // "自動" or an empty text stores 0 and shows "自動". Numbers show with one decimal ("7" → "7.0").
    // A negative or non-number keeps the 15 held.
    const Case cases[] = {{"自動", 0, "自動"}, {"20.0", 20, "20.0"}, {"12.5", 12.5f, "12.5"}, {"7", 7, "7.0"},
                          {"", 0, "自動"},     {"２０", 20, "20.0"},  {"x", 15, nullptr},     {"-3", 15, nullptr}};
    for (const Case& c : cases) {
        DxfSettings held;
        held.CmbSDMax = 15;
        DxfDialogModel model = Opened(held);
        model.TypeLoggingMaximum(c.typed);
        EXPECT_EQ(model.WorkingCopy().CmbSDMax, c.stored) << c.typed;
        EXPECT_EQ(model.LeaveLoggingMaximum(c.typed).value_or("refused"), c.shown ? c.shown : "refused") << c.typed;
    }
}

TEST(DxfDialogModel, OpeningShowsScaleAndMaximumAsWholeNumbers) {
    DxfSettings stored;
    stored.CmbMax = 250;
    EXPECT_EQ(Opened(stored).ScaleText(), "1/250");
    // The default maximum of 0 opens as "自動". A stored maximum opens as a whole number (20.4 →
    // "20"), unlike the one-decimal picture shown on leaving.
    EXPECT_EQ(Opened(stored).LoggingMaximumText(), "自動");
    stored.CmbSDMax = 20.4f;
    EXPECT_EQ(Opened(stored).LoggingMaximumText(), "20");
}

TEST(DxfDialogModel, UntickingTheLastPermeabilityBoxZeroesTheWaterLevelOffset) {
    DxfSettings stored;
    stored.TxbOffset[kWaterLevelDiagram] = 60;
    stored.permeability[kJftTest].draw = 1;
    Survey survey;
    // Any non-empty name is enough here.
    survey.JFTFname = "J1-";   // keeps the JFT row ticked on opening
    DxfDialogModel model(stored, survey, true);
    // Unticking every permeability row but the last returns nullopt each time and leaves the
    // offset at 60.
    for (int row = 0; row < kPermeabilityRows - 1; ++row)
        EXPECT_EQ(model.SetDraw(DxfTable::Permeability, row, false), std::nullopt) << row;
    EXPECT_EQ(model.WorkingCopy().TxbOffset[kWaterLevelDiagram], 60);
    // The last untick returns "0.0" as the offset box's new text and stores 0.
    EXPECT_EQ(model.SetDraw(DxfTable::Permeability, kJftTest, false), "0.0");
    EXPECT_EQ(model.WorkingCopy().TxbOffset[kWaterLevelDiagram], 0);

    // Other tables never move the offset.
    DxfDialogModel other(stored, survey, true);
    for (int row = 0; row < kWaterLevelRows; ++row) EXPECT_EQ(other.SetDraw(DxfTable::WaterLevel, row, false), std::nullopt);
    EXPECT_EQ(other.WorkingCopy().TxbOffset[kWaterLevelDiagram], 60);
}

TEST(DxfDialogModel, ListsStoreNumbersOrTexts) {
    DxfDialogModel model = Opened();
    // A list item begins with its number, and that number is what is stored: "3一点鎖線" → 3, "7白" →
    // 7. A mark is stored as its text.
    model.ChooseLineType(DxfTable::Logging, 11, "3一点鎖線");
    model.ChooseColour(DxfTable::Logging, 11, "7白");
    model.ChooseMark(DxfTable::Logging, 11, "◆");
    const DxfElement& row = model.WorkingCopy().logging[11];
    EXPECT_EQ(row.lineType, 3);
    EXPECT_EQ(row.colour, 7);
    EXPECT_EQ(row.mark, "◆");

    // Colour 4 is item 3 of the list. A number or text the list lacks gives -1.
    EXPECT_EQ(ItemOfNumber(kDxfColourItems, 4), 3);
    EXPECT_EQ(ItemOfNumber(kDxfColourItems, 0), -1);   // a damaged file's colour shows no item
    EXPECT_EQ(ItemOfText(kDxfLevelMarkItems, "▼"), 2);
    EXPECT_EQ(ItemOfText(kDxfLevelMarkItems, ""), -1);
}

TEST(DxfDialogModel, CopyGoesBackOnlyAfterAWrittenFile) {
    DxfDialogModel model = Opened();
    // The edit goes into the working copy at once, but CopyBackOnClose stays false until
    // FileWritten is called.
    model.TypeLayer(0, "枠");
    EXPECT_FALSE(model.CopyBackOnClose());
    model.FileWritten();
    EXPECT_TRUE(model.CopyBackOnClose());
    EXPECT_EQ(model.WorkingCopy().layer[0], "枠");
}

TEST(DxfDialogModel, WholeNumbers) {
    // Signs, a leading or trailing point, exponents and surrounding spaces are accepted. A lone
    // point or sign, an exponent without digits, a second point or a slash is not.
    for (const char* number : {"1", "-2.5", " .5 ", "+3.", "1E-3", "2e+10"}) EXPECT_TRUE(IsWholeNumber(number)) << number;
    for (const char* text : {"", " ", "abc", "1a", ".", "-", "1E", "1.2.3", "1/2"}) EXPECT_FALSE(IsWholeNumber(text)) << text;
}

}  // namespace
}  // namespace qz
