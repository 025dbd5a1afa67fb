/*
 * Tests the survey file format end to end. SurveyFileText lays a Survey out as QZR004 text and
 * WriteSurveyFile saves it as CP932. ReadSurveyFile fills a Survey from QZR004, from the older
 * tags QZR003 down to QZR000, or from an untagged layout, and reports the version and strata
 * source through SurveyReadInfo. Fields a version does not store keep whatever the survey held
 * before the read, and a referenced strata file is loaded relative to the survey's folder. A
 * failed parse leaves a survey with no path, boring number or rows, and a refused write leaves the
 * previous file in place with no temporary file beside it.
 */
#include "support/test_paths.h"
#include "document/survey_file.h"

#include "document/strata_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteCp932;

// A survey with every stored field away from its new-survey value.
Survey FullSurvey() {
    Survey s;
    s.bvno = "B-7, 東";
    s.BVdep = 25.5f;
    s.GLHigt = -3.25f;
    s.scaleText = "1/150";
    s.scaleDenominator = 150;
    s.LftMgn = 35;
    s.BtmMgn = 22;
    s.AqtPath = "data\\aqt\\";
    s.AqtFName = "B7P";
    s.ExtTxt = "AQ1";
    s.JFTpath = "jft/";
    s.JFTFname = "B7J";
    s.ExtJft = "JF2";
    s.loggingFile = "B7.SDT";
    s.strataFile = "B7.CLM";
    s.ChkTaisu = 1;
    s.OptMorS = 1;
    s.TimeMin = 0.5f;
    s.TimeMax = 3600;
    s.OptHIchi = 2;
    s.ZuBan1 = "図　－　１\n地下水調査総括図";
    s.TxtKiji = "一行目\n二行目, 続き\n三行目";
    s.BikouranSW = 0;
    s.KijiSW = 0;
    s.WHeadSW = 1;
    s.KijiStuckSW = 1;
    s.logging.plotKind = 2;
    s.logging.maximum = 150;
    s.logging.depthRange = {1, 2.5f, 24};
    s.logging.scaleIntervals = {5, 0.5f, 2};
    s.logging.legendPosition = 1;
    s.logging.logScale = 1;
    for (int i = 0; i < kLoggingCurveRows; ++i) {
        LoggingCurveRow& c = s.logging.curves[i];
        c.lineType = static_cast<int16_t>(i % 3);
        c.colour = static_cast<int16_t>(14 - i);
        c.width = static_cast<int16_t>(1 + i);
        c.mark = i % 2 ? "▲" : "○";
        c.markSize = 4.5f + i;
        c.plot = static_cast<int16_t>(i % 2);
    }
    for (int i = 0; i < kRemarksEntries; ++i) {
        s.remarks[i] = {1.5f * i, 1.5f * i + 1, 9.5f, "備考 " + std::to_string(i) + "\n二行目"};
    }
    // Rows 0 to 16 are filled, row 3 with kNoLevel; row 0 ends with (215 + 0) / 100 = 2.15 and row
    // 16 with 375 / 100 = 3.75.
    for (int i = 0; i < 17; ++i) {
        // Decimal values, as typed: the file keeps 7 significant digits.
        s.rows[i] = {5, static_cast<float>(10 + i / 2), static_cast<int16_t>(i % 2), 1.5f + i, 2.25f + i,
                     i == 3 ? kNoLevel : (215.0f + 10 * i) / 100};
    }
    // Index 20 with seventeen filled rows survives the read, which keeps the largest of the stored
    // index, the last filled row and 14: max(20, 16, 14) = 20.
    s.lastRowIndex = 20;
    s.strata[0] = {3.5f, "盛土"};
    s.strata[1] = {12.25f, "粘性土"};
    // With the flag set, the write also saves the strata to B7.CLM beside the survey, and the read
    // loads them from there, so the strata compare equal.
    s.strataLoadedOrEdited = true;
    return s;
}

