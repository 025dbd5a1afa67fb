// FrmGrOption's rules without widgets: what the controls show, what typed
// texts store, the interval colour, the factory defaults and OK.
#include "app/options/graph_options_model.h"

#include "settings/settings_file.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

const OptionField& Field(const char* control) {
    const OptionField* field = FindOptionField(control);
    EXPECT_NE(field, nullptr) << control;
    return *field;
}

TEST(GraphOptionsModel, IntervalColourIsSettledOnLeaving) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"300,-5,128", "255,1,128"},
        {"", "255,255,255"},
        {"  ", "255,255,255"},
        {"0,0,0", "1,1,1"},
        {"12.6, 200 ,0.4", "13,200,1"},
        // Not three numbers: the colour held before (10,20,30) comes back.
        {"128,64", "10,20,30"},
        {"1,2,3,4", "10,20,30"},
        {"red,0,0", "10,20,30"},
        {"12a,5,5", "10,20,30"},
        {"5,,5", "10,20,30"},
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.JFTKukanRed = 10, settings.JFTKukanGreen = 20, settings.JFTKukanBlue = 30;
        GraphOptionsModel model(settings);
        EXPECT_EQ(model.IntervalColourText(), "10,20,30");
        model.TypeIntervalColour(c.typed);
        EXPECT_EQ(model.LeaveIntervalColour(c.typed), c.shown) << c.typed;
        EXPECT_EQ(model.IntervalColourText(), c.shown) << c.typed;
    }
}

TEST(GraphOptionsModel, OkSettlesAnIntervalColourThatWasNeverLeft) {
    Settings settings;
    GraphOptionsModel model(settings);
    model.TypeIntervalColour("300,-5,128");
    model.CommitTo(settings);
    EXPECT_EQ(settings.JFTKukanRed, 255);
    EXPECT_EQ(settings.JFTKukanGreen, 1);
    EXPECT_EQ(settings.JFTKukanBlue, 128);

    GraphOptionsModel partial(settings);
    partial.TypeIntervalColour("0,0");
    partial.CommitTo(settings);
    EXPECT_EQ(settings.JFTKukanRed, 255);
    EXPECT_EQ(settings.JFTKukanGreen, 1);
    EXPECT_EQ(settings.JFTKukanBlue, 128);
}

TEST(GraphOptionsModel, NumbersAreShownWithTheirFormatOnFillingAndLeaving) {
    struct Case {
        const char* control;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"TxbLineWidth_1", "3", "3"},        {"TxbLineWidth_1", "2.5", "3"},   {"TxbLineWidth_1", "abc", "0"},
        {"TxbLineWidth_6", "32.44", "32.4"}, {"TxbLineWidth_6", "7", "7.0"},   {"TxbLineWidth_7", "0.25", "0.3"},
        {"TxbKussaku_3", "55", "55.0"},      {"TxbKussaku_14", "12.4mm", "12"}, {"TxbTousui_13", "1.6", "2"},
    };
    for (const Case& c : cases) {
        Settings settings;
        GraphOptionsModel model(settings);
        EXPECT_EQ(model.Leave(Field(c.control), c.typed), c.shown) << c.control << " " << c.typed;
        EXPECT_EQ(model.Shown(Field(c.control)), c.shown) << c.control << " " << c.typed;
    }
    Settings settings;
    GraphOptionsModel model(settings);
    EXPECT_EQ(model.Shown(Field("TxbLineWidth_6")), "30.0");
    EXPECT_EQ(model.Shown(Field("TxbLineWidth_7")), "0.2");
    EXPECT_EQ(model.Shown(Field("TxbLineWidth_0")), "図　－　　地下水調査総括図");
}

// Every number of the dialog is a width, a pitch or a thickness: a negative
// one is neither stored while typed nor taken on leaving.
TEST(GraphOptionsModel, NegativeWidthsPitchesAndThicknessesAreRefused) {
    for (const char* control : {"TxbLineWidth_1", "TxbLineWidth_2", "TxbLineWidth_6", "TxbLineWidth_7", "TxbTousui_13",
                                "TxbKussaku_3", "TxbKussaku_4", "TxbKussaku_7", "TxbKussaku_8", "TxbKussaku_14"}) {
        SCOPED_TRACE(control);
        Settings settings;
        GraphOptionsModel model(settings);
        const std::string before = model.Shown(Field(control));
        model.Type(Field(control), "-3");
        EXPECT_EQ(model.Shown(Field(control)), before);
        EXPECT_EQ(model.Leave(Field(control), "-1.6"), std::nullopt);
        EXPECT_EQ(model.Shown(Field(control)), before);
        EXPECT_NE(model.Leave(Field(control), "0"), std::nullopt) << "0 is no harm: nothing is drawn";
    }
}

