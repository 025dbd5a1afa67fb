/*
 * Checks the settings file. SettingsFileText writes each key as "Key=value" with CRLF in a fixed
 * order. WriteSettingsFile stores that text under kSettingsFileName in a folder. ReadSettingsFile
 * overlays the file onto a Settings prepared with StartDefaults and reports whether a file was
 * read. The tests cover value rules (rounding, lower bounds, bad numbers, unknown keys, key case),
 * where reading stops, line breaks inside values, when the paper size is remembered, and which
 * values ApplyFactoryDefaults resets and which it keeps.
 */
#include "settings/settings_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

using test::TempFolder;
using test::WriteCp932;

// Starting from StartDefaults means any key absent from fileText keeps its start default.
Settings ReadFrom(const std::string& fileText) {
    TempFolder dir;
    WriteCp932(dir / kSettingsFileName, fileText);
    Settings s = StartDefaults();
    EXPECT_TRUE(ReadSettingsFile(dir.path(), s));
    return s;
}

TEST(SettingsFile, WritesEveryKeyInOrderWithItsStartDefault) {
    Settings s = StartDefaults();
    s.printer.ApliPrinter = "PR-1";
    std::string text = SettingsFileText(s);
    // Every value here is a start default except ApliPrinter.
    const std::string expected =
        "Scale=1/200\r\nColumn=層 区 分 \r\nSiken0=現 場 透 水 試 験\r\nSiken1=揚[注]水量\r\nTani1=(l/min)\r\nQ-Unit=0\r\n"
        "Kigou0=Q[Q']\r\nKigou1=Q\r\nKigou2=Q'\r\nSiken2=経過時間\r\nSiken3=水位回復曲線\r\nSiken4=ＪＦＴ\r\nSiken5=非定常法\r\n"
        "k-Unit=0\r\nKeisanShiki=0\r\nZumei1=掘削中の孔内水位変化 (GL-m)\r\nSagyomae=前\r\nSagyogo=後\r\nSuiiWaku0=60\r\n"
        "SuiiWaku1=60\r\nZuban1=図　－　　地下水調査総括図\r\nZuIchi=0\r\nSuiinasi=なし\r\nDatanasi=－\r\n"
        "KensoTitle0=地下水検層結果\r\nKensoTitle1=地下水検層結果\r\nKensoTitle2=地下水検層結果\r\n"
        "KensoTani0=比抵抗値変化量(kΩ･cm)\r\nKensoTani1=比抵抗測定値(kΩ･cm)\r\nKensoTani2=比抵抗値回復率(％)\r\n"
        "Hantei0=備　　考\r\nAQTcolor=9\r\nJFTcolor=12\r\nJFTKukanRed=255\r\nJFTKukanGreen=255\r\nJFTKukanBlue=255\r\n"
        "AQTLine=2\r\nWLcolor1=9\r\nWLcolor2=12\r\nCPcolor=2\r\nBHcolor=5\r\nCPLine=3\r\nBHLine=1\r\nThinLine=2\r\n"
        "BoldLine=4\r\nDefLegend=1\r\nCPWMargin=30\r\nLegFrame=1\r\nLegWL0=凡　例\r\nLegWL1=作業前水位\r\nLegWL2=作業後水位\r\n"
        "BeforeMark=▽\r\nAfterMark=▼\r\nLegCP=保孔管挿入深度\r\nLegBH=掘削深度\r\nLegCSTWL0=▽自然水位\r\n"
        "LegCSTWL1=▼揚注水位\r\nKaifukuWid=60\r\nApliPrinter=PR-1\r\nApliPSize=9\r\nApliPBin=7\r\nApliPOrient=1\r\n"
        "BikouranSW=1\r\nHeadTitle=水頭分布図\r\nHeadWidth=30\r\nBikouWid=30\r\nKijiSW=1\r\nWHeadSW=0\r\nKijiStuckSW=0\r\n"
        "WHeadPitch=0.2\r\nWHeadColor=11\r\nFallWLColor=12\r\nWHeadLgd=上昇水位\r\nFallLgd=下降水位\r\nDeptPosLeg=位置水頭\r\n";
    EXPECT_EQ(text, expected);

    s.ownPrinterDialog = false;
    // Without the program's own printer dialog, no key containing "Apli" is written.
    EXPECT_EQ(SettingsFileText(s).find("Apli"), std::string::npos) << "printer keys only with the own dialog";
}

