/*
 * Tests how DxfEntityList turns records into alternating group-code and value lines, and how
 * DxfCoordinate formats numbers. Each test calls the list's Write methods and compares lines()
 * with the exact expected strings. The constructor's factor multiplies every coordinate and width.
 * counts() tallies the polylines and vertices written.
 */
#include "dxf/dxf_entities.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

using Lines = std::vector<std::string>;

// The triple gives layer, line-type index and colour: index 1 writes DASHED1 under code 6.
// Coordinates round to three decimals, so 12.3456 gives "12.346" and -0.14 gives "-0.140".
TEST(DxfEntities, LineRecord) {
    DxfEntityList list(1);
    list.WriteLine({"_0-3", 1, 5}, {100, 95.5f}, {12.3456f, -0.14f});
    EXPECT_EQ(list.lines(), (Lines{"  0", "LINE", "  8", "_0-3", "  6", "DASHED1", " 62", "5", " 10", "100.000", " 20",
                                   "95.500", " 11", "12.346", " 21", "-0.140"}));
}

// TEXT has no code 6 even with line type 3. The angle keeps one decimal (90 gives "90.0"), code 41
// is always "1", and empty text still closes the record with an empty value.
TEST(DxfEntities, TextRecordHasNoLineTypeAndKeepsEmptyText) {
    DxfEntityList list(1);
    list.WriteText({"_0-5", 3, 7}, {100.6f, 101.6f}, 0.4f, 90, "04/15");
    list.WriteText({"_0-5", 3, 7}, {1, 2}, 0.4f, 0, "");
    EXPECT_EQ(list.lines(), (Lines{"  0", "TEXT", "  8", "_0-5", " 62", "7", " 10", "100.600", " 20", "101.600", " 40",
                                   "0.400", " 41", "1", " 50", "90.0", "  1", "04/15",
                                   "  0", "TEXT", "  8", "_0-5", " 62", "7", " 10", "1.000", " 20", "2.000", " 40",
                                   "0.400", " 41", "1", " 50", "0.0", "  1", ""}));
}

// The corners go under codes 10/20 to 13/23 in the order given, and a repeated last corner is
// written again as given.
TEST(DxfEntities, SolidRecord) {
    DxfEntityList list(1);
    list.WriteSolid({"L", 0, 5}, {1, 2}, {3, 4}, {5, 6}, {5, 6});
    EXPECT_EQ(list.lines(), (Lines{"  0", "SOLID", "  8", "L", "  6", "CONTINUOUS", " 62", "5", " 10", "1.000", " 20",
                                   "2.000", " 11", "3.000", " 21", "4.000", " 12", "5.000", " 22", "6.000", " 13",
                                   "5.000", " 23", "6.000"}));
}

// Factor 0.5 halves the vertices (2,4) to 1.000, 2.000 and the width 0.4 to 0.200 in both 40 and
// 41. Each VERTEX carries only its layer and point, and SEQEND closes the sequence.
TEST(DxfEntities, PolylineRecordWithVerticesAndSeqend) {
    DxfEntityList list(0.5f);
    list.WritePolyline({"L", 4, 2}, 0.4f, {{2, 4}, {6, 8}});
    EXPECT_EQ(list.lines(), (Lines{"  0", "POLYLINE", "  8", "L", "  6", "PHANTOM1", " 62", "2", " 66", "1", " 10",
                                   "0.0", " 20", "0.0", " 30", "0.0", " 70", "128", " 40", "0.200", " 41", "0.200",
                                   "  0", "VERTEX", "  8", "L", " 10", "1.000", " 20", "2.000", " 30", "0.0",
                                   "  0", "VERTEX", "  8", "L", " 10", "3.000", " 20", "4.000", " 30", "0.0",
                                   "  0", "SEQEND"}));
    EXPECT_EQ(list.counts().polylines, 1);
    EXPECT_EQ(list.counts().vertices, 2);
}

// With no points, the 11-pair header is followed straight by the SEQEND pair, 24 lines in all.
TEST(DxfEntities, EmptyPolylineWritesHeaderAndSeqendOnly) {
    DxfEntityList list(1);
    list.WritePolyline({"L", 0, 2}, 0, {});
    ASSERT_EQ(list.lines().size(), 24u);
    EXPECT_EQ(list.lines()[22], "  0");
    EXPECT_EQ(list.lines()[23], "SEQEND");
}

TEST(DxfEntities, CorrectionMultipliesEveryWrittenNumber) {
    struct Case {
        float value, correction;
        const char* written;
    };
    // The value is multiplied, then rounded to three decimals: -0.0004 × 2 = -0.0008 gives
    // "-0.001". Alone, -0.0004 rounds to zero and is written unsigned as "0.000".
    const Case cases[] = {
        {12.3456f, 1, "12.346"}, {-0.0004f, 2, "-0.001"}, {0.4f, 0.5f, "0.200"}, {100, 1.5f, "150.000"},
        {-0.0004f, 1, "0.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(DxfCoordinate(c.value, c.correction), c.written) << c.value;
}

// An empty layer becomes "0" and line-type index 7 falls back to CONTINUOUS. Colour -3 passes
// through unchanged, and only the first eight lines are compared.
TEST(DxfEntities, EmptyLayerNameAndDamagedLineTypeStillGiveCompleteRecords) {
    DxfEntityList list(1);
    list.WriteLine({"", 7, -3}, {0, 0}, {1, 1});
    const Lines lines = list.lines();
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 8),
              (Lines{"  0", "LINE", "  8", "0", "  6", "CONTINUOUS", " 62", "-3"}));
}

// CR and LF each become a space, so "a\r\nb" gives two spaces. The multibyte character is kept.
TEST(DxfEntities, LineBreaksInTextsDoNotBreakTheFile) {
    DxfEntityList list(1);
    list.WriteText({"a\r\nb", 7, 7}, {0, 0}, 1, 0, "12\n分");
    EXPECT_EQ(list.lines()[3], "a  b");
    EXPECT_EQ(list.lines().back(), "12 分");
}

}  // namespace
}  // namespace qz