TEST(SurveyFile, RoundTripKeepsEveryStoredField) {
    TempFolder dir;
    Settings settings;
    Survey written = FullSurvey();
    ASSERT_FALSE(WriteSurveyFile(dir / "b7.gwa", written, settings));

    Survey read;
    read.Reset(settings);
    SurveyReadInfo info;
    ASSERT_FALSE(ReadSurveyFile(dir / "b7.gwa", read, settings, &info));
    EXPECT_EQ(info.version, "QZR004");

    Survey expected = FullSurvey();
    // The read records the file's path as both surveyPath and surveyTitle, so the expected survey
    // takes it too.
    expected.surveyPath = expected.surveyTitle = (dir / "b7.gwa").string();
    // Field groups are compared first so that a failure names the part that differs; the last
    // check covers everything else.
    EXPECT_EQ(read.bvno, expected.bvno);
    EXPECT_EQ(read.ZuBan1, expected.ZuBan1);
    EXPECT_EQ(read.TxtKiji, expected.TxtKiji);
    EXPECT_EQ(read.logging, expected.logging);
    EXPECT_EQ(read.remarks, expected.remarks);
    EXPECT_EQ(read.rows, expected.rows);
    EXPECT_EQ(read.strata, expected.strata);
    EXPECT_EQ(read, expected);
}

TEST(SurveyFile, WritesTheQzr004Layout) {
    Survey s;
    s.bvno = "B-1";
    s.BVdep = 20;
    s.GLHigt = 12.5f;
    s.strataFile = "B1.CLM";
    s.TxtKiji = "a\nb\nc";
    s.BikouranSW = 1;
    s.KijiSW = 0;
    s.logging = LoggingDisplay{};
    // Rows 0 to 5 are filled, row 5 with kNoLevel, which the writer puts out as 999.
    for (int i = 0; i < 6; ++i) s.rows[i] = {4, 1, 0, 1, 2, i == 5 ? kNoLevel : 0.5f};
    s.rows[7] = {4, 2, 1, 3, 4, 1.25f};   // after the empty row 6: not written
    Settings settings;
    settings.KeisanShiki = 1;

    std::string text = SurveyFileText(s, settings);
    // Multi-line text is written inside one quoted field with CRLF line ends, as the a, b, c
    // article shows.
    std::string expected =
        "\"QZR004\",\"B-1\",20,12.5\r\n"
        "\"\",\"\",\"AQT\",\"\"\r\n"
        "\"\",\"\",\"JFE\",\"\",\"B1.CLM\"\r\n"
        "\"1/200\",40,30,14,1\r\n"
        "0,0,0,120\r\n"
        "\"図　－　　地下水調査総括図\",1,\"1\",\"0\",\"0\",\"0\"\r\n"
        "\"a\r\nb\r\nc\"\r\n"
        "0,0,0,0,0\r\n"
        "10,1,5,3,0\r\n";
    ASSERT_EQ(text.substr(0, expected.size()), expected);
    // The first row is found by its leading 4,1,. Comparing the rest of the text with six rows
    // shows that nothing follows the table, so row 7, after the empty row 6, is left out.
    size_t rowsStart = text.find("\r\n4,1,");
    ASSERT_NE(rowsStart, std::string::npos);
    EXPECT_EQ(text.substr(rowsStart + 2),
              "4,1,0,1,2,0.5\r\n4,1,0,1,2,0.5\r\n4,1,0,1,2,0.5\r\n4,1,0,1,2,0.5\r\n4,1,0,1,2,0.5\r\n"
              "4,1,0,1,2,999\r\n");
    EXPECT_NE(text.find("\r\n0,0,2,\"なし\",6,0\r\n0,1,2,\"なし\",6,0\r\n0,3,2,\"なし\",6,1\r\n"), std::string::npos)
        << "curve rows: line type, colour, width, mark, mark size, plot flag";
}

TEST(SurveyFile, LineSixSwitchesTakeOnlyZeroOrOne) {
    struct Case {
        const char* switches;
        int16_t bikouran, kiji, whead, stuck;
    };
    // The third case offers 2, an empty field, a leading blank and a letter. None is exactly 0 or
    // 1, so each switch keeps the value Reset gave it from the settings.
    const Case cases[] = {
        {"\"1\",\"0\",\"1\",\"0\"", 1, 0, 1, 0},
        {"\"0\",\"1\",\"0\",\"1\"", 0, 1, 0, 1},
        {"\"2\",\"\",\" 1\",\"x\"", 1, 1, 0, 0},   // the settings in force stay
    };
    for (const Case& c : cases) {
        TempFolder dir;
        std::string text = SurveyFileText(Survey{}, Settings{});
        const std::string written = ",0,\"1\",\"1\",\"0\",\"0\"\r\n";
        text.replace(text.find(written), written.size(), std::string(",0,") + c.switches + "\r\n");
        WriteCp932(dir / "s.gwa", text);
        Survey s;
        Settings settings;
        s.Reset(settings);
        auto error = ReadSurveyFile(dir / "s.gwa", s, settings);
        ASSERT_FALSE(error) << error->reason;
        EXPECT_EQ(s.BikouranSW, c.bikouran) << c.switches;
        EXPECT_EQ(s.KijiSW, c.kiji) << c.switches;
        EXPECT_EQ(s.WHeadSW, c.whead) << c.switches;
        EXPECT_EQ(s.KijiStuckSW, c.stuck) << c.switches;
    }
}

