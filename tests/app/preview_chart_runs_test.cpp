// How often the chart is drawn, counted through the counting surfaces of the
// preview and of the page measure: opening the preview draws it at most
// twice (the printed page measured, the picture), a move or a zoom once,
// and `chart -o` on a paper it chooses measures once before it draws; an
// N-up page measures each slot's chart once and at most once more to confirm
// a fitting zoom.
#include "app/preview/preview_window.h"
#include "composition/composition_file.h"
#include "document/survey.h"
#include "document/survey_file.h"
#include "heavy_survey.h"
#include "print/page_rule.h"
#include "render/chart_measure.h"
#include "render/current_printer.h"
#include "render/nup_measure.h"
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

// The examples' composition (KB-1 and KB-2 side by side) with its surveys.
struct NupChartRuns : PreviewChartRuns {
    CompositionList list;
    std::vector<std::pair<int, Survey>> slotSurveys;

    void SetUp() override {
        auto read = ReadCompositionFile(kRunsExamples / "KB-ALL.CMB");
        ASSERT_TRUE(std::holds_alternative<CompositionList>(read));
        list = std::get<CompositionList>(read);
        for (int slot = 0; slot < static_cast<int>(list.entries.size()); ++slot)
            if (CompositionSlot& entry = list.entries[slot]; entry.used()) {
                slotSurveys.emplace_back(slot, Example(entry.path.c_str()));
                entry.path = (kRunsExamples / entry.path).string();
            }
        ASSERT_EQ(slotSurveys.size(), 2u);
    }
};

TEST_F(NupChartRuns, CommandDecidesItsPageFromOneMeasurementPerSlot) {
    // As `quzerin nup KB-ALL.CMB -o x.pdf`: the page needs more than any
    // paper at 100 %, so the warning names a fitting zoom, derived.
    {
        NupMeasure measure(list, slotSurveys, settings);
        const PageDecision decision = DecidePage({}, "x.pdf", measure.Measure(), measure.Estimate());
        ASSERT_EQ(decision.warnings.size(), 1u);
        EXPECT_GT(decision.warnings[0].fittingZoom, 0);
        EXPECT_LE(measure.runs(), 2 * 2);
    }
    for (const PageRequest& request : {PageRequest{std::nullopt, true, std::nullopt},
                                       PageRequest{PaperOf(false, false), false, 100}}) {
        NupMeasure measure(list, slotSurveys, settings);
        DecidePage(request, "x.pdf", measure.Measure(), measure.Estimate());
        EXPECT_LE(measure.runs(), 2 * 2);
    }
}

}  // namespace
}  // namespace qz
