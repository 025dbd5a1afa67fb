// How often the chart is drawn, counted through the counting surfaces of the
// preview and of the page measure: opening the preview draws it at most
// twice (the printed page measured, the picture), a move or a zoom once,
// and `chart -o` on a paper it chooses measures once before it draws.
#include "app/preview/preview_window.h"
#include "document/survey.h"
#include "document/survey_file.h"
#include "heavy_survey.h"
#include "print/page_rule.h"
#include "render/chart_measure.h"
#include "render/current_printer.h"
#include "settings/settings.h"
#include "settings/settings_file.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace qz {
namespace {

const std::filesystem::path kRunsExamples = QUZERIN_EXAMPLES;

struct PreviewChartRuns : ::testing::Test {
    Settings settings = StartDefaults();
    QTemporaryDir dir;
    CurrentPrinter printer;

    Survey Example(const char* name) {
        Survey survey;
        survey.TakeStartSettings(settings);
        survey.Reset(settings);
        EXPECT_FALSE(ReadSurveyFile(kRunsExamples / name, survey, settings)) << name;
        return survey;
    }
    Survey Heavy() { return bench::WriteHeavySurvey(dir.path().toStdString(), kRunsExamples, bench::HeavySizes()); }
};

TEST_F(PreviewChartRuns, OpeningDrawsAtMostTwiceAndEachMoveOrZoomOnce) {
    for (Survey survey : {Example("KB-1.GWA"), Heavy()}) {
        FrmView view(survey, settings, printer);
        EXPECT_LE(view.chartRuns(), 2) << survey.bvno;
        const QString openingWarning = view.pageWarning();

        auto runsOf = [&](const char* what, const std::function<void()>& step) {
            const int before = view.chartRuns();
            step();
            EXPECT_EQ(view.chartRuns() - before, 1) << survey.bvno << ": " << what;
        };
        runsOf("right", [&] { view.findChild<QPushButton*>("CmdIdou_3")->click(); });
        runsOf("up", [&] { view.findChild<QPushButton*>("CmdIdou_2")->click(); });
        runsOf("zoom 90", [&] { ASSERT_TRUE(view.EnterZoom("90")); });
        runsOf("zoom 110", [&] { ASSERT_TRUE(view.EnterZoom("110")); });
        runsOf("home", [&] { view.findChild<QPushButton*>("CmdIdou_4")->click(); });
        // Home gives the first picture's page rule again, from what was kept.
        EXPECT_EQ(view.pageWarning(), openingWarning) << survey.bvno;
    }
}

TEST_F(PreviewChartRuns, ChangedSettingsAreMeasuredAgain) {
    Survey survey = Example("KB-1.GWA");
    ChartMeasure measure(survey, settings);
    const PageMeasure measured = measure.PageMeasureAtHome();
    const Paper paper = PaperOf(false, false);
    measured(paper, 100);
    measured(PaperOf(true, true), 100);
    EXPECT_EQ(measure.runs(), 1);
    EXPECT_FALSE(measure.ForgetIfChanged());
    settings.Column = "区分";
    EXPECT_TRUE(measure.ForgetIfChanged());
    measured(paper, 100);
    EXPECT_EQ(measure.runs(), 2);
}

TEST_F(PreviewChartRuns, ChartOfTheHeavySurveyMeasuresOnceForItsPage) {
    Survey survey = Heavy();
    ChartMeasure measure(survey, settings);
    // As `quzerin chart HEAVY.GWA -o x.pdf`: the smallest paper that holds it at 100 %.
    const PageDecision decision = DecidePage({}, "x.pdf", measure.PageMeasureAtHome(), measure.PageEstimateAtHome());
    EXPECT_EQ(measure.runs(), 1);
    EXPECT_EQ(decision.zoom, 100);
}

}  // namespace
}  // namespace qz
