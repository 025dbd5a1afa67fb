// Labels of the chart that never stack: the examples and a survey whose five
// recovery curves end at one point, drawn with the fonts printing uses.
#include "support/test_paths.h"
#include "printed_chart_ops.h"
#include "render/chart_output.h"
#include "chart/draw_chart.h"
#include "chart/recording_surface.h"
#include "chart/text_collisions.h"
#include "document/survey_file.h"
#include "print/chart_preview.h"
#include "settings/settings_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

namespace qz {
namespace {

const std::filesystem::path kLabelsExamples = QUZERIN_EXAMPLES;

std::vector<TextCollision> TextOverText(const std::vector<RecordedOp>& ops) {
    std::vector<TextCollision> found = FindTextCollisions(ops);
    found.erase(std::remove_if(found.begin(), found.end(),
                               [](const TextCollision& c) { return c.kind != TextCollision::kTextOverText; }),
                found.end());
    return found;
}

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// KB-1 with five pumping tests that are one test at five intervals: their
// recovery curves are the same and end at one point.
std::filesystem::path FiveCurvesAtOneEnd(const std::filesystem::path& folder) {
    for (const char* name : {"KB-1.GWA", "KB-1.CLM"})
        std::filesystem::copy_file(kLabelsExamples / name, folder / name);
    const std::string test = Bytes(kLabelsExamples / "KB1P00.AQT");
    const std::string interval = "\",5,7\r\n";
    const size_t at = test.find(interval);
    EXPECT_NE(at, std::string::npos);
    const char* const intervals[] = {"5,7", "8,9", "10,12", "13,14", "15,17"};
    for (int i = 0; i < 5; ++i) {
        std::string copy = test;
        copy.replace(at, interval.size(), std::string("\",") + intervals[i] + "\r\n");
        std::ofstream(folder / ("KB1P0" + std::to_string(i) + ".AQT"), std::ios::binary) << copy;
    }
    return folder / "KB-1.GWA";
}

TEST(ChartLabels, NoTextLiesOnAnotherInTheExamplesOrOnFiveCurvesEndingTogether) {
    QTemporaryDir dir;
    const std::filesystem::path surveys[] = {kLabelsExamples / "KB-1.GWA", kLabelsExamples / "KB-2.GWA",
                                             FiveCurvesAtOneEnd(dir.path().toStdString())};
    for (const auto& survey : surveys) {
        const auto ops = test::RecordPrintedChart(survey);
        const auto found = TextOverText(ops);
        EXPECT_TRUE(found.empty()) << survey << "\n" << DescribeCollisions(ops, found);
    }
}

TEST(ChartLabels, FiveCurvesEndingTogetherKeepTheirLabelsBesideTheEndWithLeaders) {
    QTemporaryDir dir;
    const auto ops = test::RecordPrintedChart(FiveCurvesAtOneEnd(dir.path().toStdString()));
    std::map<std::string, const RecordedOp*> labels;
    for (const RecordedOp& op : ops)
        for (const char* name : {"5-7", "8-9", "10-12", "13-14", "15-17"})
            if (op.kind == RecordedOp::kText && op.text == name) labels[name] = &op;
    ASSERT_EQ(labels.size(), 5u);
    const double x = labels["5-7"]->x1;
    double lowest = 1e9, highest = -1e9;
    for (const auto& [name, op] : labels) {
        EXPECT_DOUBLE_EQ(op->x1, x) << name;   // all beside the one end
        lowest = std::min(lowest, op->y1);
        highest = std::max(highest, op->y1);
    }
    // Stacked in about five text heights, not scattered over the graph.
    EXPECT_LT(highest - lowest, 5 * labels["5-7"]->h) << lowest << " " << highest;
    // Those moved more than their height are joined to the end by a short
    // vertical leader left of their letters.
    int leaders = 0;
    for (const RecordedOp& op : ops)
        if (op.kind == RecordedOp::kLine && op.x1 == op.x2 && std::abs(op.x1 - (x - 0.5)) < 1e-3) ++leaders;
    EXPECT_GE(leaders, 2);
}

}  // namespace
}  // namespace qz
