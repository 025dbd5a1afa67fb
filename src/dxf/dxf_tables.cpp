/*
 * Builds every text line of a DXF file except the entities, from the DXF settings. Each group goes
 * through Add as a code line followed by a value line, so each list can be written as it stands.
 * BuildHeaderAndTables gathers the sections in file order. The line-type table scales the dash
 * patterns by the drawing scale and the correction. The layer table lists only the names
 * DxfLayerNames keeps for drawn rows and diagrams.
 */
#include "dxf/dxf_tables.h"

#include "common/number_format.h"
#include "dxf/dxf_entities.h"

#include <algorithm>
#include <cmath>

namespace qz {

namespace {

struct LineTypeEntry {
    const char* name;
    const char* description;
};

// Indexed by a DxfElement's lineType and by TxbLinePat: entry 0 is the solid line with no pattern,
// and entries 1 to 4 take their dashes from the settings.
constexpr LineTypeEntry kLineTypes[kDxfLineTypes] = {
    {"CONTINUOUS", "実線"}, {"DASHED1", "破線"}, {"DOT", "点線"}, {"CENTER1", "一点鎖線"}, {"PHANTOM1", "二点鎖線"},
};

void Add(std::vector<std::string>& list, const char* code, std::string value) {
    list.push_back(DxfGroupCode(code));
    list.push_back(DxfValueLine(std::move(value)));
}

// Pieces between single spaces: two spaces in a row give an empty piece,
// which counts as 0 like any piece without a leading number.
std::vector<float> PatternPieces(const std::string& pattern) {
    std::vector<float> pieces;
    if (pattern.empty()) return pieces;
    size_t start = 0;
    while (true) {
        size_t space = pattern.find(' ', start);
        // With no space left, find gives npos and substr takes the rest. A trailing space
        // therefore leaves an empty last piece, which counts as 0; for example "1.3 -0.7" gives
        // 1.3 and -0.7.
        pieces.push_back(static_cast<float>(LeadingNumber(pattern.substr(start, space - start))));
        if (space == std::string::npos) break;
        start = space + 1;
    }
    return pieces;
}

std::vector<std::string> HeaderList() {
    std::vector<std::string> l;
    Add(l, "999", "Quzerin by Kestrova");
    Add(l, "0", "SECTION");
    Add(l, "2", "HEADER");
    Add(l, "9", "$ACADVER");
    Add(l, "1", "AC1009");
    // Without a declared code page readers take the Shift-JIS texts for
    // Windows-1252 and every Japanese text comes out garbled.
    Add(l, "9", "$DWGCODEPAGE");
    Add(l, "3", "ANSI_932");
    Add(l, "9", "$INSBASE");
    Add(l, "10", "0");
    Add(l, "20", "0");
    Add(l, "30", "0");
    Add(l, "9", "$EXTMIN");
    Add(l, "10", "0");
    Add(l, "20", "0");
    Add(l, "9", "$EXTMAX");
    Add(l, "10", "420");
    Add(l, "20", "297");
    Add(l, "9", "$LIMMIN");
    Add(l, "10", "0");
    Add(l, "20", "0");
    Add(l, "9", "$LIMMAX");
    Add(l, "10", "420");
    Add(l, "20", "297");
    Add(l, "9", "$LTSCALE");
    Add(l, "40", "1");
    Add(l, "0", "ENDSEC");
    return l;
}

std::vector<std::string> LineTypeList(const DxfSettings& settings, float scaleFactor) {
    std::vector<std::string> l;
    Add(l, "0", "SECTION");
    Add(l, "2", "TABLES");
    Add(l, "0", "TABLE");
    Add(l, "2", "LTYPE");
    // The table count is fixed text and must stay equal to kDxfLineTypes, the number of LTYPE
    // records that follow.
    Add(l, "70", "     5");
    Add(l, "0", "LTYPE");
    Add(l, "2", kLineTypes[0].name);
    Add(l, "70", "    64");
    Add(l, "3", kLineTypes[0].description);
    Add(l, "72", "    65");
    Add(l, "73", "     0");
    Add(l, "40", "0.0");
    // Patterns are in paper millimetres, so lengths are written with the scale factor times the
    // correction; with CmbMax 200 and TxbHosei 1 the factor is 0.2.
    const float factor = scaleFactor * settings.TxbHosei;
    for (int type = 1; type < kDxfLineTypes; ++type) {
        std::vector<float> pieces = PatternPieces(settings.TxbLinePat[type]);
        float total = 0;
        // Group 40 is the total pattern length, the sum of the absolute pieces, and group 73 is
        // the piece count: "1.3 -0.7" gives 2 pieces and a total of 2.0.
        for (float piece : pieces) total += std::fabs(piece);
        Add(l, "0", "LTYPE");
        Add(l, "2", kLineTypes[type].name);
        Add(l, "70", "    64");
        Add(l, "3", kLineTypes[type].description);
        Add(l, "72", "    65");
        Add(l, "73", std::to_string(pieces.size()));
        Add(l, "40", DxfCoordinate(total, factor));
        for (float piece : pieces) Add(l, "49", DxfCoordinate(piece, factor));
    }
    Add(l, "0", "ENDTAB");
    return l;
}

std::vector<std::string> StyleList() {
    std::vector<std::string> l;
    Add(l, "0", "TABLE");
    Add(l, "2", "STYLE");
    Add(l, "5", "3");
    Add(l, "100", "AcDbSymbolTable");
    Add(l, "70", "     1");
    Add(l, "0", "STYLE");
    Add(l, "5", "10");
    Add(l, "100", "AcDbSymbolTableRecord");
    Add(l, "100", "AcDbTextStyleTableRecord");
    Add(l, "2", "STANDARD");
    Add(l, "70", "     0");
    Add(l, "40", "0.0");
    Add(l, "41", "1.0");
    Add(l, "50", "0.0");
    Add(l, "71", "     0");
    Add(l, "42", "0.2");
    Add(l, "3", "txt");
    Add(l, "4", "bigfont.shx");
    Add(l, "0", "ENDTAB");
    return l;
}

std::vector<std::string> LayerList(const DxfSettings& settings) { return DxfLayerTable(DxfLayerNames(settings)); }

}  // namespace

std::vector<std::string> DxfLayerTable(const std::vector<std::string>& names) {
    std::vector<std::string> l;
    Add(l, "0", "TABLE");
    Add(l, "2", "LAYER");
    // The count is one more than the user's names even when none is listed.
    Add(l, "70", std::to_string(std::max<size_t>(names.size(), 2)));
    for (const std::string& name : names) {
        Add(l, "0", "LAYER");
        Add(l, "2", name);
        Add(l, "70", "   64");
        Add(l, "62", "    7");
        Add(l, "6", "CONTINUOUS");
    }
    Add(l, "0", "ENDTAB");
    Add(l, "0", "ENDSEC");
    return l;
}

std::string DxfLineTypeName(int16_t index) {
    if (index < 0 || index >= kDxfLineTypes) return kLineTypes[0].name;
    return kLineTypes[index].name;
}

std::vector<std::string> DxfLayerNames(const DxfSettings& s) {
    // One slot per layer-name slot of the settings, filled only for rows whose draw flag is set;
    // an empty layer name leaves its slot empty.
    std::array<std::string, kDxfLayerSlots> slots;
    for (int row = 0; row < kWaterLevelRows; ++row)
        if (s.waterLevel[row].draw) slots[row] = s.TxbLayer(row);
    for (int row = 0; row < kPermeabilityRows; ++row)
        if (s.permeability[row].draw) slots[10 + row] = s.TxbAQLayer(row);
    bool anySeries = false;
    // Slots 16 and 17 serve all ten elapsed-time series together, so a single drawn series is
    // enough to list both.
    for (int row = 0; row < kLoggingTextRow; ++row) anySeries = anySeries || s.logging[row].draw;
    if (anySeries) {
        slots[16] = s.TxbSDLayer(0);
        slots[17] = s.TxbSDLayer(1);
    }
    if (s.logging[kLoggingTextRow].draw) slots[18] = s.TxbSDLayer(2);
    if (s.logging[kLoggingFrameRow].draw) slots[19] = s.TxbSDLayer(3);
    auto clear = [&slots](int from, int to) {
        for (int i = from; i <= to; ++i) slots[i].clear();
    };
    // A diagram that is switched off drops all its layers, including those of rows that are
    // ticked.
    if (!s.ChkDrawON[kWaterLevelDiagram]) clear(0, 5);
    if (!s.ChkDrawON[kPermeabilityDiagram]) clear(10, 15);
    if (!s.ChkDrawON[kLoggingDiagram]) clear(16, 19);

    std::vector<std::string> names;
    // Names keep slot order and each appears once, at its first slot: with the defaults, slot 10
    // repeats slot 0's name and is not listed again.
    for (const std::string& name : slots)
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    names.push_back("ADD_LINE");
    return names;
}

DxfTables BuildHeaderAndTables(const DxfSettings& settings, float scaleFactor) {
    DxfTables t;
    t.header = HeaderList();
    t.lineTypes = LineTypeList(settings, scaleFactor);
    t.styles = StyleList();
    t.layers = LayerList(settings);
    // The BLOCKS section is written empty; entitiesOpening starts ENTITIES and closing ends it and
    // the file, so the entity lines go between them.
    Add(t.blocks, "0", "SECTION");
    Add(t.blocks, "2", "BLOCKS");
    Add(t.blocks, "0", "ENDSEC");
    Add(t.entitiesOpening, "0", "SECTION");
    Add(t.entitiesOpening, "2", "ENTITIES");
    Add(t.closing, "0", "ENDSEC");
    Add(t.closing, "0", "EOF");
    return t;
}

}  // namespace qz
