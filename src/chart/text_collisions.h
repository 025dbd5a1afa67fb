#pragma once
// Finds texts of a recorded drawing that collide: two texts whose boxes
// overlap, and texts crossed by a line or a box outline. Used to check that
// the chart's fixed offsets suit the fonts that stand in for the named ones.
#include "chart/label_board.h"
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

// Texts a line or box outline still crosses as the drawing is painted: the
// line is painted after the text, or before it with no halo between that
// covers the text's letters. Zero means every number and label stays legible.
std::vector<TextCollision> FindLineTouches(const std::vector<RecordedOp>& ops);

// The letters of a text box for these tests (InkOfText less a touch at each
// side), and whether a segment passes through its inside. The units are any,
// as long as y runs upwards.
InkBox CollisionInk(double left, double top, double width, double height);
bool SegmentCrossesInk(double x1, double y1, double x2, double y2, const InkBox& ink);

// One line per collision, for a test's failure message or a report:
// `"2.85" over "2.80"` or `line through "1.20"`.
std::string DescribeCollisions(const std::vector<RecordedOp>& ops, const std::vector<TextCollision>& collisions);

}  // namespace qz
