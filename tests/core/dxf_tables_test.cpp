/*
 * Checks the DXF header, style, block and closing lists that BuildHeaderAndTables returns, and the
 * line-type table it scales from the settings' dash patterns. It also checks the layer names and
 * records chosen from the draw flags, and DxfLineTypeName's fallback. Two helpers compare each
 * line type whole: one cuts a single LTYPE record out of the flat code/value list, the other
 * builds the record a pattern should give.
 */
#include "dxf/dxf_tables.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

using Lines = std::vector<std::string>;

// The LTYPE record of line type `name` within the tables list.
Lines LineTypeRecord(const Lines& list, const std::string& name) {
    // Walks the list in code/value pairs with i on a code line; i + 3 < size keeps the three lines
    // looked at in range. A match needs the value LTYPE followed by group 2 holding exactly the
    // name.
    for (size_t i = 0; i + 3 < list.size(); i += 2) {
        if (list[i + 1] == "LTYPE" && list[i + 2] == "  2" && list[i + 3] == name) {
            Lines record;
            // Copies pairs from the record's own "  0" line up to, but not including, the next "
            // 0" code, so the record stops before the next LTYPE or the ENDTAB.
            for (size_t j = i; j < list.size(); j += 2) {
                if (j > i && list[j] == "  0") break;
                record.push_back(list[j]);
                record.push_back(list[j + 1]);
            }
            return record;
        }
    }
    // An empty result for an absent name makes the comparison with Dashed fail with a visible
    // difference.
    return {};
}

// numbers[0] becomes the value of group 73 (the element count) and numbers[1] that of group 40
// (the total length). Each later entry becomes one group 49 element. For {"2", "0.400", "0.260",
// "-0.140"} the record ends with 73 = 2, 40 = 0.400 and two 49 lines, 0.260 and -0.140. In the
// cases below, the total equals the sum of the elements' absolute values, here 0.260 + 0.140.
Lines Dashed(const std::string& name, const std::string& description, const Lines& numbers) {
    Lines r = {"  0", "LTYPE", "  2", name, " 70", "    64", "  3", description, " 72", "    65", " 73", numbers[0],
               " 40", numbers[1]};
    for (size_t i = 2; i < numbers.size(); ++i) {
        r.push_back(" 49");
        r.push_back(numbers[i]);
    }
    return r;
}

// Neither TxbHosei nor the scale may touch the header: the same lines come back at 0.2 and at 1.0,
// with $LTSCALE left at 1.
TEST(DxfTables, HeaderIsConstantWhateverTheScale) {
    DxfSettings settings;
    settings.TxbHosei = 2;
    const Lines expected = {"999", "Quzerin by Kestrova", "  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER",
                            "  1", "AC1009", "  9", "$DWGCODEPAGE", "  3", "ANSI_932", "  9", "$INSBASE", " 10",
                            "0", " 20", "0", " 30", "0", "  9", "$EXTMIN", " 10", "0", " 20", "0", "  9",
                            "$EXTMAX", " 10", "420", " 20", "297", "  9", "$LIMMIN", " 10", "0", " 20", "0",
                            "  9", "$LIMMAX", " 10", "420", " 20", "297", "  9", "$LTSCALE", " 40", "1", "  0",
                            "ENDSEC"};
    EXPECT_EQ(BuildHeaderAndTables(settings, 0.2f).header, expected);
    EXPECT_EQ(BuildHeaderAndTables(settings, 1.0f).header, expected);
}

// Built with default settings at a single scale, so only the fixed style, block, entities-opening
// and closing lists are checked.
TEST(DxfTables, StyleBlocksAndClosingAreConstant) {
    DxfTables t = BuildHeaderAndTables(DxfSettings{}, 0.2f);
    const Lines style = {"  0", "TABLE", "  2", "STYLE", "  5", "3", "100", "AcDbSymbolTable", " 70", "     1",
                         "  0", "STYLE", "  5", "10", "100", "AcDbSymbolTableRecord", "100",
                         "AcDbTextStyleTableRecord", "  2", "STANDARD", " 70", "     0", " 40", "0.0", " 41", "1.0",
                         " 50", "0.0", " 71", "     0", " 42", "0.2", "  3", "txt", "  4", "bigfont.shx", "  0",
                         "ENDTAB"};
    EXPECT_EQ(t.styles, style);
    EXPECT_EQ(t.blocks, (Lines{"  0", "SECTION", "  2", "BLOCKS", "  0", "ENDSEC"}));
    EXPECT_EQ(t.entitiesOpening, (Lines{"  0", "SECTION", "  2", "ENTITIES"}));
    EXPECT_EQ(t.closing, (Lines{"  0", "ENDSEC", "  0", "EOF"}));
}

