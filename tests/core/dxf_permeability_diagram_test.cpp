/*
 * Tests the permeability diagram of ComposeDxfDrawing with only that diagram switched on. Test
 * files are written into a scratch folder and found through the survey's path, name prefix and
 * extension. The checks read bar ends, recovery and JFT column positions, texts and layers from
 * the composed entity lines. Some tests also export the file and check that ezdxf reads it back
 * with matching counts.
 */
#include "dxf/dxf_export.h"
#include "dxf/dxf_test_collectors.h"

#include "dxf_test_support.h"

#include <fstream>
#include <gtest/gtest.h>

namespace qz {
namespace {

using Lines = std::vector<std::string>;
using test::RecordsOf;
using test::ValueOf;

// An AQT002 pumping (kind 0) or injection (kind 1) test over `top` to
// `bottom` that discharged `litres` in 10 minutes and recovered to 3.0 m.
std::string PumpFile(float top, float bottom, int kind, float litres) {
    // Fields are joined with std::to_string, so top and bottom appear with six decimals, such as
    // "2.000000".
    return "\"AQT002\"\r\n\"\",\"B1\"," + std::to_string(top) + "," + std::to_string(bottom) +
           "\r\n1.0,8.0,2,4," + std::to_string(kind) + ",4\r\n0,\"\",\"\",\"\"\r\n\"\",\"\",\"\",\"\"\r\n\"\"\r\n"
           "0,0\r\n10," + std::to_string(litres) + "\r\n1,6.0,0\r\n2,5.0,0\r\n4,4.0,0\r\n8,3.0,0\r\n";
}

// A JFT001 test over 12 to 15 m, gauge at 10 m, last head 250 cm: level 7.50.
const char* const kJftFile =
    "\"JFT001\"\r\n\"a\",\"b\",\"c\",\"d\",\"e\",0\r\n12,15,0,0\r\n0,10,6.6,1\r\n0,\"x\",0\r\n1,3,1,3\r\n\"c\"\r\n"
    "0,500\r\n60,400\r\n120,250\r\n";

// Pairs the scratch folder with the survey that points at it.
struct Tests {
    std::filesystem::path folder;
    Survey survey;

