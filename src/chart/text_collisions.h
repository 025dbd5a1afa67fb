#pragma once
// Finds texts of a recorded drawing that collide: two texts whose boxes
// overlap, and texts crossed by a line or a box outline. Used to check that
// the chart's fixed offsets suit the fonts that stand in for the named ones.
#include "chart/recording_surface.h"

#include <string>
#include <vector>

namespace qz {

struct TextCollision {
    enum Kind { kTextOverText, kLineThroughText };
    Kind kind = kTextOverText;
    size_t text = 0;    // index of the (first) text in the operations
    size_t other = 0;   // the second text, or the line or box
};

// A text's box is taken without the font's leading above and below the
// letters, and touching boxes (closer than a tenth of a millimetre) do not
// count: what is left is ink over ink.
std::vector<TextCollision> FindTextCollisions(const std::vector<RecordedOp>& ops);

// One line per collision, for a test's failure message or a report:
// `"2.85" over "2.80"` or `line through "1.20"`.
std::string DescribeCollisions(const std::vector<RecordedOp>& ops, const std::vector<TextCollision>& collisions);

}  // namespace qz
