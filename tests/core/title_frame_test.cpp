/*
 * Checks the chart frame and title in a recorded chart. Each of the four frame sides, between X0
 * and X7 and between Y0 and Y2, must be one bold line. The ZuBan1 title is drawn at size 14,
 * centred across the frame, and placed above Y2 or below Y0 as ZuIchi says. An empty title is not
 * drawn at all.
 */
#include "chart_test_support.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

using test::PlainSurvey;
using test::RecordChart;

TEST(TitleAndFrame, FrameRunsFromBaseLineToChartTopAndTitleLiesOutside) {
    for (int16_t above : {0, 1}) {
        Survey survey = PlainSurvey(10, 200);
        survey.ZuBan1 = "図－１";
        Settings settings;
        settings.ZuIchi = above;
        auto chart = RecordChart(survey, settings, 1.5);
        const ChartLayout& l = chart.layout;
        for (auto [x1, y1, x2, y2] : {std::array{l.X0, l.Y0, l.X0, l.Y2}, std::array{l.X0, l.Y0, l.X7, l.Y0},
                                      std::array{l.X7, l.Y0, l.X7, l.Y2}, std::array{l.X0, l.Y2, l.X7, l.Y2}}) {
            auto lines = chart.LinesBetween(x1, y1, x2, y2);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].width, LineWidthSet{}.WidthBold);
        }
        auto title = chart.Texts("図－１");
        ASSERT_EQ(title.size(), 1u);
        EXPECT_EQ(title[0].size, 14);
        // The title has three characters, so at size 14 it is three ems wide. Centring puts x1 at
        // the frame's midpoint less half that width.
        double width = 3 * test::EmOf(14);
        EXPECT_NEAR(title[0].x1, (l.X0 + l.X7 - width) / 2, 1e-9);
        EXPECT_NEAR(title[0].y1, above ? l.Y2 + 6 : l.Y0 - 2, 1e-9);
    }
}

TEST(TitleAndFrame, EmptyTitleDrawsTheFrameOnly) {
    Survey survey = PlainSurvey();
    survey.ZuBan1.clear();
    auto chart = RecordChart(survey, Settings{});
    EXPECT_EQ(chart.LinesBetween(chart.layout.X0, 0, chart.layout.X7, 0).size(), 1u);
    for (const RecordedOp& op : chart.ops) EXPECT_FALSE(op.kind == RecordedOp::kText && op.size == 14);
}

}  // namespace
}  // namespace qz
