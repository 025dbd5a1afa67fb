#pragma once
// Chart runs recorded for tests: the text extents come from the fixed rule of
// FixedMetricsSurface (a full-width character one em wide, one em high).
#include "chart/draw_chart.h"
#include "chart/fixed_metrics_surface.h"
#include "chart/recording_surface.h"
#include "document/survey.h"
#include "settings/settings.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace qz::test {

struct RecordedChart {
    ChartLayout layout;
    std::vector<RecordedOp> ops;

    std::vector<RecordedOp> Texts(const std::string& text) const {
        std::vector<RecordedOp> found;
        for (const RecordedOp& op : ops)
            if (op.kind == RecordedOp::kText && op.text == text) found.push_back(op);
        return found;
    }
    bool HasText(const std::string& text) const { return !Texts(text).empty(); }
    // The lines between the two points, in either direction.
    std::vector<RecordedOp> LinesBetween(double x1, double y1, double x2, double y2, double tolerance = 1e-3) const {
        auto near = [tolerance](double a, double b) { return std::fabs(a - b) <= tolerance; };
        std::vector<RecordedOp> found;
        for (const RecordedOp& op : ops) {
            if (op.kind != RecordedOp::kLine) continue;
            bool forward = near(op.x1, x1) && near(op.y1, y1) && near(op.x2, x2) && near(op.y2, y2);
            bool backward = near(op.x1, x2) && near(op.y1, y2) && near(op.x2, x1) && near(op.y2, y1);
            if (forward || backward) found.push_back(op);
        }
        return found;
    }
};

// A survey with nothing in it but a depth and a scale.
inline Survey PlainSurvey(float depth = 10, int16_t scale = 200) {
    Survey survey;
    survey.BVdep = depth;
    survey.scaleDenominator = scale;
    survey.scaleText = "1/" + std::to_string(scale);
    return survey;
}

inline RecordedChart RecordChart(Survey& survey, const Settings& settings, double magnification = 1) {
    FixedMetricsSurface metrics;
    RecordingSurface recorder(metrics, magnification);
    SurfaceParameters parameters;
    parameters.magnification = magnification;
    parameters.LeftOffset = 40;
    parameters.BaseOffset = 250;
    RecordedChart chart;
    chart.layout = DrawChart(survey, settings, recorder, parameters);
    chart.ops = recorder.Ops();
    return chart;
}

// Width and height of a text by the fixed rule, in chart millimetres.
inline double EmOf(double points) { return points * FixedMetricsSurface::kMillimetresPerPoint; }

}  // namespace qz::test