TEST(SettingsFile, PaperIsRememberedOnlyWhenChosenOrOfAPrinter) {
    // With no printer and nothing chosen, ApliPSize is written as 0 and reads back as not
    // remembered. Once a paper is chosen or a printer is named, the size 8 is written and reads
    // back as remembered.
    struct Case { const char* what; std::string printer; bool chosen; int16_t written; bool remembered; };
    const Case cases[] = {
        {"no printer, nothing chosen", "", false, 0, false},
        {"no printer, A3 chosen", "", true, 8, true},
        {"a printer's paper", "PR-1", false, 8, true},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        Settings s = StartDefaults();
        s.printer.ApliPrinter = c.printer;
        s.printer.ApliPSize = 8;
        s.printer.paperRemembered = c.chosen;
        EXPECT_NE(SettingsFileText(s).find("\r\nApliPSize=" + std::to_string(c.written) + "\r\n"), std::string::npos)
            << c.what;
        ASSERT_FALSE(WriteSettingsFile(dir.path(), s));
        Settings read = StartDefaults();
        ASSERT_TRUE(ReadSettingsFile(dir.path(), read));
        EXPECT_EQ(read.printer.paperRemembered, c.remembered) << c.what;
    }
    EXPECT_FALSE(StartDefaults().printer.paperRemembered);
}

TEST(SettingsFile, RoundTripsChangedValues) {
    TempFolder dir;
    Settings s = StartDefaults();
    s.Scale = "1/150";
    s.scaleDenominator = 150;
    s.Column = "地 層";
    s.QUnit = 1;
    s.KensoTani[2] = "回復率(%)";
    s.JFTKukanGreen = 128;
    s.HeadWidth = 32;
    s.WHeadPitch = 0.5f;
    s.printer = {"\\\\server\\plotter", 8, 15, 2, 1};
    // An empty text value must round-trip as empty, not fall back to its default.
    s.DeptPosLeg = "";
    ASSERT_FALSE(WriteSettingsFile(dir.path(), s));
    Settings read = StartDefaults();
    ASSERT_TRUE(ReadSettingsFile(dir.path(), read));
    EXPECT_EQ(read.Scale, "1/150");
    EXPECT_EQ(read.scaleDenominator, 150);
    EXPECT_EQ(read.Column, "地 層");
    EXPECT_EQ(read.QUnit, 1);
    EXPECT_EQ(read.KensoTani[2], "回復率(%)");
    EXPECT_EQ(read.JFTKukanGreen, 128);
    EXPECT_FLOAT_EQ(read.HeadWidth, 32);
    EXPECT_FLOAT_EQ(read.WHeadPitch, 0.5f);
    EXPECT_EQ(read.printer.ApliPrinter, "\\\\server\\plotter");
    EXPECT_EQ(read.printer.ApliPSize, 8);
    EXPECT_EQ(read.printer.ApliPBin, 15);
    EXPECT_EQ(read.printer.ApliPOrient, 2);
    EXPECT_EQ(read.DeptPosLeg, "");
}

TEST(SettingsFile, ReadsValuesByTheFileRules) {
    // WHeadPitch 0.05 comes back as 0.1 while 0.25 is kept. "Column=A=B" keeps only "A". A text
    // that is not a number gives 0. An int16 value of 2.5 rounds to 3. A line without '=' and an
    // unknown key are ignored. Lowercase "thinline" does not match ThinLine.
    Settings s = ReadFrom(
        "Scale=1/150\r\nWHeadPitch=0.05\r\nHeadWidth=32.4\r\nApliPSize=9\r\nApliPBin=7\r\nColumn=A=B\r\n"
        "AQTcolor=abc\r\nCPLine=2.5\r\nno equals sign\r\nUnknownKey=5\r\nthinline=9\r\nBikouWid=12.6\r\n");
    EXPECT_EQ(s.Scale, "1/150");
    EXPECT_EQ(s.scaleDenominator, 150);
    EXPECT_FLOAT_EQ(s.WHeadPitch, 0.1f);
    EXPECT_FLOAT_EQ(s.HeadWidth, 32.4f);
    EXPECT_EQ(s.printer.ApliPSize, 9);
    EXPECT_EQ(s.printer.ApliPBin, 7);
    EXPECT_EQ(s.Column, "A");
    EXPECT_EQ(s.AQTcolor, 0) << "not a number gives 0";
    EXPECT_EQ(s.CPLine, 3) << "int16 settings round";
    EXPECT_EQ(s.ThinLine, 2) << "keys are compared with their case";
    // Float widths are kept as read (32.4) but written rounded to whole numbers: 32.4 becomes 32
    // and 12.6 becomes 13.
    EXPECT_NE(SettingsFileText(s).find("\r\nHeadWidth=32\r\nBikouWid=13\r\n"), std::string::npos);

    EXPECT_FLOAT_EQ(ReadFrom("WHeadPitch=0.25\r\n").WHeadPitch, 0.25f);
}

