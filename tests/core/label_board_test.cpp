/*
 * Tests LabelBoard, which keeps the ink boxes of placed labels and of other texts and tells how
 * far a new label box must move up or down to clear them. Labels keep kStackClearanceMm from each
 * other vertically and kSideClearanceMm sideways, while plain texts only must not be overlapped.
 * The placing order the tests follow is to call ClearingShift on a candidate box, shift the box by
 * the result, then AddLabel the moved box so that later labels avoid it.
 */
#include "chart/label_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qz {
namespace {

// Boxes default to 7 mm wide and 1.8 mm tall, the sizes the expected shifts below are worked out
// from; the braces fill left, right, bottom, top.
InkBox Box(double left, double bottom, double width = 7, double height = 1.8) {
    return {left, left + width, bottom, bottom + height};
}

InkBox Shifted(const InkBox& box, double shift) { return {box.left, box.right, box.bottom + shift, box.top + shift}; }

TEST(LabelBoard, LabelClearOfTheOthersStaysWhereItIs) {
    LabelBoard board;
    board.AddLabel(Box(0, 0));
    struct Case { const char* what; InkBox box; };
    const Case cases[] = {
        {"well above", Box(0, 5)},
        {"just the stack clearance above", Box(0, 1.8 + LabelBoard::kStackClearanceMm)},
        {"beside with room", Box(7 + LabelBoard::kSideClearanceMm, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(board.ClearingShift(c.box), 0) << c.what;
}

TEST(LabelBoard, CollidingLabelMovesTheLeastDistanceUpOrDown) {
    LabelBoard board;
    board.AddLabel(Box(0, 0));
    struct Case { const char* what; InkBox box; double shift; };
    const double gap = LabelBoard::kStackClearanceMm;
    // For Box(1, 0.5), moving up needs its bottom at 1.8 + gap, a shift of 1.8 + gap - 0.5; moving
    // down needs its top at -gap, a shift of 0.5 + 1.8 + gap. Up is shorter, so up wins, and the
    // mirrored case goes down.
    const Case cases[] = {
        {"a little above: up", Box(1, 0.5), 1.8 + gap - 0.5},
        {"a little below: down", Box(1, -0.5), -(1.8 + gap - 0.5)},
        {"side by side too close", Box(7.1, 0.2), 1.8 + gap - 0.2},
    };
    for (const Case& c : cases) EXPECT_NEAR(board.ClearingShift(c.box), c.shift, 1e-9) << c.what;
}

TEST(LabelBoard, OtherTextsAreOnlyKeptOffNotGivenRoom) {
    LabelBoard board;
    board.AddText(Box(0, 0));
    // Touching a text that is no label is no collision: the label stays.
    EXPECT_EQ(board.ClearingShift(Box(0, 1.8)), 0);
    // Box(7, 0) starts exactly where the text ends, so edges that only touch count as clear.
    EXPECT_EQ(board.ClearingShift(Box(7, 0)), 0);
    // Overlapping it, the label moves just off its letters.
    EXPECT_NEAR(board.ClearingShift(Box(1, 1.5)), 0.3 + 0.05, 1e-9);
}

TEST(LabelBoard, FiveLabelsAtOnePlaceEndStackedAndClear) {
    LabelBoard board;
    std::vector<InkBox> placed;
    for (int i = 0; i < 5; ++i) {
        // Every pass asks for the same spot, so each label after the first must be pushed past all
        // the labels already added.
        const InkBox box = Box(0, 10);
        // The label is added at its moved place, not its asked-for place, so the next
        // ClearingShift sees where it really stands.
        const InkBox moved = Shifted(box, board.ClearingShift(box));
        board.AddLabel(moved);
        placed.push_back(moved);
    }
    EXPECT_EQ(placed[0].bottom, 10);   // the first keeps its place
    for (size_t a = 0; a < placed.size(); ++a)
        for (size_t b = a + 1; b < placed.size(); ++b)
            EXPECT_GE(std::abs(placed[a].bottom - placed[b].bottom), 1.8 + LabelBoard::kStackClearanceMm - 1e-9)
                << a << " " << b;
    // They spread both ways from the place they name, the nearest first.
    const auto [low, high] = std::minmax_element(placed.begin(), placed.end(),
                                                 [](const InkBox& x, const InkBox& y) { return x.bottom < y.bottom; });
    // Labels landing both below and above 10 show that the shift takes whichever direction is
    // nearer, not always up.
    EXPECT_LT(low->bottom, 10);
    EXPECT_GT(high->bottom, 10);
}

}  // namespace
}  // namespace qz
