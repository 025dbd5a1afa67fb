#pragma once
// The water-level mark shared by the water-level and permeability-test
// diagrams: a level line across the place and a triangle standing on its apex
// at the level, filled for "▼", outlined for "▽", absent for any other mark.
#include "dxf/dxf_entities.h"

#include <string>

namespace qz {

// `lineSize` and `triangleSize` are paper millimetres (the line spans
// lineSize, the triangle's side is triangleSize); `s` turns them into units.
void WriteLevelMark(DxfEntityList& entities, const DxfPen& pen, float x, float y, float lineSize, float triangleSize,
                    const std::string& mark, float s);

}  // namespace qz
