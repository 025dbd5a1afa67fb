/*
 * Tests the DXF settings file. DxfSettingsFileText writes a tagged 55-line layout, and
 * WriteDxfSettingsFile and ReadDxfSettingsFile round-trip it through DxfSettingsFilePath.
 * ReadDxfSettingsText parses into an existing record and leaves any field it does not reach
 * unchanged. That is how it accepts the older layout and survives faulty text.
 */
#include "dxf/dxf_settings_file.h"

#include "common/text_file.h"
#include "dxf_test_support.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

TEST(DxfSettingsFile, DefaultsAreWrittenInTheCurrentLayout) {
    std::vector<std::string> lines = SplitLines(DxfSettingsFileText(DxfSettings{}));
    ASSERT_EQ(lines.size(), 55u);
    EXPECT_EQ(lines[0], "\"QZR132\"");
    EXPECT_EQ(lines[1], "200,1,100,100");
    EXPECT_EQ(lines[2], "1,0");
    EXPECT_EQ(lines[5], "\"1.3 -0.7\"");
    EXPECT_EQ(lines[9], "\"_0-0\"");
    EXPECT_EQ(lines[15], "\"\"");   // slot 6
    EXPECT_EQ(lines[29], "2,2,0,\"\",0,1");
    EXPECT_EQ(lines[31], "0,3,0.3,\"\",0,1");
    EXPECT_EQ(lines[32], "1,5,0,\"▽\",2,1");
    EXPECT_EQ(lines[35], "1,2.5,5,0");
    EXPECT_EQ(lines[41], "0,4,0,\"▼\",2,1");
    EXPECT_EQ(lines[42], "30,0,0,0");
    EXPECT_EQ(lines[53], "0,7,0,\"なし\",2,1");
    EXPECT_EQ(lines[54], "2,2,0,\"なし\",1,1");
}

// Changes a field in every group, including a comma inside a layer name, Japanese text and an
// empty line pattern, so that quoting is exercised too.
DxfSettings Changed() {
    DxfSettings s;
    s.CmbMax = 500;
    s.TxbHosei = 1.25f;
    s.TxbGLX = {-12.5f, 300};
    s.ChkDrawON = {0, 1, 0};
    s.TxbOffset = {1.5f, 30, 60};
    s.TxbLinePat[3] = "";
    s.layer[15] = "湧水圧";
    s.layer[0] = "frame, with comma";
    s.waterLevel[3] = {4, 1, 0.25f, "▼", 3.5f, 0};
    s.TxbAQScl = 0.5f;
    s.TxbAQlog0 = 1.25f;
    s.TxbWLPitch = 7;
    s.ChkKhyoji = 1;
    s.permeability[5] = {3, 6, 0.2f, "▽", 1.5f, 0};
    s.TxbSDWid = 45;
    s.OptSakuzu = 2;
    s.CmbSDMax = 50;
    s.ChkTaisu = 1;
    s.logging[9] = {1, 2, 0.1f, "◆", 0.75f, 0};
    return s;
}

TEST(DxfSettingsFile, WrittenFileReadsBackTheSameRecord) {
    auto folder = test::ScratchFolder("settings");
    const DxfSettings written = Changed();
    ASSERT_FALSE(WriteDxfSettingsFile(DxfSettingsFilePath(folder), written));
    DxfSettings read;
    ASSERT_FALSE(ReadDxfSettingsFile(DxfSettingsFilePath(folder), read));
    EXPECT_EQ(read, written);
    // The read returns an empty optional on success and holds a value for a missing file.
    EXPECT_TRUE(ReadDxfSettingsFile(folder / "missing.INI", read).has_value());
}

// The older layout of Changed(): 19 layer names, three values before the
// permeability rows and five permeability rows.
std::string OlderLayout() {
    // The loop starts at 1, so the older text has no tag line and begins with numbers.
    const std::vector<std::string> current = SplitLines(DxfSettingsFileText(Changed()));
    std::string text;
    for (size_t i = 1; i < current.size(); ++i) {
        if (i == 24) continue;                        // the JFT layer
        if (i == 41) continue;                        // the JFT row
        std::string line = current[i];
        // Cuts the last field, the coefficient switch, from the line.
        if (i == 35) line = line.substr(0, line.rfind(','));   // no coefficient switch
        text += line + "\r\n";
    }
    return text;
}

// The fields absent from the older layout keep what the record held before reading: layer 15, row
// 5's colour 3 and a ChkKhyoji of 0.
TEST(DxfSettingsFile, OlderLayoutKeepsTheJftLayerRowAndCoefficientSwitch) {
    DxfSettings read;
    read.layer[15] = "kept";
    read.permeability[5].colour = 3;
    ReadDxfSettingsText(OlderLayout(), read);
    DxfSettings expected = Changed();
    expected.layer[15] = "kept";
    expected.permeability[5] = DxfSettings{}.permeability[5];
    expected.permeability[5].colour = 3;
    expected.ChkKhyoji = 0;
    EXPECT_EQ(read, expected);
}

TEST(DxfSettingsFile, ReadingStopsAtTheFirstFaultAndKeepsWhatWasRead) {
    struct Case {
        const char* name;
        std::string text;
        float scale, correction;
        int16_t firstSwitch;
    };
    // Values read before a fault stay: "wide" stops the read after 500, leaving the correction at
    // 1. Quoted numbers and ".5" are accepted, so "0,0" sets the first switch to 0. An unknown tag
    // reads nothing, and the logging rows are never reached in any case.
    const Case cases[] = {
        {"missing lines", "\"QZR132\"\r\n500,2\r\n", 500, 2, 1},
        {"text where a number belongs", "\"QZR132\"\r\n500,wide,100,100\r\n0,0\r\n", 500, 1, 1},
        {"numbers in quotes and without leading zero", "\"QZR132\"\r\n\"250\",.5,100,100\r\n0,0\r\n", 250, 0.5f, 0},
        {"neither tag nor number", "\"QZR999\"\r\n500,2,100,100\r\n", 200, 1, 1},
    };
    for (const Case& c : cases) {
        DxfSettings s;
        ReadDxfSettingsText(c.text, s);
        EXPECT_EQ(s.CmbMax, c.scale) << c.name;
        EXPECT_EQ(s.TxbHosei, c.correction) << c.name;
        EXPECT_EQ(s.ChkDrawON[0], c.firstSwitch) << c.name;
        EXPECT_EQ(s.logging, DxfSettings{}.logging) << c.name;
    }
}

// A double quote comes back as a full-width quote, while the CR LF in the line pattern survives
// intact.
TEST(DxfSettingsFile, TextsWithQuotesOrLineBreaksStayReadable) {
    DxfSettings s;
    s.layer[0] = "a\"b";
    s.TxbLinePat[1] = "1\r\n2";
    DxfSettings read;
    ReadDxfSettingsText(DxfSettingsFileText(s), read);
    EXPECT_EQ(read.layer[0], "a＂b");
    EXPECT_EQ(read.TxbLinePat[1], "1\r\n2");
    EXPECT_EQ(read.logging, s.logging);   // everything after them still read
}

}  // namespace
}  // namespace qz
