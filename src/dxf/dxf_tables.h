#pragma once
// Everything a DXF file holds outside its entities: the file comment and the
// HEADER section, the TABLES section (line types, the text style, layers),
// the empty BLOCKS section, the lines that open ENTITIES and the closing lines.
// Every line is a complete text line as it stands in the file.
#include "dxf/dxf_settings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qz {

struct DxfTables {
    std::vector<std::string> header;
    std::vector<std::string> lineTypes;       // opens TABLES, the LTYPE table
    std::vector<std::string> styles;          // the STYLE table
    std::vector<std::string> layers;          // the LAYER table, closes TABLES
    std::vector<std::string> blocks;
    std::vector<std::string> entitiesOpening;
    std::vector<std::string> closing;
};

// Built afresh for every export from the settings at that moment and the
// scale factor (drawing units per paper millimetre).
DxfTables BuildHeaderAndTables(const DxfSettings& settings, float scaleFactor);

// The name under which entities refer to line type `index`. An index outside
// 0 to 4 (only a damaged settings file holds one) is drawn solid.
std::string DxfLineTypeName(int16_t index);

// The names of the LAYER table in order: the layer names of the rows that are
// drawn, each once, followed by "ADD_LINE".
std::vector<std::string> DxfLayerNames(const DxfSettings& settings);

// The LAYER table of these names (closing TABLES), as BuildHeaderAndTables
// writes it: for drawings with layers of their own.
std::vector<std::string> DxfLayerTable(const std::vector<std::string>& names);

}  // namespace qz