// Checks the table opening with its count of 5 (CONTINUOUS plus four patterned types), each
// patterned record whole, and the closing ENDTAB. At scale 0.2 the CENTER1 elements 1.000, 0.200,
// 0.200 and 0.200 add up to its total 1.600, as PHANTOM1's six elements do.
TEST(DxfTables, DefaultLineTypesAtOneTo200) {
    const Lines l = BuildHeaderAndTables(DxfSettings{}, 0.2f).lineTypes;
    const Lines opening = {"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LTYPE", " 70", "     5",
                           "  0", "LTYPE", "  2", "CONTINUOUS", " 70", "    64", "  3", "実線", " 72", "    65",
                           " 73", "     0", " 40", "0.0"};
    EXPECT_EQ(Lines(l.begin(), l.begin() + opening.size()), opening);
    EXPECT_EQ(LineTypeRecord(l, "DASHED1"), Dashed("DASHED1", "破線", {"2", "0.400", "0.260", "-0.140"}));
    EXPECT_EQ(LineTypeRecord(l, "DOT"), Dashed("DOT", "点線", {"2", "0.400", "0.120", "-0.280"}));
    EXPECT_EQ(LineTypeRecord(l, "CENTER1"),
              Dashed("CENTER1", "一点鎖線", {"4", "1.600", "1.000", "-0.200", "0.200", "-0.200"}));
    EXPECT_EQ(LineTypeRecord(l, "PHANTOM1"), Dashed("PHANTOM1", "二点鎖線", {"6", "1.600", "0.800", "-0.200", "0.100",
                                                                           "-0.200", "0.100", "-0.200"}));
    EXPECT_EQ(Lines(l.end() - 2, l.end()), (Lines{"  0", "ENDTAB"}));
}

// The doubled space gives a count of 3 with total 0.260 + 0 + 0.140 = 0.400. An empty pattern
// gives count 0 and total 0.000. A token that is not a number, x, becomes 0.000 beside 2, which is
// read as 0.400.
TEST(DxfTables, UnusualPatternsStillGiveCompleteRecords) {
    DxfSettings settings;
    settings.TxbLinePat[1] = "1.3  -0.7";   // two spaces: a 0 element between
    settings.TxbLinePat[2] = "";
    settings.TxbLinePat[3] = "x 2";
    Lines l = BuildHeaderAndTables(settings, 0.2f).lineTypes;
    EXPECT_EQ(LineTypeRecord(l, "DASHED1"), Dashed("DASHED1", "破線", {"3", "0.400", "0.260", "0.000", "-0.140"}));
    EXPECT_EQ(LineTypeRecord(l, "DOT"), Dashed("DOT", "点線", {"0", "0.000"}));
    EXPECT_EQ(LineTypeRecord(l, "CENTER1"), Dashed("CENTER1", "一点鎖線", {"2", "0.400", "0.000", "0.400"}));

    // At scale 0.001 the expected values match 1.3, 0.7 and their sum 2.0, each multiplied by the
    // scale and by TxbHosei 2 and rounded to three decimals: 0.0026 becomes 0.003, 0.0014 becomes
    // 0.001, and the total is 0.004.
    DxfSettings corrected;
    corrected.TxbHosei = 2;
    l = BuildHeaderAndTables(corrected, 0.001f).lineTypes;
    EXPECT_EQ(LineTypeRecord(l, "DASHED1"), Dashed("DASHED1", "破線", {"2", "0.004", "0.003", "-0.001"}));
}

