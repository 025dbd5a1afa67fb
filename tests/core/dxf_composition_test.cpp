/*
 * Checks the water-level diagram and depth column that ComposeDxfDrawing writes as DXF text lines,
 * and the file that ExportDxf writes. Records are found by type and layer with RecordsOf and read
 * by group code with ValueOf. At 1/200 one chart millimetre is 0.2 drawing units, and the
 * diagram's ground line lies at y 100 with its left edge at x 100. ThreeDays gives three working
 * days, each with a reading before and after work. A good export is checked by an ezdxf audit, a
 * failed one by an empty folder.
 */
#include "dxf/dxf_composition.h"
#include "dxf/dxf_export.h"

#include "dxf_test_support.h"

#include <fstream>
#include <gtest/gtest.h>

namespace qz {
namespace {

using Lines = std::vector<std::string>;
using test::RecordsOf;
using test::ValueOf;

// Arguments are month, day, after-work flag, casing depth, hole depth and level, in DrillingRow's
// order.
DrillingRow DxfRow(float month, float day, int16_t after, float casing, float hole, float level) {
    return DrillingRow{month, day, after, casing, hole, level};
}

// Three working days, each with a before-work and an after-work reading.
Survey ThreeDays() {
    Survey survey;
    survey.BVdep = 20;
    survey.rows[0] = DxfRow(4, 15, 0, 0, 5, 1.5f);
    survey.rows[1] = DxfRow(4, 15, 1, 3, 8, 2);
    survey.rows[2] = DxfRow(4, 16, 0, 3, 8, 1.8f);
    survey.rows[3] = DxfRow(4, 16, 1, 6, 12, 2.5f);
    survey.rows[4] = DxfRow(4, 17, 0, 6, 12, 2.2f);
    survey.rows[5] = DxfRow(4, 17, 1, 10, 16, 3);
    return survey;
}

struct Composed {
    DxfDrawing drawing;
    Lines lines() const { return drawing.entities.lines(); }
};

// An all-ones switch set becomes {0, 0, 1}, so only the third drawing is on; tests that set their
// own switches keep them.
Composed Compose(const Survey& survey, DxfSettings dxf = {}) {
    if (dxf.ChkDrawON == std::array<int16_t, 3>{1, 1, 1}) dxf.ChkDrawON = {0, 0, 1};
    return Composed{ComposeDxfDrawing(survey, Settings{}, dxf)};
}

// The x of the first point of each record ("10" of a LINE, SOLID or TEXT; the
// first VERTEX of a POLYLINE).
Lines FirstXs(const Lines& lines, const std::string& type, const std::string& layer) {
    Lines xs;
    // A POLYLINE record carries no point of its own; its first x is in the VERTEX record that
    // follows it.
    if (type == "POLYLINE") {
        auto records = test::SplitRecords(lines);
        // i + 1 < size keeps the look at the next record inside the list.
        for (size_t i = 0; i + 1 < records.size(); ++i)
            if (records[i][1] == "POLYLINE" && ValueOf(records[i], "8") == layer) xs.push_back(ValueOf(records[i + 1], "10"));
        return xs;
    }
    for (const auto& r : RecordsOf(lines, type, layer)) xs.push_back(ValueOf(r, "10"));
    return xs;
}

TEST(DxfWaterLevelDiagram, ThreeDaysGiveThreeColumns) {
    Composed c = Compose(ThreeDays());
    // Before-work marks at 3, 10.5 and 18 mm, after-work marks at 8.5, 16 and
    // 23.5 mm, bars from 5, 12.5 and 20 mm (1/200: 0.2 units per mm).
    EXPECT_EQ(FirstXs(c.lines(), "POLYLINE", "_0-3"), (Lines{"100.600", "102.100", "103.600"}));
    EXPECT_EQ(FirstXs(c.lines(), "SOLID", "_0-4"), (Lines{"101.700", "103.200", "104.700"}));
    EXPECT_EQ(FirstXs(c.lines(), "POLYLINE", "_0-1"), (Lines{"101.000", "102.500", "104.000"}));

    const auto frameLines = RecordsOf(c.lines(), "LINE", "_0-0");
    // Five column ticks, the ground line, the right edge at 31 mm, then five
    // depth-scale ticks.
    ASSERT_EQ(frameLines.size(), 5u + 2u + 5u);
    // Index 5 is the dotted ground line at y 100, from x 100 to the right edge at 106.2. Index 6
    // is the dotted right edge down to y 80, which is 20 m below ground. Index 8 is a 2 mm scale
    // tick at the 5 m depth, y 95.
    EXPECT_EQ(frameLines[5], (Lines{"  0", "LINE", "  8", "_0-0", "  6", "DOT", " 62", "2", " 10", "100.000", " 20",
                                    "100.000", " 11", "106.200", " 21", "100.000"}));
    EXPECT_EQ(frameLines[6], (Lines{"  0", "LINE", "  8", "_0-0", "  6", "DOT", " 62", "2", " 10", "106.200", " 20",
                                    "100.000", " 11", "106.200", " 21", "80.000"}));
    EXPECT_EQ(frameLines[8], (Lines{"  0", "LINE", "  8", "_0-0", "  6", "CONTINUOUS", " 62", "2", " 10", "106.200",
                                    " 20", "95.000", " 11", "106.600", " 21", "95.000"}));
}

TEST(DxfWaterLevelDiagram, TextsOfTheFirstDay) {
    Composed c = Compose(ThreeDays());
    const auto texts = RecordsOf(c.lines(), "TEXT", "_0-5");
    ASSERT_GE(texts.size(), 4u);
    // The title is horizontal at height 0.4; levels and dates are turned 90 degrees, levels with
    // two decimals and dates as month/day.
    EXPECT_EQ(texts[0], (Lines{"  0", "TEXT", "  8", "_0-5", " 62", "7", " 10", "101.200", " 20", "101.600", " 40",
                               "0.400", " 41", "1", " 50", "0.0", "  1", "ボーリング掘進中の水位変動"}));
    // Before-work level beside its leader, then the after-work level and the date.
    EXPECT_EQ(texts[1], (Lines{"  0", "TEXT", "  8", "_0-5", " 62", "7", " 10", "100.800", " 20", "98.900", " 40",
                               "0.400", " 41", "1", " 50", "90.0", "  1", "1.50"}));
    EXPECT_EQ(ValueOf(texts[2], "1"), "2.00");
    EXPECT_EQ(ValueOf(texts[2], "10"), "101.900");
    EXPECT_EQ(ValueOf(texts[2], "20"), "98.400");
    EXPECT_EQ(texts[3], (Lines{"  0", "TEXT", "  8", "_0-5", " 62", "7", " 10", "101.350", " 20", "100.200", " 40",
                               "0.400", " 41", "1", " 50", "90.0", "  1", "04/15"}));
}

TEST(DxfWaterLevelDiagram, LoneBeforeWorkReadingOpensItsOwnColumn) {
    Survey survey = ThreeDays();
    survey.rows[6] = DxfRow(4, 18, 0, 10, 16, 0.5f);
    // The extra row on a new day has no after-work partner yet gets a column of its own, which
    // widens the diagram.
    Composed c = Compose(survey);
    // k becomes 4 and p 1: the mark at 29 mm, the right edge at 34.5 mm.
    EXPECT_EQ(FirstXs(c.lines(), "POLYLINE", "_0-3").back(), "105.800");
    const auto frameLines = RecordsOf(c.lines(), "LINE", "_0-0");
    EXPECT_EQ(ValueOf(frameLines[6], "10"), "106.900");
    // Its date above the ground; the level 0.5 m (less than 7 mm at 1/200)
    // goes below the mark.
    const auto texts = RecordsOf(c.lines(), "TEXT", "_0-5");
    // The date sits at y 100.2, 1 mm above ground, and the level text at 98.5 lies below the
    // ground line.
    const auto& date = texts[texts.size() - 2];
    const auto& level = texts.back();
    EXPECT_EQ(ValueOf(date, "1"), "04/18");
    EXPECT_EQ(ValueOf(date, "10"), "106.000");
    EXPECT_EQ(ValueOf(date, "20"), "100.200");
    EXPECT_EQ(ValueOf(level, "1"), "0.50");
    EXPECT_EQ(ValueOf(level, "20"), "98.500");
}

// Skipping row 2 removes the before-work mark of 16 April. The missing level in row 3 removes its
// after-work mark, yet that day's bar at 102.5 remains.
TEST(DxfWaterLevelDiagram, RowsWithoutDateAreSkippedAndRowsWithoutLevelDrawNoLevel) {
    Survey survey = ThreeDays();
    survey.rows[2].Bday = 0;           // skipped, the rows after it still drawn
    survey.rows[3].Bwl = kNoLevel;     // after-work row without a level
    Composed c = Compose(survey);
    EXPECT_EQ(FirstXs(c.lines(), "POLYLINE", "_0-3"), (Lines{"100.600", "103.600"}));
    EXPECT_EQ(FirstXs(c.lines(), "SOLID", "_0-4"), (Lines{"101.700", "104.700"}));
    EXPECT_EQ(FirstXs(c.lines(), "POLYLINE", "_0-1"), (Lines{"101.000", "102.500", "104.000"}));
    // A 999 m level would be labelled 999.00 and drawn 4995 mm, 999 units, below y 100, at −899;
    // neither may appear.
    for (const auto& text : RecordsOf(c.lines(), "TEXT")) EXPECT_NE(ValueOf(text, "1"), "999.00");
    for (const auto& line : RecordsOf(c.lines(), "LINE")) EXPECT_NE(ValueOf(line, "21"), "-899.000");
}

// With every drawing switch off, the depth column is still drawn: one frame polyline, and labels
// from 0 to 10 every 5 m for 12.3 m, each with a tick. 10 m lands at y 90.
TEST(DxfColumn, DepthScaleWithoutStrataFile) {
    Survey survey;
    survey.BVdep = 12.3f;
    DxfSettings dxf;
    dxf.ChkDrawON = {0, 0, 0};
    Composed c = Compose(survey, dxf);
    const auto frame = RecordsOf(c.lines(), "POLYLINE", "_0-0");
    ASSERT_EQ(frame.size(), 1u);
    const auto texts = RecordsOf(c.lines(), "TEXT", "_0-0");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(ValueOf(texts[0], "1"), "0");
    EXPECT_EQ(ValueOf(texts[0], "10"), "98.600");
    EXPECT_EQ(texts[2], (Lines{"  0", "TEXT", "  8", "_0-0", " 62", "2", " 10", "98.400", " 20", "90.040", " 40",
                               "0.400", " 41", "1", " 50", "0.0", "  1", "10"}));
    const auto ticks = RecordsOf(c.lines(), "LINE", "_0-0");
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_EQ(ticks[1], (Lines{"  0", "LINE", "  8", "_0-0", "  6", "CONTINUOUS", " 62", "2", " 10", "99.000", " 20",
                               "95.000", " 11", "98.600", " 21", "95.000"}));
}

// Boundaries at 25 and 30 m lie below the 20 m drilled depth and give way to a single one at
// 20.00.
TEST(DxfColumn, StrataBoundariesStopAtTheDrilledDepth) {
    auto folder = test::ScratchFolder("strata");
    // The file only has to exist; the boundaries drawn come from survey.strata, as the 8.25 label
    // shows.
    std::ofstream(folder / "B1.CLM") << "3.5,\"clay\"\r\n";
    Survey survey;
    survey.BVdep = 20;
    survey.strataFile = (folder / "B1.CLM").string();
    survey.strata[0].depth = 3.5f;
    survey.strata[1].depth = 8.25f;
    survey.strata[2].depth = 25;
    survey.strata[3].depth = 30;
    DxfSettings dxf;
    dxf.ChkDrawON = {0, 0, 0};
    Composed c = Compose(survey, dxf);
    Lines labels;
    for (const auto& t : RecordsOf(c.lines(), "TEXT", "_0-0")) labels.push_back(ValueOf(t, "1"));
    EXPECT_EQ(labels, (Lines{"3.50", "8.25", "20.00"}));
    const auto lines = RecordsOf(c.lines(), "LINE", "_0-0");
    ASSERT_EQ(lines.size(), 3u);
    // 3.5 m is 17.5 mm, which is 3.5 units below y 100.
    EXPECT_EQ(lines[0], (Lines{"  0", "LINE", "  8", "_0-0", "  6", "CONTINUOUS", " 62", "2", " 10", "100.000", " 20",
                               "96.500", " 11", "97.600", " 21", "96.500"}));
    EXPECT_EQ(ValueOf(RecordsOf(c.lines(), "TEXT", "_0-0")[0], "10"), "98.000");
}

// With the frame off there is no frame polyline and no ground line, so the right edge moves up to
// index 5, still at x 106.2 and reaching down to y 80.
TEST(DxfColumn, FrameSwitchedOffKeepsLabelsEdgeAndScale) {
    DxfSettings dxf;
    dxf.waterLevel[kColumnFrame].draw = 0;
    Composed c = Compose(ThreeDays(), dxf);
    EXPECT_TRUE(RecordsOf(c.lines(), "POLYLINE", "_0-0").empty());
    const auto frameLines = RecordsOf(c.lines(), "LINE", "_0-0");
    // Five column ticks, the right edge and five scale ticks; no ground line.
    ASSERT_EQ(frameLines.size(), 5u + 1u + 5u);
    EXPECT_EQ(ValueOf(frameLines[5], "10"), "106.200");
    EXPECT_EQ(ValueOf(frameLines[5], "21"), "80.000");
}

TEST(DxfExport, WrittenDrawingPassesEzdxfAudit) {
    auto folder = test::ScratchFolder("export");
    DxfSettings dxf;
    dxf.ChkDrawON = {0, 0, 1};
    dxf.layer[kWaterLevelText] = "";   // its elements go to layer 0
    DxfEntityCounts counts;
    // ExportDxf returns a reason that is empty on success, and fills counts for EzdxfProblems.
    ASSERT_FALSE(ExportDxf(folder / "QZR000.DXF", ThreeDays(), Settings{}, dxf, &counts));
    EXPECT_EQ(test::EzdxfProblems(folder / "QZR000.DXF", counts), "");
}

// Three failures: a missing folder, a layer name with no Shift-JIS code, and a depth of 3e38. Each
// returns a reason and leaves no file, so the folder stays empty.
TEST(DxfExport, FailedWriteLeavesNoFileAndSaysWhy) {
    auto folder = test::ScratchFolder("unwritable");
    auto target = folder / "missing-folder" / "OUT.DXF";
    auto reason = ExportDxf(target, ThreeDays(), Settings{}, DxfSettings{});
    ASSERT_TRUE(reason.has_value());
    EXPECT_FALSE(reason->empty());
    EXPECT_FALSE(std::filesystem::exists(target));

    DxfSettings dxf;
    dxf.layer[0] = "層\U0001F600";   // not in Shift-JIS
    EXPECT_TRUE(ExportDxf(folder / "OUT.DXF", ThreeDays(), Settings{}, dxf).has_value());
    Survey bottomless = ThreeDays();
    bottomless.BVdep = 3.0e38f;
    EXPECT_TRUE(ExportDxf(folder / "OUT.DXF", bottomless, Settings{}, DxfSettings{}).has_value());
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
}  // namespace qz
