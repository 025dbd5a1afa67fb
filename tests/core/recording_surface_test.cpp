/*
 * Checks that RecordingSurface passes calls to an inner surface and records each one as an op.
 * Coordinates are divided by the magnification and, on the default axis, y is negated. Current
 * colour, width, style and font are captured at the time of each call, and JsonLine serialises one
 * op.
 */
#include "chart/recording_surface.h"

#include "chart/fixed_metrics_surface.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

TEST(RecordingSurface, RecordsInChartMillimetresAtMagnificationOne) {
    FixedMetricsSurface inner;
    // At magnification 2 the point (2, −4) records as (1, 2), and font size 20 records as 10.
    RecordingSurface recorder(inner, 2);
    recorder.SetFontName("ＭＳ Ｐゴシック");
    recorder.SetFontSize(20);   // 10 pt magnified twice
    recorder.SetForeColor({0, 0, 128});
    recorder.SetDrawWidth(3);
    recorder.SetDrawStyle(kDotted);
    recorder.Line(2, -4, 6, -8);
    recorder.LineTo(10, -8);                 // from the end of the last line
    recorder.Circle(4, -4, 1, Rgb{255, 0, 0});
    recorder.SetCurrentX(4);
    // Setting the current position records nothing; only the five drawing calls appear.
    recorder.SetCurrentY(-10);
    recorder.PrintContinued("k=");
    recorder.Print("5");                      // continues where "k=" ended

    const auto& ops = recorder.Ops();
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_EQ(JsonLine(ops[0]),
              R"({"op":"line","x1":1,"y1":2,"x2":3,"y2":4,"color":[0,0,128],"width":3,"style":2})");
    EXPECT_EQ(JsonLine(ops[1]),
              R"({"op":"line","x1":3,"y1":4,"x2":5,"y2":4,"color":[0,0,128],"width":3,"style":2})");
    EXPECT_EQ(JsonLine(ops[2]), R"({"op":"circle","x":2,"y":2,"r":0.5,"color":[255,0,0],"width":3,"style":2})");
    EXPECT_EQ(JsonLine(ops[3]),
              R"({"op":"text","x":2,"y":5,"text":"k=","font":"ＭＳ Ｐゴシック","size":10,"w":3.5278,"h":3.5278,"color":[0,0,128]})");
    // "5" starts where "k=" ends, measured by the inner surface and halved for the magnification.
    EXPECT_NEAR(ops[4].x1, 2 + inner.TextWidth("k=") / 2, 1e-9);
    EXPECT_EQ(ops[4].y1, 5);
}

TEST(RecordingSurface, TextsAreEscapedAndClearingEmptiesTheRecord) {
    FixedMetricsSurface inner;
    RecordingSurface recorder(inner, 1);
    // Quotes, backslashes, CR and LF must be escaped in the JSON text; FilledBox and PSet negate
    // y, and PSet uses the default black colour.
    recorder.Print("a\"b\\c\r\n");
    recorder.FilledBox(0, 0, 1, -1, Rgb{1, 2, 3});
    recorder.PSet(1, -1);
    EXPECT_NE(recorder.JsonLines().find(R"("text":"a\"b\\c\r\n")"), std::string::npos);
    EXPECT_EQ(JsonLine(recorder.Ops()[1]), R"({"op":"fill","x1":0,"y1":0,"x2":1,"y2":1,"color":[1,2,3]})");
    EXPECT_EQ(JsonLine(recorder.Ops()[2]), R"({"op":"point","x":1,"y":1,"color":[0,0,0]})");
    recorder.Cls();
    EXPECT_TRUE(recorder.Ops().empty());
}

}  // namespace
}  // namespace qz
