#include "chart/text_collisions.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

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

}  // namespace
}  // namespace qz