TEST(GraphOptionsModel, OkTakesTypedTextsValuesAndColourNames) {
    Settings settings;
    GraphOptionsModel model(settings);
    model.Type(Field("TxbLineWidth_3"), "地層");          // a text as it stands
    model.Type(Field("TxbLineWidth_2"), "5.5");           // int16 rounded, without leaving
    model.Type(Field("TxbKussaku_8"), "x");               // not a number: 0
    model.Type(Field("TxbLineWidth_6"), "41.26");         // a single by its value
    model.Type(Field("CmbLineColor_2"), "12 明るい赤");    // the number that starts the name
    model.Type(Field("CmbWLColor_3"), "0 黒");
    model.Choose(Field("ChkKijiStack"), 1);
    model.Choose(Field("OptKUnit"), 1);
    model.Choose(Field("OptKeisan"), 1);
    model.Type(Field("TxbKenso_5"), "回復率");
    model.CommitTo(settings);

    EXPECT_EQ(settings.Column, "地層");
    EXPECT_EQ(settings.BoldLine, 6);
    EXPECT_EQ(settings.BHLine, 0);
    EXPECT_FLOAT_EQ(settings.HeadWidth, 41.26f);
    EXPECT_EQ(settings.AQTcolor, 12);
    EXPECT_EQ(settings.BHcolor, 0);
    EXPECT_EQ(settings.KijiStuckSW, 1);
    EXPECT_EQ(settings.kUnit, 1);
    EXPECT_EQ(settings.KeisanShiki, 1);
    EXPECT_EQ(settings.KensoTitle[2], "回復率");
}

TEST(GraphOptionsModel, ColoursAreShownByName) {
    Settings settings;
    settings.AQTcolor = 15;
    settings.JFTcolor = 99;   // not a palette index: no name is chosen, the value stays
    GraphOptionsModel model(settings);
    EXPECT_EQ(model.Shown(Field("CmbLineColor_2")), "15 明るい白");
    EXPECT_EQ(model.Index(Field("CmbLineColor_2")), 15);
    EXPECT_EQ(model.Index(Field("CmbLineColor_3")), -1);
    model.CommitTo(settings);
    EXPECT_EQ(settings.JFTcolor, 99);
}

TEST(GraphOptionsModel, QUnitSetsItsUnitTextAtOnceButOnlyOkStoresIt) {
    Settings settings;
    GraphOptionsModel model(settings);
    EXPECT_EQ(model.ChooseQUnit(1), "(l/min/m)");
    EXPECT_EQ(model.WorkingCopy().Tani1, "(l/min/m)");
    EXPECT_EQ(settings.QUnit, 0);
    EXPECT_EQ(settings.Tani1, "(l/min)");
    model.Choose(Field("OptQunit"), 0);
    EXPECT_EQ(model.WorkingCopy().Tani1, "(l/min)");
    model.Choose(Field("OptQunit"), 1);
    model.CommitTo(settings);
    EXPECT_EQ(settings.QUnit, 1);
    EXPECT_EQ(settings.Tani1, "(l/min/m)");
}

TEST(GraphOptionsModel, FactoryDefaultsFillOnlyTheWorkingCopyAndLeaveWhatTheDialogDoesNotEdit) {
    Settings settings;
    settings.ThinLine = 7;
    settings.Column = "X";
    settings.KaifukuWid = 80;
    settings.Scale = "1/150";
    settings.BeforeMark = "△";
    settings.BikouWid = 44;
    GraphOptionsModel model(settings);
    model.RestoreFactoryDefaults();
    EXPECT_EQ(model.WorkingCopy().ThinLine, 2);
    EXPECT_EQ(model.WorkingCopy().Column, "層 区 分 ");
    EXPECT_EQ(settings.ThinLine, 7);   // until OK

    // Settings outside the dialog never change through it, not even by OK.
    model.CommitTo(settings);
    EXPECT_EQ(settings.ThinLine, 2);
    EXPECT_EQ(settings.KaifukuWid, 80);
    EXPECT_EQ(settings.Scale, "1/150");
    EXPECT_EQ(settings.BeforeMark, "△");
    EXPECT_FLOAT_EQ(settings.BikouWid, 44);
}

TEST(GraphOptionsModel, OkWithoutChangesKeepsEverySetting) {
    Settings settings;
    settings.KijiStuckSW = 1;
    settings.WHeadPitch = 0.5f;
    settings.JFTKukanGreen = 7;
    const std::string before = SettingsFileText(settings);
    GraphOptionsModel model(settings);
    model.CommitTo(settings);
    EXPECT_EQ(SettingsFileText(settings), before);
    EXPECT_EQ(settings.KijiStuckSW, 1);
}

TEST(GraphOptionsModel, EachControlReachesExactlyOneSetting) {
    EXPECT_EQ(FindOptionField("TxbTousui_10"), nullptr);   // the interval colour has rules of its own
    for (const OptionField& field : OptionFields()) {
        const int accessors = (field.text ? 1 : 0) + (field.whole ? 1 : 0) + (field.single ? 1 : 0);
        EXPECT_EQ(accessors, 1) << field.control;
        EXPECT_EQ(field.kind == OptionKind::Number, field.picture != nullptr) << field.control;
    }
}

}  // namespace
}  // namespace qz
