#pragma once
// The texts a chart run has placed so far, so that a later label that names
// something close by (recovery curves ending at one level, water levels of
// neighbouring days) never lands on an earlier text. Labels keep a little
// room between each other; other texts only may not be overlapped, so a
// label that overlaps nothing stays exactly where its rule puts it.
#include <vector>

namespace qz {

// The parts of a text's line box above and below its letters, as fractions
// of the box's height: the ink lies between them.
inline constexpr double kInkLeadingAbove = 0.15, kInkLeadingBelow = 0.12;

// Where the letters of a text lie, in chart millimetres (y upwards).
struct InkBox {
    double left = 0, right = 0, bottom = 0, top = 0;
    double height() const { return top - bottom; }
};

// The ink of a text whose line box has its top-left corner at (left, top),
// `width` wide and `height` high (chart millimetres, y upwards).
InkBox InkOfText(double left, double top, double width, double height);

class LabelBoard {
public:
    // Labels keep this much room between their letters, side by side and one
    // above the other: a thin gap, so that neighbouring water levels that
    // stand apart by their rule (0.4 mm at 6 pt) are left where they are.
    static constexpr double kSideClearanceMm = 0.3;
    static constexpr double kStackClearanceMm = 0.3;

    // The least shift up (positive) or down (negative) that keeps `box` the
    // clearance away from every label on the board: 0 when it is clear where
    // it stands.
    double ClearingShift(const InkBox& box) const;
    void AddLabel(const InkBox& box) { placed_.push_back({box, true}); }
    // A text placed by its rule alone: labels may come up to it, not onto it.
    void AddText(const InkBox& box) { placed_.push_back({box, false}); }

private:
    struct Placed {
        InkBox box;
        bool label;
    };
    // Whether `box` reaches into the room of `other` side by side, and
    // whether it does so both side by side and one above the other.
    static bool Beside(const InkBox& box, const Placed& other);
    static bool Meets(const InkBox& box, const Placed& other);
    std::vector<Placed> placed_;
};

}  // namespace qz
