// Text collisions of the example charts drawn with the fonts that stand in
// for the chart's face.
#include "support/test_paths.h"
#include "printed_chart_ops.h"
#include "render/chart_output.h"
#include "render/painter_surface.h"
#include "chart/draw_chart.h"
#include "chart/recording_surface.h"
#include "chart/text_collisions.h"
#include "document/survey_file.h"
#include "print/chart_preview.h"
#include "settings/settings_file.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

#include <iostream>

namespace qz {
namespace {

size_t CollisionsOfExamples(std::string* described = nullptr) {
    size_t count = 0;
    for (const char* name : {"KB-1.GWA", "KB-2.GWA"}) {
        const auto ops = test::RecordPrintedChart(std::filesystem::path(QUZERIN_EXAMPLES) / name);
        const auto found = FindTextCollisions(ops);
        if (described) *described += std::string(name) + ":\n" + DescribeCollisions(ops, found);
        count += found.size();
    }
    return count;
}

TEST(ChartTextCollisions, ExampleChartsStayBelowTheirMeasuredCount) {
    // Measured with the chosen stand-in (IPA P Gothic gave 98). What is left
    // are mostly collisions the drawing rules make themselves: level marks
    // drawn on their lines, recovery curves ending at one level, time labels
    // on the grid.
    std::string described;
    const size_t count = CollisionsOfExamples(&described);
    EXPECT_LE(count, 66u) << described;
}

// Not run by default: prints the collision count of each candidate family
// for the chart's face, the measurement behind the stand-in chosen.
TEST(ChartTextCollisions, DISABLED_CompareCandidateFonts) {
    const char* const candidates[] = {"IPAPGothic", "IPAexGothic", "VL PGothic", "TakaoPGothic", "Noto Sans CJK JP"};
    for (const char* family : candidates) {
        if (!QFontDatabase::families().contains(QString::fromLatin1(family))) {
            std::cout << family << ": not installed\n";
            continue;
        }
        PainterSurface::OverrideStandIn("ＭＳ Ｐゴシック", QString::fromLatin1(family));
        std::string described;
        const size_t count = CollisionsOfExamples(&described);
        std::cout << family << ": " << count << "\n" << described;
    }
}

}  // namespace
}  // namespace qz