// The remaining fields of the logging display, curve table and remarks, as
// QZR002 and QZR003 lay them out (no log scale).
std::string LoggingAndRemarksLines() {
    // Two logging-display lines, then ten curve rows, then ten remarks, each a number line
    // followed by a text line.
    std::string text = "1,50,0,1,20\r\n5,1,2,0\r\n";
    for (int i = 0; i < 10; ++i) text += "0,3,2,\"×\",6,1\r\n";
    for (int i = 0; i < 10; ++i) text += "1,2,10\r\n\"r\"\r\n";
    return text;
}

TEST(SurveyFile, OlderVersionsUpgrade) {
    Settings settings;
    TempFolder dir;
    const std::string rows = "5,10,0,1,3,2.5\r\n5,10,1,2,6,2.75\r\n";

    {
        SCOPED_TRACE("QZR003");
        WriteCp932(dir / "v3.gwa", "\"QZR003\",\"B3\",30,5.5\r\n\"C:\\aqt\\\",\"P\",\"C:\\log\\a.SDT\"\r\n"
                                   "\"C:\\jft\\\",\"J\",\"C:\\data\\\",\"bh3.CLM\"\r\n\"1/250\",41,31,16\r\n"
                                   "1,1,0.1,60\r\n\"Title\"\r\n\"Art\"\r\n" +
                                       LoggingAndRemarksLines() + rows);
        Survey s;
        s.Reset(settings);
        s.ExtTxt = "AQX";
        s.logging.logScale = 1;
        SurveyReadInfo info;
        auto error = ReadSurveyFile(dir / "v3.gwa", s, settings, &info);
        ASSERT_FALSE(error) << error->reason;
        EXPECT_EQ(info.version, "QZR003");
        EXPECT_EQ(s.bvno, "B3");
        EXPECT_EQ(s.loggingFile, "C:\\log\\a.SDT");
        EXPECT_EQ(s.JFTpath, "C:\\jft\\");
        EXPECT_EQ(s.strataFile, "C:\\data\\bh3.CLM");
        EXPECT_EQ(s.scaleText, "1/250");
        EXPECT_EQ(s.scaleDenominator, 250);
        EXPECT_EQ(s.lastRowIndex, 16);
        EXPECT_EQ(s.ChkTaisu, 1);
        EXPECT_FLOAT_EQ(s.TimeMax, 60);
        EXPECT_EQ(s.TxtKiji, "Art");
        EXPECT_EQ(s.logging.plotKind, 1);
        EXPECT_EQ(s.logging.legendPosition, 0);
        EXPECT_EQ(s.logging.curves[9].mark, "×");
        EXPECT_EQ(s.remarks[9].text, "r");
        EXPECT_FLOAT_EQ(s.rows[1].Bwl, 2.75f);
        EXPECT_EQ(s.ExtTxt, "AQX") << "not stored by QZR003: keeps its value";
        EXPECT_EQ(s.logging.logScale, 1) << "not stored by QZR003: keeps its value";
    }
    {
        SCOPED_TRACE("QZR002");
        WriteCp932(dir / "v2.gwa", "\"QZR002\",\"B2\",30,5.5\r\n\"\",\"P\",\"C:\\log\\\",\"b.SDT\",\"C:\\data\\\",\"bh1.CLM\"\r\n"
                                   "\"1/100\",40,30,14\r\n\"Title\"\r\n\"Art\"\r\n" +
                                       LoggingAndRemarksLines() + rows);
        Survey s;
        s.Reset(settings);
        // JFTFname and TimeMax have no place in QZR002, so they must keep these values.
        s.JFTFname = "kept";
        s.TimeMax = 99;
        auto error = ReadSurveyFile(dir / "v2.gwa", s, settings);
        ASSERT_FALSE(error) << error->reason;
        EXPECT_EQ(s.strataFile, "C:\\data\\bh1.CLM");
        EXPECT_EQ(s.loggingFile, "C:\\log\\b.SDT");
        EXPECT_EQ(s.JFTFname, "kept");
        EXPECT_FLOAT_EQ(s.TimeMax, 99);
        EXPECT_FLOAT_EQ(s.rows[0].Bbdep, 3);
    }
    for (const char* tag : {"QZR001", "QZR000"}) {
        SCOPED_TRACE(tag);
        // QZR001 has an article line after the title and QZR000 has none; both hold ten strata
        // lines before the table, of which the first two are filled.
        bool withArticle = std::string(tag) == "QZR001";
        std::string strata;
        for (int i = 0; i < 10; ++i) strata += i < 2 ? std::to_string(i + 2) + ",\"砂\"\r\n" : "0,\"\"\r\n";
        // The first line carries the AQT path, then 18 and 4.5 as BVdep and GLHigt.
        WriteCp932(dir / "v1.gwa", std::string("\"") + tag + "\",\"B1\",\"C:\\aqt\\\",\"P\",18,4.5\r\n"
                                       "\"1/300\",40,30,14\r\n\"Title\"\r\n" +
                                       (withArticle ? "\"Art\"\r\n" : "") + strata + rows);
        Survey s;
        s.Reset(settings);
        s.TxtKiji = "before";
        s.strataFile = "C:\\data\\bh1.CLM";   // not stored by these versions: kept as it is
        SurveyReadInfo info;
        auto error = ReadSurveyFile(dir / "v1.gwa", s, settings, &info);
        ASSERT_FALSE(error) << error->reason;
        EXPECT_EQ(s.AqtPath, "C:\\aqt\\");
        EXPECT_FLOAT_EQ(s.BVdep, 18);
        EXPECT_FLOAT_EQ(s.GLHigt, 4.5f);
        EXPECT_EQ(s.scaleDenominator, 300);
        // Without an article line the text becomes 記事, not the value set before the read.
        EXPECT_EQ(s.TxtKiji, withArticle ? "Art" : "記事");
        EXPECT_FLOAT_EQ(s.rows[1].Bcpdep, 2);
        // Without a strata file to replace them, the file's own strata stay.
        EXPECT_EQ(s.strataFile, "C:\\data\\bh1.CLM");
        EXPECT_TRUE(info.strataFromSurveyFile);
        EXPECT_EQ(s.strata[1], (Stratum{3, "砂"}));
        EXPECT_EQ(s.strata[2], Stratum{});
    }
}