// Each case starts from default settings, applies its change and compares the names in order.
// Together they show four rules: names follow the layer array's index order, empty names are
// skipped, repeats are dropped only when spelt the same including case, and ADD_LINE comes last in
// every case.
TEST(DxfTables, LayerTableListsDrawnRowsOnceThenAddLine) {
    struct Case {
        const char* name;
        void (*change)(DxfSettings&);
        Lines names;
    };
    const Case cases[] = {
        {"defaults", [](DxfSettings&) {},
         {"_0-0", "_0-1", "_0-2", "_0-3", "_0-4", "_0-5", "_0-6", "_0-7", "_0-8", "_0-9", "_0-A", "_0-B", "ADD_LINE"}},
        {"unticked rows and diagrams drop their names",
         [](DxfSettings& s) {
             // With only the third draw flag set the names shrink to _0-0 to _0-5. Turning off
             // water-level diagram 1 removes _0-1 as well.
             s.ChkDrawON = {0, 0, 1};
             s.waterLevel[1].draw = 0;
         },
         {"_0-0", "_0-2", "_0-3", "_0-4", "_0-5", "ADD_LINE"}},
        {"names differing in case are distinct",
         [](DxfSettings& s) {
             // The layer array is emptied and three entries differ at most in case; Frame is kept
             // once and frame separately.
             s.ChkDrawON = {1, 0, 0};
             s.layer = {};
             s.layer[10] = "Frame";
             s.layer[11] = "frame";
             s.layer[12] = "Frame";
         },
         {"Frame", "frame", "ADD_LINE"}},
        {"logging change and mark layers need a drawn series",
         [](DxfSettings& s) {
             // With only the second flag set and logging series 0 to 9 and 11 off, only _0-5
             // remains.
             s.ChkDrawON = {0, 1, 0};
             for (int i = 0; i < 10; ++i) s.logging[i].draw = 0;
             s.logging[11].draw = 0;
         },
         {"_0-5", "ADD_LINE"}},
        {"a user layer ADD_LINE is listed twice",
         [](DxfSettings& s) {
             // Emptying layers 1 to 5 leaves the user's ADD_LINE alone, and the appended one is
             // not merged with it.
             s.ChkDrawON = {0, 0, 1};
             s.layer[0] = "ADD_LINE";
             for (int i = 1; i < 6; ++i) s.layer[i] = "";
         },
         {"ADD_LINE", "ADD_LINE"}},
        {"everything off", [](DxfSettings& s) { s.ChkDrawON = {0, 0, 0}; }, {"ADD_LINE"}},
    };
    for (const Case& c : cases) {
        DxfSettings settings;
        c.change(settings);
        EXPECT_EQ(DxfLayerNames(settings), c.names) << c.name;
    }
}

// Copying layer 0 into layers 1 to 5 makes one repeated name, which yields a single record. Each
// record is ten lines: the name, flag 64, colour number 7 and line type CONTINUOUS.
TEST(DxfTables, LayerRecordsAndCount) {
    DxfSettings settings;
    settings.ChkDrawON = {0, 0, 1};
    for (int i = 1; i < 6; ++i) settings.layer[i] = settings.layer[0];
    Lines expected = {"  0", "TABLE", "  2", "LAYER", " 70", "2", "  0", "LAYER", "  2", "_0-0", " 70", "   64",
                      " 62", "    7", "  6", "CONTINUOUS", "  0", "LAYER", "  2", "ADD_LINE", " 70", "   64",
                      " 62", "    7", "  6", "CONTINUOUS", "  0", "ENDTAB", "  0", "ENDSEC"};
    EXPECT_EQ(BuildHeaderAndTables(settings, 0.2f).layers, expected);

    // With every flag off the list is 6 opening lines, one 10-line record for ADD_LINE and 4
    // closing lines.
    settings.ChkDrawON = {0, 0, 0};
    Lines none = BuildHeaderAndTables(settings, 0.2f).layers;
    EXPECT_EQ(none[5], "2");   // the count says 2 although only ADD_LINE follows
    EXPECT_EQ(none.size(), 6u + 10u + 4u);
}

// Indices on both sides of the table fall back to the solid type rather than failing.
TEST(DxfTables, LineTypeOutsideTheTableIsDrawnSolid) {
    EXPECT_EQ(DxfLineTypeName(3), "CENTER1");
    EXPECT_EQ(DxfLineTypeName(5), "CONTINUOUS");
    EXPECT_EQ(DxfLineTypeName(-1), "CONTINUOUS");
}

}  // namespace
}  // namespace qz