TEST(SettingsFile, EmptyLineEndsReadingAndMissingKeysKeepTheirDefaults) {
    // The blank line stops reading, so BoldLine keeps its start default of 4.
    Settings s = ReadFrom("ThinLine=3\r\n\r\nBoldLine=9\r\n");
    EXPECT_EQ(s.ThinLine, 3);
    EXPECT_EQ(s.BoldLine, 4);
    EXPECT_EQ(s.Siken3, "水位回復曲線");

    TempFolder empty;
    Settings untouched = StartDefaults();
    // With no settings file, ReadSettingsFile returns false.
    EXPECT_FALSE(ReadSettingsFile(empty.path(), untouched));
}

TEST(SettingsFile, MoreThanAHundredAndOneLinesAreAllRead) {
    std::string text;
    for (int i = 0; i < 120; ++i) text += "Filler" + std::to_string(i) + "=x\r\n";
    EXPECT_EQ(ReadFrom(text + "ThinLine=5\r\n").ThinLine, 5);
}

TEST(SettingsFile, LineBreakInATextValueCannotCutTheFileShort) {
    TempFolder dir;
    Settings s = StartDefaults();
    s.Zuban1 = "図－１\n\n総括図";
    s.DeptPosLeg = "位置";
    ASSERT_FALSE(WriteSettingsFile(dir.path(), s));
    Settings read = StartDefaults();
    ASSERT_TRUE(ReadSettingsFile(dir.path(), read));
    // Each line break in the value comes back as a space. DeptPosLeg, written after it, is still
    // read, so the blank line inside the value did not end reading.
    EXPECT_EQ(read.Zuban1, "図－１  総括図");
    EXPECT_EQ(read.DeptPosLeg, "位置");
}

TEST(SettingsFile, FactoryDefaultsLeaveTheStartOnlyValues) {
    Settings s = StartDefaults();
    s.ThinLine = 7;
    s.Zuban1 = "x";
    s.WHeadPitch = 1;
    s.Scale = "1/500";
    s.scaleDenominator = 500;
    s.ZuIchi = 1;
    s.BeforeMark = "△";
    s.AfterMark = "▲";
    s.KaifukuWid = 80;
    s.printer.ApliPrinter = "P";
    s.BikouranSW = 0;
    s.BikouWid = 45;
    s.KijiSW = 0;
    s.WHeadSW = 1;
    // Line widths, texts and the pitch return to their start values. Scale, ZuIchi, the level
    // marks, KaifukuWid, the printer, the column switches and BikouWid keep what was set.
    ApplyFactoryDefaults(s);
    EXPECT_EQ(s.ThinLine, 2);
    EXPECT_EQ(s.Zuban1, "図　－　　地下水調査総括図");
    EXPECT_FLOAT_EQ(s.WHeadPitch, 0.2f);
    EXPECT_EQ(s.Scale, "1/500");
    EXPECT_EQ(s.scaleDenominator, 500);
    EXPECT_EQ(s.ZuIchi, 1);
    EXPECT_EQ(s.BeforeMark, "△");
    EXPECT_EQ(s.AfterMark, "▲");
    EXPECT_EQ(s.KaifukuWid, 80);
    EXPECT_EQ(s.printer.ApliPrinter, "P");
    EXPECT_EQ(s.BikouranSW, 0);
    EXPECT_FLOAT_EQ(s.BikouWid, 45);
    EXPECT_EQ(s.KijiSW, 0);
    EXPECT_EQ(s.WHeadSW, 1);
}

}  // namespace
}  // namespace qz