TEST(SurveyFile, UntaggedLayoutUpgrades) {
    struct Case {
        int rows;
        int16_t lastRowIndex;
    };
    // The untagged layout stores no index: 20 rows give 20, 10 rows are raised to 14, and 201 rows
    // are capped at 200.
    for (Case c : {Case{20, 20}, Case{10, 14}, Case{201, 200}}) {
        TempFolder dir;
        // The untagged first line holds the boring number and two texts, then 250, read as the
        // scale 1/250, then 7.5 as GLHigt and one more text; table rows follow directly.
        std::string text = "\"B-9\",\"C:\\q\\\",\"P\",250,7.5,\"x\"\r\n";
        for (int i = 0; i < c.rows; ++i) text += "6,1,0,1,2,3\r\n";
        WriteCp932(dir / "old.gwa", text);
        Settings settings;
        settings.Zuban1 = "起動時図名";
        Survey s;
        s.Reset(settings);
        // ZuBan1 is cleared so that the check below shows the untagged read takes it from
        // settings.Zuban1.
        s.ZuBan1.clear();
        SurveyReadInfo info;
        auto error = ReadSurveyFile(dir / "old.gwa", s, settings, &info);
        ASSERT_FALSE(error) << error->reason;
        EXPECT_EQ(info.version, "");
        EXPECT_EQ(s.bvno, "B-9");
        EXPECT_EQ(s.scaleText, "1/250");
        EXPECT_EQ(s.scaleDenominator, 250);
        EXPECT_FLOAT_EQ(s.GLHigt, 7.5f);
        EXPECT_EQ(s.lastRowIndex, c.lastRowIndex) << c.rows << " rows";
        EXPECT_EQ(s.ZuBan1, "起動時図名");
    }
}