    // Binary mode keeps the \r\n line ends byte for byte.
    void add(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
};

// Files are named prefix, two digits, extension, such as B1-00.AQT and J1-00.JFE, and BVdep is set
// to 20.
Tests Folder(const std::string& name) {
    Tests t{test::ScratchFolder(name), Survey{}};
    t.survey.BVdep = 20;
    t.survey.AqtPath = t.folder.string();
    t.survey.AqtFName = "B1-";
    t.survey.ExtTxt = "AQT";
    t.survey.JFTpath = t.folder.string();
    t.survey.JFTFname = "J1-";
    t.survey.ExtJft = "JFE";
    return t;
}

// Only the first of the three diagram switches is on.
DxfSettings PermeabilityOnly() {
    DxfSettings dxf;
    dxf.ChkDrawON = {1, 0, 0};
    return dxf;
}

// The x of the second point of every bar (the bar's end).
Lines BarEnds(const Lines& lines, const std::string& layer) {
    // A polyline record is followed by its VERTEX records, so records[i + 2] is the second vertex,
    // the bar's end. The i + 2 bound keeps that read inside the list.
    Lines ends;
    auto records = test::SplitRecords(lines);
    for (size_t i = 0; i + 2 < records.size(); ++i)
        if (records[i][1] == "POLYLINE" && ValueOf(records[i], "8") == layer) ends.push_back(ValueOf(records[i + 2], "10"));
    return ends;
}

// The x of every recovery column: the leader's far end.
Lines Columns(const Lines& lines, const std::string& layer) {
    // A column's leader is the horizontal line (equal y at both ends) that starts at x 100.400,
    // and its far end gives the column's x.
    Lines xs;
    const auto leaders = RecordsOf(lines, "LINE", layer);
    for (size_t i = 0; i < leaders.size(); ++i)
        if (ValueOf(leaders[i], "20") == ValueOf(leaders[i], "21") && ValueOf(leaders[i], "10") == "100.400")
            xs.push_back(ValueOf(leaders[i], "11"));
    return xs;
}

TEST(DxfPermeabilityDiagram, BarLengthIsLinearUpToTheThresholdThenLogarithmic) {
    Tests t = Folder("perm-bars");
    t.add("B1-00.AQT", PumpFile(2, 3, 0, 10));    // 1.0 l/min
    t.add("B1-01.AQT", PumpFile(5, 6, 0, 25));    // 2.5 l/min
    t.add("B1-03.AQT", PumpFile(8, 9, 0, 250));   // 25 l/min
    DxfDrawing d = ComposeDxfDrawing(t.survey, Settings{}, PermeabilityOnly());
    // 12, 27 and 52 mm from the offset at 1/200.
    EXPECT_EQ(BarEnds(d.entities.lines(), "_0-6"), (Lines{"102.400", "105.400", "110.400"}));
    const auto bars = RecordsOf(d.entities.lines(), "POLYLINE", "_0-6");
    EXPECT_EQ(ValueOf(bars[0], "40"), "0.060");   // 0.3 mm wide

    Lines texts;
    for (const auto& r : RecordsOf(d.entities.lines(), "TEXT", "_0-5")) texts.push_back(ValueOf(r, "1"));
    // The three scale labels and the unit come first, then one discharge per test at two decimals.
    EXPECT_EQ(texts, (Lines{"0", "1.0", "2.0", "揚(注)水量(l/min)", "1.00", "2.50", "25.00"}));
    const auto first = RecordsOf(d.entities.lines(), "TEXT", "_0-5")[4];
    EXPECT_EQ(first, (Lines{"  0", "TEXT", "  8", "_0-5", " 62", "7", " 10", "100.600", " 20", "97.600", " 40",
                            "0.400", " 41", "1", " 50", "0.0", "  1", "1.00"}));
}

// Recovery columns start at 100.900 and step 1 unit per drawn test, and the JFT columns continue
// right after the last one. With the injection row off, the third test gets no column and JFT
// starts at 102.900.
TEST(DxfPermeabilityDiagram, JftColumnsFollowTheLastDrawnTest) {
    struct Case {
        const char* name;
        int lastKind;
        int16_t injectionRow;
        Lines recovery, jft;
    };
    const Case cases[] = {
        {"three tests, two JFT tests", 0, 1, {"100.900", "101.900", "102.900"}, {"103.900", "104.900"}},
        {"last test an injection test that is switched off", 1, 0, {"100.900", "101.900"}, {"102.900", "103.900"}},
    };
    for (const Case& c : cases) {
        Tests t = Folder("perm-columns");
        t.add("B1-00.AQT", PumpFile(2, 3, 0, 10));
        t.add("B1-01.AQT", PumpFile(5, 6, 0, 10));
        t.add("B1-02.AQT", PumpFile(8, 9, c.lastKind, 10));
        t.add("J1-00.JFE", kJftFile);
        t.add("J1-01.JFE", kJftFile);
        DxfSettings dxf = PermeabilityOnly();
        dxf.permeability[kInjectionRate].draw = c.injectionRow;
        DxfDrawing d = ComposeDxfDrawing(t.survey, Settings{}, dxf);
        EXPECT_EQ(Columns(d.entities.lines(), "_0-8"), c.recovery) << c.name;
        EXPECT_EQ(Columns(d.entities.lines(), "_0-9"), c.jft) << c.name;
    }
}

TEST(DxfPermeabilityDiagram, JftBoxLevelAndMark) {
    Tests t = Folder("perm-jft");
    t.add("J1-00.JFE", kJftFile);
    DxfSettings dxf = PermeabilityOnly();
    dxf.ChkKhyoji = 1;
    DxfDrawing d = ComposeDxfDrawing(t.survey, Settings{}, dxf);
    const Lines& lines = d.entities.lines();
    const auto box = RecordsOf(lines, "POLYLINE", "_0-9");
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(ValueOf(box[0], "6"), "CONTINUOUS");
    const auto jftLines = RecordsOf(lines, "LINE", "_0-9");
    ASSERT_EQ(jftLines.size(), 3u);
    // Down the column at 4.5 mm from the middle of 12-15 m to the level 7.50 m.
    EXPECT_EQ(jftLines[1], (Lines{"  0", "LINE", "  8", "_0-9", "  6", "CONTINUOUS", " 62", "4", " 10", "100.900",
                                  " 20", "86.500", " 11", "100.900", " 21", "92.500"}));
    const auto solid = RecordsOf(lines, "SOLID", "_0-9");
    ASSERT_EQ(solid.size(), 1u);
    EXPECT_EQ(ValueOf(solid[0], "11"), "101.100");
    EXPECT_EQ(ValueOf(solid[0], "21"), "92.846");
    const auto k = RecordsOf(lines, "TEXT", "_0-9");
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(ValueOf(k[0], "1").rfind("k=", 0), 0u);
    EXPECT_EQ(ValueOf(k[0], "20"), "86.000");
}

// With the scale frame off, only test texts remain on _0-5. Without symbols, an injection
// discharge is bracketed. With symbols it reads "Q'=" and is followed by a k text in exponent
// form.
TEST(DxfPermeabilityDiagram, DischargeTextsWithAndWithoutSymbols) {
    Tests t = Folder("perm-texts");
    t.add("B1-00.AQT", PumpFile(2, 3, 1, 5));   // injection, 0.5 l/min
    DxfSettings dxf = PermeabilityOnly();
    dxf.permeability[kGraphFrame].draw = 0;
    auto texts = [&](const DxfSettings& settings) {
        Lines values;
        for (const auto& r : RecordsOf(ComposeDxfDrawing(t.survey, Settings{}, settings).entities.lines(), "TEXT", "_0-5"))
            values.push_back(ValueOf(r, "1"));
        return values;
    };
    EXPECT_EQ(texts(dxf), (Lines{"(0.50)"}));
    dxf.ChkKhyoji = 1;
    const Lines shown = texts(dxf);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Q'=0.50");
    EXPECT_EQ(shown[1].rfind("k=", 0), 0u);
    EXPECT_NE(shown[1].find("E-"), std::string::npos);
}

// A named set with no files still draws the frame, but no bars or recovery leaders.
TEST(DxfPermeabilityDiagram, NamedSetWithoutFilesGivesTheFrameOnly) {
    Tests t = Folder("perm-empty");
    DxfDrawing d = ComposeDxfDrawing(t.survey, Settings{}, PermeabilityOnly());
    EXPECT_EQ(RecordsOf(d.entities.lines(), "LINE", "_0-0").size(), 2u + 6u + 5u);   // frame and column ticks
    EXPECT_TRUE(RecordsOf(d.entities.lines(), "POLYLINE", "_0-6").empty());
    EXPECT_TRUE(RecordsOf(d.entities.lines(), "LINE", "_0-8").empty());
}

// The file's kind field picks the bar layer and label: kind 0 gives _0-6 and "Q=", kind 1 gives
// _0-7 and brackets or "Q'=". 2.0 l/min gives 2 + 10 × 2.0 = 22 mm, or 4.4 units.
TEST(DxfPermeabilityDiagram, SteadyStateTestTakesTheKindOfItsFile) {
    struct Case {
        int kind;
        const char* barLayer;
        Lines texts;
    };
    // An injection test is labelled as the chart labels it.
    const Case cases[] = {{0, "_0-6", {"2.00", "Q=2.00"}}, {1, "_0-7", {"(2.00)", "Q'=2.00"}}};
    for (const Case& c : cases) {
        Tests t = Folder("perm-steady");
        t.survey.ExtTxt = "CST";
        t.add("B1-00.CST", "\"CST001\"\r\n\"\",\"\",\"\",\"\",\"\"\r\n5,7," + std::to_string(c.kind) +
                               ",3.3\r\n-350,\"x\",0,1\r\n\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n\"h\"\r\n10,2.0,-500\r\n");
        DxfSettings dxf = PermeabilityOnly();
        DxfDrawing d = ComposeDxfDrawing(t.survey, Settings{}, dxf);
        EXPECT_EQ(BarEnds(d.entities.lines(), c.barLayer), (Lines{"104.400"})) << c.kind;   // 2.0 l/min: 22 mm
        EXPECT_EQ(Columns(d.entities.lines(), "_0-8"), (Lines{"100.900"})) << c.kind;
        // The recovery mark "▽" at the final level 5.00 m.
        EXPECT_EQ(RecordsOf(d.entities.lines(), "POLYLINE", "_0-8").size(), 1u) << c.kind;
        Lines texts;
        for (int16_t symbols : {0, 1}) {
            dxf.ChkKhyoji = symbols;
            const auto records = RecordsOf(ComposeDxfDrawing(t.survey, Settings{}, dxf).entities.lines(), "TEXT", "_0-5");
            // at() makes a missing fifth text fail the test instead of reading past the end.
            texts.push_back(ValueOf(records.at(4), "1"));   // after the four scale texts
        }
        EXPECT_EQ(texts, c.texts) << c.kind;
    }
}

// A zero or negative scale draws no bar, while a zero or negative threshold still draws one. In
// every case the exported file must read back with counts matching the export's.
TEST(DxfPermeabilityDiagram, UndefinedBarLengthStillGivesACompleteDrawing) {
    struct Case {
        float scale, threshold;
        size_t bars;
    };
    const Case cases[] = {{0, 2.5f, 0}, {-1, 2.5f, 0}, {1, 0, 1}, {1, -2, 1}};
    for (const Case& c : cases) {
        Tests t = Folder("perm-zero");
        t.add("B1-00.AQT", PumpFile(2, 3, 0, 30));
        t.add("J1-00.JFE", kJftFile);
        DxfSettings dxf = PermeabilityOnly();
        dxf.TxbAQScl = c.scale;
        dxf.TxbAQlog0 = c.threshold;
        DxfEntityCounts counts;
        ASSERT_FALSE(ExportDxf(t.folder / "OUT.DXF", t.survey, Settings{}, dxf, &counts));
        DxfDrawing d = ComposeDxfDrawing(t.survey, Settings{}, dxf);
        EXPECT_EQ(RecordsOf(d.entities.lines(), "POLYLINE", "_0-6").size(), c.bars) << c.scale << " " << c.threshold;
        EXPECT_EQ(test::EzdxfProblems(t.folder / "OUT.DXF", counts), "") << c.scale << " " << c.threshold;
    }
}

// The mantissa has two decimals, and 0.0009996 rounds up into the next exponent, giving 1.00E-3.
// false gives "k=－" whatever the value.
TEST(DxfPermeabilityDiagram, CoefficientTextsUseTheExponentPicture) {
    EXPECT_EQ(DxfKText(true, 1.23e-5f), "k=1.23E-5");
    EXPECT_EQ(DxfKText(true, 0.0009996f), "k=1.00E-3");
    EXPECT_EQ(DxfKText(false, 0), "k=－");
}

}  // namespace
}  // namespace qz
