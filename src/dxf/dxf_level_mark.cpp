/*
 * Draws a water-level mark: a horizontal line centred on x, then a triangle standing on its apex
 * at the level, with its base one triangle height above.
 */
#include "dxf/dxf_level_mark.h"

namespace qz {

void WriteLevelMark(DxfEntityList& entities, const DxfPen& pen, float x, float y, float lineSize, float triangleSize,
                    const std::string& mark, float s) {
    DxfPen continuous = pen;
    continuous.lineType = 0;
    entities.WriteLine(continuous, {x - lineSize / 2 * s, y}, {x + lineSize / 2 * s, y});
    // Equilateral height is the side times √3/2, so a 2 mm side gives about 1.73 mm before scaling
    // by s.
    const float height = triangleSize * 1.732f / 2 * s;
    const DxfPoint apex{x, y};
    const DxfPoint right{x + triangleSize / 2 * s, y + height};
    const DxfPoint left{x - triangleSize / 2 * s, y + height};
    if (mark == "▼")
        entities.WriteSolid(continuous, apex, right, left, left);
    else if (mark == "▽")
        entities.WritePolyline(continuous, 0, {apex, right, left, apex});
}

}  // namespace qz