TEST(SurveyFile, TagIsComparedExactly) {
    TempFolder dir;
    // A lower-case tag is no tag: the line is read as the untagged layout and the tag text becomes
    // the boring number.
    WriteCp932(dir / "s.gwa", "\"qzr004\",\"P\",\"F\",100,1,\"\"\r\n");
    Survey s;
    Settings settings;
    s.Reset(settings);
    SurveyReadInfo info;
    ASSERT_FALSE(ReadSurveyFile(dir / "s.gwa", s, settings, &info));
    EXPECT_EQ(info.version, "");
    EXPECT_EQ(s.bvno, "qzr004");
}

TEST(SurveyFile, StoredLastRowIndexIsHeldToTheTable) {
    struct Case {
        int stored, rows;
        int16_t expected;
    };
    // The expected index is the largest of the stored value, the last filled row and 14, capped at
    // 200. So 500 gives 200, 3 with 3 rows gives 14, 14 with 20 rows gives 19, and -5 with no rows
    // gives 14.
    for (Case c : {Case{500, 3, 200}, Case{3, 3, 14}, Case{14, 20, 19}, Case{-5, 0, 14}}) {
        Survey written;
        written.lastRowIndex = 200;
        for (int i = 0; i < c.rows; ++i) written.rows[i] = {7, 1, 0, 1, 1, 1};
        std::string text = SurveyFileText(written, Settings{});
        // Put the stored index in place of the written one on line 4.
        size_t line4 = text.find("\"1/200\",40,30,200,");
        size_t comma = text.find(',', line4 + 14);
        text.replace(line4 + 14, comma - (line4 + 14), std::to_string(c.stored));
        TempFolder dir;
        WriteCp932(dir / "s.gwa", text);
        Survey s;
        auto error = ReadSurveyFile(dir / "s.gwa", s, Settings{});
        ASSERT_FALSE(error) << error->reason;
        EXPECT_EQ(s.lastRowIndex, c.expected) << "stored " << c.stored << ", " << c.rows << " rows";
        EXPECT_EQ(s.FilledRowCount(), c.rows);
    }
}

TEST(SurveyFile, UnreadableFilesLeaveANewSurveyWithoutPath) {
    std::string head = "\"QZR004\",\"B\",1,2\r\n\"\",\"\",\"AQT\",\"\"\r\n\"\",\"\",\"JFE\",\"\",\"\"\r\n";
    // An untagged file with 202 table rows, one more than the 201 the reader accepts.
    std::string tooManyRows = "\"B\",\"\",\"\",200,0,\"\"\r\n";
    for (int i = 0; i < 202; ++i) tooManyRows += "1,1,0,0,0,0\r\n";
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // Damage in a tagged file is reported by field name. An untagged file that ends inside a row,
    // or is empty, is reported as not a survey file.
    const Case cases[] = {
        {"ends early", head + "\"1/200\",40,30\r\n", "the file ends before the last row index"},
        {"not a number", head + "\"1/200\",forty,30,14,1\r\n", "the left margin is not a number: \"forty\""},
        {"quote left open", "\"QZR004\",\"B\r\n", "the quoted text of the boring number is not closed"},
        {"int16 overflow", head + "\"1/200\",40000,30,14,1\r\n", "the left margin is out of range"},
        {"row cut short", "\"B\",\"\",\"\",200,0,\"\"\r\n1,1,0,0\r\n", "not a survey file (the file ends before the hole depth of a table row)"},
        {"more than 201 rows", tooManyRows, "the file holds more than 201 table rows"},
        {"empty file", "", "not a survey file (the file ends before the first field)"},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        WriteCp932(dir / "bad.gwa", c.text);
        Settings settings;
        // The survey starts full and with a path, so the checks below show that a failed read
        // resets it rather than leaving partial data.
        Survey s = FullSurvey();
        s.surveyPath = "previous.gwa";
        auto error = ReadSurveyFile(dir / "bad.gwa", s, settings);
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->reason, c.reason) << c.name;
        EXPECT_EQ(error->file, (dir / "bad.gwa").string());
        EXPECT_EQ(s.surveyPath, "") << c.name;
        EXPECT_EQ(s.bvno, "") << c.name;
        EXPECT_EQ(s.FilledRowCount(), 0) << c.name;
    }
    Survey s;
    auto missing = ReadSurveyFile("/nonexistent/x.gwa", s, Settings{});
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->reason, "file not found");
}

