#pragma once
// The labels a chart run has placed so far, so that a later label that names
// something close by (recovery curves ending at one level, water levels of
// neighbouring days) never lands on an earlier one.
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
    // Labels keep this much room between their letters: side by side about
    // half a digit, so two numbers never read as one; one above the other a
    // thin gap.
    static constexpr double kSideClearanceMm = 0.8;
    static constexpr double kStackClearanceMm = 0.3;

    // The least shift up (positive) or down (negative) that keeps `box` the
    // clearance away from every label on the board: 0 when it is clear where
    // it stands.
    double ClearingShift(const InkBox& box) const;
    void Add(const InkBox& box) { boxes_.push_back(box); }

private:
    bool Clear(const InkBox& box) const;
    std::vector<InkBox> boxes_;
};

}  // namespace qz
