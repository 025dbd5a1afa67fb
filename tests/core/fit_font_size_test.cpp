// The fitted font size: the size a scan from the start size down to the end
// size keeps, found with a handful of measurements however long the text.
#include "chart/chart_run.h"
#include "chart/fixed_metrics_surface.h"
#include "document/survey.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace qz {
namespace {

// Widths as a hinting font gives them: each character's advance rounded to
// whole device dots, so that a width is near, not exactly, in proportion to
// the size. Counts the measurements.
class CountingSurface : public FixedMetricsSurface {
public:
    explicit CountingSurface(double dotsPerMillimetre) : dots_(dotsPerMillimetre) {}
    int measurements = 0;

protected:
    double MeasureWidth(const std::string& text) override {
        ++measurements;
        const double exact = FixedMetricsSurface::MeasureWidth(text);
        if (dots_ <= 0 || text.empty()) return exact;
        const double perCharacter = std::round(exact / text.size() * dots_) / dots_;
        return perCharacter * text.size();
    }

private:
    double dots_;
};

// What the chart kept before: every step tried in turn from the start.
double ScannedSize(Surface& surface, const std::string& text, double start, double end, double step, double limit,
                   Fit fit) {
    const int steps = static_cast<int>(std::lround((start - end) / step));
    double size = start;
    for (int i = 0; i <= steps; ++i) {
        size = i == steps ? end : start - i * step;
        surface.SetFontSize(size);
        const double w = surface.TextWidth(text);
        if (fit == Fit::kNarrower ? w < limit : w <= limit) break;
    }
    return size;
}

TEST(FitFontSize, KeepsTheSizeOfTheScanWithFewMeasurements) {
    struct Scale {
        double start, end, step;
    };
    const Scale scales[] = {{12, 4, 1}, {10.5, 1, 0.1}, {10, 4, 0.1}, {9, 4, 0.1}};
    const double widths[] = {0.5, 9.5, 18, 42.3};
    const double dotResolutions[] = {0, 300 / 25.4, 96 / 25.4};
    Survey survey;
    Settings settings;
    ChartCarryOver carryOver;
    SurfaceParameters parameters;
    for (double dots : dotResolutions) {
        for (int length : {0, 1, 3, 7, 20, 64, 300, 4096}) {
            for (const Scale& scale : scales) {
                for (double width : widths) {
                    for (Fit fit : {Fit::kNarrower, Fit::kNotWider}) {
                        const std::string text(static_cast<size_t>(length), 'W');
                        SCOPED_TRACE(testing::Message() << "dots " << dots << ", length " << length << ", from "
                                                        << scale.start << " by " << scale.step << ", width " << width);
                        CountingSurface reference(dots);
                        const double expected =
                            ScannedSize(reference, text, scale.start, scale.end, scale.step, width, fit);
                        CountingSurface surface(dots);
                        ChartRun run(survey, settings, surface, parameters, carryOver, false);
                        const double size = run.FitFontSize(text, scale.start, scale.end, scale.step, width, fit);
                        EXPECT_DOUBLE_EQ(size, expected);
                        EXPECT_DOUBLE_EQ(surface.FontSize(), expected);   // the size stays set
                        // One measurement, a guess and its neighbour, then halving at most.
                        const int steps = static_cast<int>(std::lround((scale.start - scale.end) / scale.step));
                        EXPECT_LE(surface.measurements, 3 + static_cast<int>(std::ceil(std::log2(steps + 1))));
                        // Widths in exact proportion need no halving.
                        if (dots == 0) {
                            EXPECT_LE(surface.measurements, 3);
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace qz
