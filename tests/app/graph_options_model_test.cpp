// FrmGrOption's rules without widgets: what the controls show, what typed
// texts store, the interval colour, the factory defaults and OK.
#include "app/options/graph_options_model.h"

#include "settings/settings_file.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// Looks up the option table entry for a control name and names the control in the failure when
// FindOptionField knows none.
const OptionField& Field(const char* control) {
    const OptionField* field = FindOptionField(control);
    EXPECT_NE(field, nullptr) << control;
    return *field;
}

// Every case starts from the colour 10,20,30 and types, then leaves; each component is rounded and
// clamped into 1..255 (0 gives 1, 12.6 gives 13, 0.4 gives 1), full-width digits and commas are
// read, a blank entry gives 255,255,255, and anything but three numbers is refused, so the text
// goes back to 10,20,30.
TEST(GraphOptionsModel, IntervalColourIsSettledOnLeaving) {
    struct Case {
        const char* typed;
        const char* shown;   // nullptr: refused, the colour held before stays
    };
    const Case cases[] = {
        {"300,-5,128", "255,1,128"},
        {"２５５，１，１", "255,1,1"},
        {"", "255,255,255"},
        {"  ", "255,255,255"},
        {"0,0,0", "1,1,1"},
        {"12.6, 200 ,0.4", "13,200,1"},
        {"128,64", nullptr},
        {"1,2,3,4", nullptr},
        {"red,0,0", nullptr},
        {"12a,5,5", nullptr},
        {"5,,5", nullptr},
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.JFTKukanRed = 10, settings.JFTKukanGreen = 20, settings.JFTKukanBlue = 30;
        GraphOptionsModel model(settings);
        // The shown text joins the three stored components with commas.
        EXPECT_EQ(model.IntervalColourText(), "10,20,30");
        model.TypeIntervalColour(c.typed);
        const auto shown = model.LeaveIntervalColour(c.typed);
        // value_or maps a refusal to a marker, so accepted and refused cases compare in a single
        // expectation.
        EXPECT_EQ(shown.value_or("refused"), c.shown ? c.shown : "refused") << c.typed;
        EXPECT_EQ(model.IntervalColourText(), c.shown ? c.shown : "10,20,30") << c.typed;
    }
}

// CommitTo settles a typed but never left colour just as leaving does (300,-5,128 becomes
// 255,1,128); a second model given only two components commits nothing new, and the colour stays
// 255,1,128.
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

// Each number field has a display format: TxbLineWidth_1 shows whole numbers (2.5 gives 3),
// TxbLineWidth_6 and TxbLineWidth_7 show one decimal (32.44 gives 32.4, 7 gives 7.0, 0.25 gives
// 0.3); a unit suffix or an empty text is refused, while full-width digits and surrounding spaces
// are accepted.
TEST(GraphOptionsModel, NumbersAreShownWithTheirFormatOnFillingAndLeaving) {
    struct Case {
        const char* control;
        const char* typed;
        const char* shown;   // nullptr: refused, the default stays
    };
    const Case cases[] = {
        {"TxbLineWidth_1", "3", "3"},        {"TxbLineWidth_1", "2.5", "3"},   {"TxbLineWidth_1", "abc", nullptr},
        {"TxbLineWidth_6", "32.44", "32.4"}, {"TxbLineWidth_6", "7", "7.0"},   {"TxbLineWidth_7", "0.25", "0.3"},
        {"TxbKussaku_3", "55", "55.0"},      {"TxbKussaku_14", "12.4mm", nullptr}, {"TxbTousui_13", "1.6", "2"},
        {"TxbLineWidth_6", "３２．４", "32.4"}, {"TxbLineWidth_1", "", nullptr},  {"TxbLineWidth_7", " 0.5 ", "0.5"},
    };
    for (const Case& c : cases) {
        Settings settings;
        GraphOptionsModel model(settings);
        // Kept so that a refused case can check that the shown text did not change.
        const std::string before = model.Shown(Field(c.control));
        EXPECT_EQ(model.Leave(Field(c.control), c.typed).value_or("refused"), c.shown ? c.shown : "refused")
            << c.control << " " << c.typed;
        EXPECT_EQ(model.Shown(Field(c.control)), c.shown ? c.shown : before) << c.control << " " << c.typed;
    }
    Settings settings;
    GraphOptionsModel model(settings);
    // The defaults of a fresh Settings, shown in their formats; TxbLineWidth_0 is a text field and
    // shows its text as it stands.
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
        // Both the typed negative and the left negative must leave this text in place.
        const std::string before = model.Shown(Field(control));
        model.Type(Field(control), "-3");
        EXPECT_EQ(model.Shown(Field(control)), before);
        EXPECT_EQ(model.Leave(Field(control), "-1.6"), std::nullopt);
        EXPECT_EQ(model.Shown(Field(control)), before);
        const std::string_view name = control;
        const bool diagram = name == "TxbLineWidth_6" || name == "TxbLineWidth_7";
        // 0 draws nothing, except in the head-distribution diagram, whose
        // width and pitch divide it: there 0 (also as shown, 0.04) is refused.
        EXPECT_EQ(model.Leave(Field(control), "0").has_value(), !diagram);
        EXPECT_EQ(model.Leave(Field(control), "0.04").has_value(), !diagram);
    }
}

TEST(GraphOptionsModel, OkTakesTypedTextsValuesAndColourNames) {
    Settings settings;
    GraphOptionsModel model(settings);
    model.Type(Field("TxbLineWidth_3"), "地層");          // a text as it stands
    model.Type(Field("TxbLineWidth_2"), "5.5");           // int16 rounded, without leaving
    model.Type(Field("TxbKussaku_8"), "0");
    model.Type(Field("TxbKussaku_8"), "x");               // not a number: not stored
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
    // TxbKussaku_8 keeps the 0 typed first, because the later "x" was not stored.
    EXPECT_EQ(settings.BHLine, 0);
    // The single keeps the typed 41.26, not a one-decimal shown form.
    EXPECT_FLOAT_EQ(settings.HeadWidth, 41.26f);
    EXPECT_EQ(settings.AQTcolor, 12);
    EXPECT_EQ(settings.BHcolor, 0);
    EXPECT_EQ(settings.KijiStuckSW, 1);
    EXPECT_EQ(settings.kUnit, 1);
    EXPECT_EQ(settings.KeisanShiki, 1);
    // TxbKenso_5 reaches the third title, KensoTitle[2].
    EXPECT_EQ(settings.KensoTitle[2], "回復率");
}

// A stored palette index is shown as its numbered name; a value with no entry selects nothing
// (Index -1), and CommitTo leaves it as it was.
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

// ChooseQUnit returns the new unit text and writes it to the working copy only; going back to 0
// restores "(l/min)", and only CommitTo copies QUnit and Tani1 to the settings.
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

// RestoreFactoryDefaults changes only the working copy, and only the fields the dialog edits:
// KaifukuWid, Scale, BeforeMark and BikouWid keep their values even after CommitTo.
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

// Comparing the whole settings file text catches any setting that a commit without changes would
// alter.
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

// The option table holds one entry per control: exactly one of text, whole or single is set, and a
// picture format is present exactly for number fields.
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
