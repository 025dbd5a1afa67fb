#pragma once
// The 16-colour palette that settings and surveys index (0 to 15).
#include "chart/surface.h"

namespace qz {

// An index outside 0 to 15 gives black.
Rgb PaletteColour(int index);

}  // namespace qz
