/*
 * Looks up a colour index in a fixed table of sixteen RGB triples, checking the range before
 * indexing so no read leaves the array.
 */
#include "chart/palette.h"

#include <array>

namespace qz {

Rgb PaletteColour(int index) {
    static constexpr std::array<Rgb, 16> kPalette{{
        {0, 0, 0}, {0, 0, 128}, {0, 128, 0}, {0, 128, 128},
        {128, 0, 0}, {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255}, {0, 255, 0}, {0, 255, 255},
        {255, 0, 0}, {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    }};
    if (index < 0 || index >= 16) return kPalette[0];
    return kPalette[index];
}

}  // namespace qz
