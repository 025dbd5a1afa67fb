#pragma once
// A soil pattern drawn inside a rectangle of a column as lines and circles
// (a DXF of R12 has no hatch). The pattern is anchored to the section's
// origin, so strata of one kind read alike from column to column.
#include "section/section_patterns.h"
#include "section/section_shapes.h"

namespace qz {

void FillSoilPattern(SoilPattern pattern, double left, double right, double bottom, double top, SectionPen& pen);

}  // namespace qz