TEST(SurveyFile, DoubleQuoteInATextKeepsTheFileReadable) {
    TempFolder dir;
    Survey s = FullSurvey();
    // With the flag clear no strata file is written, so only the survey file is involved.
    s.strataLoadedOrEdited = false;
    s.bvno = "B\"7";
    s.TxtKiji = "say \"hi\", then\ngo";
    ASSERT_FALSE(WriteSurveyFile(dir / "q.gwa", s, Settings{}));
    Survey read;
    ASSERT_FALSE(ReadSurveyFile(dir / "q.gwa", read, Settings{}));
    // Each double quote comes back as the full-width ＂, and the comma inside the quoted article
    // does not split the field.
    EXPECT_EQ(read.bvno, "B＂7");
    EXPECT_EQ(read.TxtKiji, "say ＂hi＂, then\ngo");
    EXPECT_EQ(read.rows, s.rows);
}

TEST(SurveyFile, CharacterShiftJisCannotHoldIsRefusedAndTheOldFileStays) {
    TempFolder dir;
    Survey s = FullSurvey();
    s.strataLoadedOrEdited = false;
    ASSERT_FALSE(WriteSurveyFile(dir / "k.gwa", s, Settings{}));
    std::string before = ReadBytes(dir / "k.gwa");
    // The emoji has no CP932 code, so the write must fail before it replaces k.gwa.
    s.TxtKiji = "水位 😀";
    auto error = WriteSurveyFile(dir / "k.gwa", s, Settings{});
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("😀"), std::string::npos) << *error;
    EXPECT_EQ(ReadBytes(dir / "k.gwa"), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file is left";
}

TEST(SurveyFile, RelativeStrataReferenceIsTakenFromTheSurveyFolder) {
    TempFolder dir;
    std::filesystem::create_directories(dir / "sub");
    WriteCp932(dir / "sub" / "b.clm", "4.5,\"砂礫\"\r\n");
    Survey written;
    // A relative reference written with a backslash; the read resolves it against the survey's
    // folder and finds sub/b.clm there.
    written.strataFile = "sub\\b.clm";
    WriteCp932(dir / "s.gwa", SurveyFileText(written, Settings{}));
    Survey s;
    ASSERT_FALSE(ReadSurveyFile(dir / "s.gwa", s, Settings{}));
    EXPECT_EQ(s.strata[0], (Stratum{4.5f, "砂礫"}));
    EXPECT_TRUE(s.strataLoadedOrEdited);
}

}  // namespace
}  // namespace qz

namespace qz {
namespace {

TEST(SurveyFile, ExampleSurveyReadsWithItsStrataFile) {
    Settings settings;
    Survey s;
    s.TakeStartSettings(settings);
    s.Reset(settings);
    SurveyReadInfo info;
    auto error = ReadSurveyFile(std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA", s, settings, &info);
    ASSERT_FALSE(error) << error->reason;
    EXPECT_EQ(info.version, "QZR004");
    EXPECT_EQ(s.bvno, "KB-1");
    EXPECT_FLOAT_EQ(s.BVdep, 25);
    EXPECT_FLOAT_EQ(s.GLHigt, 48.35f);
    EXPECT_EQ(s.scaleDenominator, 200);
    // KB-1.CLM sits beside KB-1.GWA in the examples folder and is loaded by the read, filling
    // seven strata.
    EXPECT_EQ(s.strataFile, "KB-1.CLM");
    EXPECT_TRUE(s.strataLoadedOrEdited);
    EXPECT_EQ(s.strata[0], (Stratum{1.2f, "盛土"}));
    EXPECT_EQ(s.strata[6], (Stratum{25, "軟岩"}));
    EXPECT_EQ(s.strata[7], Stratum{});
    // Twenty-one filled rows, the last at depth 25, matching BVdep.
    EXPECT_EQ(s.FilledRowCount(), 21);
    EXPECT_FLOAT_EQ(s.rows[20].Bbdep, 25);
    EXPECT_EQ(s.TxtKiji.substr(0, s.TxtKiji.find('\n')), "調査件名：○○地区地下水調査（KB-1）");
    // Writing the read survey again must reproduce the example file's text exactly, so the reader
    // loses nothing the writer puts out.
    EXPECT_EQ(SurveyFileText(s, settings), std::get<std::string>(ReadTextFile(std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA")));
}

}  // namespace
}  // namespace qz
