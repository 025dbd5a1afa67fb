#include "chart/text_layer_surface.h"

#include "chart/fixed_metrics_surface.h"
#include "chart/recording_surface.h"
#include "chart/text_collisions.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

struct Layered {
    FixedMetricsSurface metrics;
    RecordingSurface recorder{metrics, 1};
    TextLayerSurface texts{recorder};

    Layered() {
        texts.SetScale(0, 0);
        texts.SetFontName("ＭＳ Ｐゴシック");
        texts.SetFontSize(9);
    }
    std::string Kinds() const {
        std::string kinds;
        for (const RecordedOp& op : recorder.Ops())
            kinds += op.kind == RecordedOp::kText ? 'T' : op.kind == RecordedOp::kHalo ? 'H' : 'L';
        return kinds;
    }
};

TEST(TextLayerSurface, TextsComeAfterTheLinesAndCrossedOnesStandOnAHalo) {
    Layered d;
    d.texts.SetCurrentX(10);
    d.texts.SetCurrentY(10);
    d.texts.Print("3.60");                               // crossed by the line drawn after it
    d.texts.SetCurrentX(40);
    d.texts.SetCurrentY(10);
    d.texts.Print("4.20");                               // clear of every line
    d.texts.Line(11, 0, 11, 30, Rgb{0, 128, 0});
    d.texts.Flush();
    EXPECT_EQ(d.Kinds(), "LHTT");
    const auto& ops = d.recorder.Ops();
    EXPECT_EQ(ops[2].text, "3.60");
    EXPECT_EQ(ops[3].text, "4.20");
    EXPECT_DOUBLE_EQ(ops[2].x1, 10);
    EXPECT_DOUBLE_EQ(ops[2].y1, -10);
    // The halo covers the letters with a little room and no more than that.
    EXPECT_LT(ops[1].x1, 10);
    EXPECT_GT(ops[1].x2, 10 + ops[2].w);
    EXPECT_LT(ops[1].x2, 10 + ops[2].w + 0.5);
    EXPECT_TRUE(FindLineTouches(ops).empty());
}

TEST(TextLayerSurface, PositionMovesAsIfTheTextWereDrawn) {
    Layered d;
    const double em = d.metrics.Em();
    d.texts.SetCurrentX(10);
    d.texts.SetCurrentY(20);
    d.texts.PrintContinued("あ");
    EXPECT_DOUBLE_EQ(d.texts.CurrentX(), 10 + em);
    EXPECT_DOUBLE_EQ(d.texts.CurrentY(), 20);
    d.texts.Print("い");
    EXPECT_DOUBLE_EQ(d.texts.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(d.texts.CurrentY(), 20 + em);
    // Later texts take the font they were printed in, whatever is set at the end.
    d.texts.SetFontSize(20);
    d.texts.Flush();
    ASSERT_EQ(d.recorder.Ops().size(), 2u);
    EXPECT_DOUBLE_EQ(d.recorder.Ops()[0].size, 9);
    EXPECT_DOUBLE_EQ(d.recorder.Ops()[1].x1, 10 + em);
    EXPECT_DOUBLE_EQ(d.metrics.FontSize(), 20);
}

}  // namespace
}  // namespace qz
