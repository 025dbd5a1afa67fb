// The page rule on real charts: for the examples and the generated heavy
// survey, on every standard paper and at zooms from 50 to 150 %, the chart
// either lies on its page or the decision carries exactly one warning, and
// the fitting zoom always lies on it.
#include "support/test_paths.h"
#include "render/chart_measure.h"
#include "render/nup_measure.h"
#include "render/page_measures.h"
#include "document/survey.h"
#include "document/survey_file.h"
#include "heavy_survey.h"
#include "print/page_rule.h"
#include "settings/settings_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace qz {
namespace {

// KB-1, KB-2 and the heavy survey (written into `dir`), each with its name;
// an example that cannot be read is a failure and left out.
std::vector<std::pair<std::string, Survey>> ExampleAndHeavySurveys(const Settings& settings, const QTemporaryDir& dir) {
    const std::filesystem::path examples = QUZERIN_EXAMPLES;
    std::vector<std::pair<std::string, Survey>> surveys;
    for (const char* name : {"KB-1.GWA", "KB-2.GWA"}) {
        Survey survey;
        survey.TakeStartSettings(settings);
        survey.Reset(settings);
        // A non-empty result is a read failure carrying its reason.
        if (auto error = ReadSurveyFile(examples / name, survey, settings)) {
            ADD_FAILURE() << name << ": " << error->reason;
            // A failed example is dropped, so the callers' check for three surveys fails as well.
            continue;
        }
        surveys.emplace_back(name, survey);
    }
    // The heavy survey's files are written into dir, which the caller owns, so they stay until the
    // caller's QTemporaryDir is destroyed.
    surveys.emplace_back("heavy", bench::WriteHeavySurvey(dir.path().toStdString(), examples, bench::HeavySizes()));
    return surveys;
}

TEST(PageRuleOnCharts, EveryPaperAndZoomHoldsOrWarnsOnceAndFitHolds) {
    const Settings settings = StartDefaults();
    QTemporaryDir dir;
    std::vector<std::pair<std::string, Survey>> surveys = ExampleAndHeavySurveys(settings, dir);
    // Two examples plus the heavy survey.
    ASSERT_EQ(surveys.size(), 3u);

    for (auto& [name, survey] : surveys) {
        const PageMeasure measure = ChartPageMeasure(survey, settings);
        for (const Paper& paper : StandardPapers()) {
            for (double zoom : {50.0, 100.0, 150.0}) {
                // The request is the paper in portrait (false) at the given zoom; name is what the
                // warnings call the output.
                const PageDecision decision = DecidePage({paper, false, zoom}, name, measure);
                // Whether the chart holds is measured directly, apart from DecidePage, and the
                // warning count must agree with it: 0 if it holds, exactly 1 if not.
                const bool holds = measure(paper, zoom).Within(paper.widthMm, paper.heightMm);
                EXPECT_EQ(decision.warnings.size(), holds ? 0u : 1u) << name << " " << paper.name << " " << zoom;
                if (!holds) {
                    // The suggested zoom must be positive, below the requested one, and actually
                    // hold on that paper.
                    const int fitting = decision.warnings[0].fittingZoom;
                    ASSERT_GT(fitting, 0) << name << " " << paper.name;
                    EXPECT_LT(fitting, zoom) << name << " " << paper.name;
                    EXPECT_TRUE(measure(paper, fitting).Within(paper.widthMm, paper.heightMm));
                }
            }
            // No zoom asks for fit: the chosen zoom must hold and one more must not, so if
            // fit.zoom is 73, then 73 holds and 74 runs off.
            const PageDecision fit = DecidePage({paper, false, std::nullopt}, name, measure);
            EXPECT_TRUE(fit.warnings.empty()) << name << " " << paper.name;
            EXPECT_TRUE(measure(paper, fit.zoom).Within(paper.widthMm, paper.heightMm)) << name << " " << paper.name;
            EXPECT_FALSE(measure(paper, fit.zoom + 1).Within(paper.widthMm, paper.heightMm))
                << name << " " << paper.name << ": " << fit.zoom << " is not the largest";
        }
    }
}

// The fitting zoom that ChartMeasure derives must equal the one LargestFittingZoom finds by
// searching with ChartPageMeasure, on every standard paper.
TEST(PageRuleOnCharts, DerivedFittingZoomIsTheSearchedOneOnEveryPaper) {
    const Settings settings = StartDefaults();
    QTemporaryDir dir;
    std::vector<std::pair<std::string, Survey>> surveys = ExampleAndHeavySurveys(settings, dir);
    ASSERT_EQ(surveys.size(), 3u);

    for (auto& [name, survey] : surveys) {
        ChartMeasure derived(survey, settings);
        for (const Paper& paper : StandardPapers()) {
            const int searched = LargestFittingZoom(paper, ChartPageMeasure(survey, settings));
            EXPECT_EQ(derived.FittingZoom(paper), searched) << name << " " << paper.name;
        }
        // One measurement at 100 % and at most one more to confirm a zoom per paper.
        EXPECT_LE(derived.runs(), 1 + static_cast<int>(StandardPapers().size())) << name;
    }
}

// The examples' N-up page: the page decided from one
// measurement per slot is the one decided by measuring every paper and zoom.
TEST(PageRuleOnCharts, NupPageFromOneMeasurementIsTheSearchedOne) {
    const Settings settings = StartDefaults();
    const std::filesystem::path examples = QUZERIN_EXAMPLES;
    QTemporaryDir dir;
    auto example = [&](const char* name) {
        Survey survey;
        survey.TakeStartSettings(settings);
        survey.Reset(settings);
        // A read failure is recorded, but the survey is returned all the same.
        EXPECT_FALSE(ReadSurveyFile(examples / name, survey, settings)) << name;
        return survey;
    };
    struct Page {
        std::string name;
        CompositionList list;
        std::vector<std::pair<int, Survey>> slotSurveys;
    };
    std::vector<Page> pages(1);
    pages[0].name = "KB-ALL";
    pages[0].list.entries[0] = {"KB-1.GWA", 10, 15, 1};
    pages[0].list.entries[1] = {"KB-2.GWA", 390, 15, 1};
    // Each slot index is paired with the survey drawn in that slot.
    pages[0].slotSurveys.emplace_back(0, example("KB-1.GWA"));
    pages[0].slotSurveys.emplace_back(1, example("KB-2.GWA"));

    // Two decisions match when paper name, zoom and every warning's text agree; the ASSERT returns
    // only from this lambda.
    auto same = [](const PageDecision& a, const PageDecision& b, const std::string& what) {
        EXPECT_STREQ(a.paper.name, b.paper.name) << what;
        EXPECT_EQ(a.zoom, b.zoom) << what;
        ASSERT_EQ(a.warnings.size(), b.warnings.size()) << what;
        for (size_t i = 0; i < a.warnings.size(); ++i) EXPECT_EQ(a.warnings[i].Text(), b.warnings[i].Text()) << what;
    };
    for (Page& page : pages) {
        NupMeasure derived(page.list, page.slotSurveys, settings);
        const PageMeasure searched = NupPageMeasure(page.list, page.slotSurveys, settings);
        for (const Paper& paper : StandardPapers())
            EXPECT_EQ(derived.FittingZoom(paper), LargestFittingZoom(paper, searched)) << page.name << " " << paper.name;
        // A default request, any paper in portrait at fit, and any paper in landscape at 100 %,
        // then each standard paper at 50, 100, 150 % and fit: 3 + 4 × papers requests.
        std::vector<PageRequest> requests = {{}, {std::nullopt, false, std::nullopt}, {std::nullopt, true, 100}};
        for (const Paper& paper : StandardPapers())
            for (std::optional<double> zoom : {std::optional<double>(50), std::optional<double>(100),
                                               std::optional<double>(150), std::optional<double>()})
                requests.push_back({paper, false, zoom});
        for (const PageRequest& request : requests) {
            const std::string what = page.name + " " + (request.paper ? request.paper->name : "any paper") + " " +
                                     (request.zoom ? ZoomText(*request.zoom) : "fit");
            // The derived side decides from one measurement plus an estimate; the searched side
            // only from its measure.
            same(DecidePage(request, "page.pdf", derived.Measure(), derived.Estimate()),
                 DecidePage(request, "page.pdf", searched), what);
        }
    }
}

}  // namespace
}  // namespace qz
