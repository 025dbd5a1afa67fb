#pragma once
// The drawing operations of a survey's chart on an A3 landscape page, measured
// with the fonts printing uses (for the tests of texts that must not collide).
#include "render/chart_output.h"
#include "chart/draw_chart.h"
#include "chart/recording_surface.h"
#include "document/survey_file.h"
#include "print/chart_preview.h"
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace qz::test {

inline std::vector<RecordedOp> RecordPrintedChart(const std::filesystem::path& surveyFile) {
    Settings settings = StartDefaults();
    Survey survey;
    survey.TakeStartSettings(settings);
    survey.Reset(settings);
    EXPECT_FALSE(ReadSurveyFile(surveyFile, survey, settings)) << surveyFile;
    ChartPreview preview(420, 297, 420, survey);
    const SurfaceParameters parameters = preview.Printing(settings);
    std::vector<RecordedOp> ops;
    MeasureOnly([&](Surface& measuring) {
        RecordingSurface recorder(measuring, parameters.magnification);
        DrawChart(survey, settings, recorder, parameters);
        ops = recorder.Ops();
    });
    return ops;
}

}  // namespace qz::test
