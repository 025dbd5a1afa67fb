/*
 * Checks the collision finders on hand-built recorded operations. FindTextCollisions, read back
 * through DescribeCollisions, reports a text running into another text and a line or box side
 * crossing a text's letters. FindLineTouches counts only a line left over a text's letters once
 * the order of painting and any halo between them are taken into account. The Text and Shape
 * helpers fill RecordedOp values directly, so no surface is involved.
 */
#include "chart/text_collisions.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// Per the comment in the second test, a 5-wide text at y 50 has its letters from x 30 to 35 and
// about y 47.4 to 49.6, so its letters lie just under y1.
RecordedOp Text(const char* text, double x, double y, double w, double h = 3) {
    RecordedOp op;
    op.kind = RecordedOp::kText;
    op.text = text;
    op.x1 = x;
    op.y1 = y;
    op.w = w;
    op.h = h;
    return op;
}

// Only shapes set x2 and y2, so on a text op they keep their defaults.
RecordedOp Shape(RecordedOp::Kind kind, double x1, double y1, double x2, double y2) {
    RecordedOp op;
    op.kind = kind;
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    return op;
}

TEST(TextCollisions, FindsTextsOverTextsAndLinesThroughTexts) {
    const std::vector<RecordedOp> ops = {
        Text("2.85", 10, 50, 5),                              // 0
        Text("2.80", 14, 50, 5),                              // 1: runs into "2.85"
        Text("1.20", 30, 50, 5),                              // 2
        Text("4.50", 35.05, 50, 5),                           // 3: touches "1.20" only
        Text("GL", 30, 46.9, 3),                              // 4: the line below "1.20", leading overlapping
        Shape(RecordedOp::kLine, 32, 40, 32, 60),             // 5: crosses "1.20" and "GL"
        Shape(RecordedOp::kLine, 0, 47, 100, 47),             // 6: along the foot of "1.20"
        Shape(RecordedOp::kBox, 60, 40, 70, 60),              // 7: a frame around nothing
        Shape(RecordedOp::kBox, 9, 45, 16, 52),               // 8: its right side crosses "2.80"
        Shape(RecordedOp::kFill, 0, 0, 100, 100),             // 9: fills never count
    };
    const auto found = FindTextCollisions(ops);
    EXPECT_EQ(DescribeCollisions(ops, found),
              "\"2.85\" over \"2.80\"\n"
              "box through \"2.80\"\n"
              "line through \"1.20\"\n"
              "line through \"GL\"\n");
}

RecordedOp Halo(double x1, double y1, double x2, double y2) { return Shape(RecordedOp::kHalo, x1, y1, x2, y2); }

// A line painted before a text is hidden only by a halo painted between them that covers the
// letters. The covering halo spans x 29.8 to 35.2 and y 47 to 50. tooSmall spans only y 48 to 49,
// so the line at x 32 still shows above and below it.
TEST(TextCollisions, LineTouchesCountWhatTheOrderOfPaintingLeavesOverTheLetters) {
    // "1.20" has its letters from x 30 to 35 and y about 47.4 to 49.6.
    const RecordedOp text = Text("1.20", 30, 50, 5);
    const RecordedOp line = Shape(RecordedOp::kLine, 32, 40, 32, 60);
    const RecordedOp covering = Halo(29.8, 50, 35.2, 47);
    const RecordedOp tooSmall = Halo(31, 49, 34, 48);
    struct Case {
        const char* what;
        std::vector<RecordedOp> ops;
        size_t touches;
    };
    // A halo painted before the line hides nothing. A line painted again after the text counts
    // again. The box at x 33 to 40 has its left side at x 33, which crosses the letters.
    const Case cases[] = {
        {"line after the text", {text, line}, 1},
        {"line before the text, no halo", {line, text}, 1},
        {"line, halo, text", {line, covering, text}, 0},
        {"halo, line, text", {covering, line, text}, 1},
        {"line, halo too small, text", {line, tooSmall, text}, 1},
        {"line, halo, text, line again", {line, covering, text, line}, 1},
        {"a fill is no line", {Shape(RecordedOp::kFill, 0, 0, 100, 100), text}, 0},
        {"box outline after the text", {text, Shape(RecordedOp::kBox, 33, 45, 40, 52)}, 1},
    };
    // Each failure carries its case label, so a wrong count names the order of painting that
    // produced it.
    for (const Case& c : cases) EXPECT_EQ(FindLineTouches(c.ops).size(), c.touches) << c.what;
}

}  // namespace
}  // namespace qz
