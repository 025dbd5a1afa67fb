/*
 * Checks DrawNupPage and ReadSlotSurvey. A composition list of survey files with positions is
 * drawn onto one page, each used slot from its own survey, with surface parameters from
 * NupPlacement::Printing. PageRecorder wraps a FixedMetricsSurface and splits the recorded
 * operations at each SetScale, so each chart's texts can be checked apart. Slots that cannot be
 * read come back as SlotFailure entries while the rest of the page is still drawn. The list's
 * remarks switch and each slot's legend override the values saved in the survey.
 */
#include "support/test_paths.h"
#include "composition/nup_page.h"

#include "chart/fixed_metrics_surface.h"
#include "chart/recording_surface.h"
#include "composition/nup_placement.h"
#include "document/survey_file.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qz {
namespace {

// The surveys KB-1 and KB-2 in this folder serve as slot files.
const std::filesystem::path kExamples = QUZERIN_EXAMPLES;
const std::string kKb1 = (kExamples / "KB-1.GWA").string();
const std::string kKb2 = (kExamples / "KB-2.GWA").string();

// Records the page: every chart run starts by setting the scale, so each
// start marks where one slot's chart stands and where its operations begin.
class PageRecorder : public RecordingSurface {
public:
    struct Start {
        double left, top;
        size_t firstOp;
    };
    explicit PageRecorder(Surface& inner) : RecordingSurface(inner, 1) {}
    void SetScale(double left, double top) override {
        // The op count is taken before forwarding, so firstOp is the index of this chart's first
        // operation.
        starts.push_back({left, top, Ops().size()});
        RecordingSurface::SetScale(left, top);
    }
    // The texts of chart `chart`.
    std::vector<std::string> Texts(size_t chart) const {
        // A chart ends where the next one starts, or at the last op for the final chart. `chart`
        // must be below starts.size().
        size_t end = chart + 1 < starts.size() ? starts[chart + 1].firstOp : Ops().size();
        std::vector<std::string> texts;
        for (size_t i = starts[chart].firstOp; i < end; ++i)
            if (Ops()[i].kind == RecordedOp::kText) texts.push_back(Ops()[i].text);
        return texts;
    }
    std::vector<Start> starts;
};

bool Holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

struct NupPageTest : ::testing::Test {
    Settings settings;
    Survey newSurvey;
    // An A3 landscape page of 420 × 297 mm.
    NupPlacement placement{420, 297, 420};
    void SetUp() override {
        // newSurvey is the starting state that each slot's survey is read on top of.
        newSurvey.TakeStartSettings(settings);
        newSurvey.Reset(settings);
    }
    std::vector<SlotFailure> Draw(const CompositionList& list, PageRecorder& page,
                                  const std::filesystem::path& listFile = {}) {
        // Each slot's scale and offsets come from placement.Printing. listFile is passed through
        // for relative slot paths.
        return DrawNupPage(list, newSurvey, settings, page,
                           [&](const CompositionSlot& slot) { return placement.Printing(slot, settings); }, listFile);
    }
};

TEST_F(NupPageTest, EachSlotIsDrawnFromItsOwnSurveyAtItsPlace) {
    CompositionList list;
    list.entries[0] = {kKb1, 10, 20, 0};
    list.entries[2] = {kKb2, 200, 20, 0};
    FixedMetricsSurface metrics;
    PageRecorder page(metrics);
    EXPECT_TRUE(Draw(list, page).empty());
    ASSERT_EQ(page.starts.size(), 2u);
    // The scale puts the chart origin x mm from the left edge and
    // page height − y − 5 mm down from the top edge.
    EXPECT_DOUBLE_EQ(page.starts[0].left, -10);
    // With y = 20, the top is −(297 − 20 − 5) = −272, and x = 10 gives left −10.
    EXPECT_DOUBLE_EQ(page.starts[0].top, -(297 - 25));
    EXPECT_DOUBLE_EQ(page.starts[1].left, -200);
    EXPECT_TRUE(Holds(page.Texts(0), "KB-1"));
    EXPECT_FALSE(Holds(page.Texts(0), "KB-2"));
    // Each chart holds only its own borehole number, so the slots do not share one survey.
    EXPECT_TRUE(Holds(page.Texts(1), "KB-2"));
    EXPECT_FALSE(Holds(page.Texts(1), "KB-1"));
}

TEST_F(NupPageTest, OnlyUsedSlotsAreDrawn) {
    CompositionList list;
    list.entries[3] = {kKb2, 35, 40, 0};
    FixedMetricsSurface metrics;
    PageRecorder page(metrics);
    EXPECT_TRUE(Draw(list, page).empty());
    // Empty entries draw nothing. The top is −(297 − 40 − 5) = −252.
    ASSERT_EQ(page.starts.size(), 1u);
    EXPECT_DOUBLE_EQ(page.starts[0].left, -35);
    EXPECT_DOUBLE_EQ(page.starts[0].top, -(297 - 45));
}

TEST_F(NupPageTest, RemarksAndLegendSwitchesReplaceThoseOfEachSurvey) {
    Survey asSaved = newSurvey;
    ASSERT_FALSE(ReadSurveyFile(kKb1, asSaved, settings));
    // The saved KB-1 has remarks on, so the 0 seen under noRemarks can only come from the list.
    ASSERT_EQ(asSaved.BikouranSW, 1);

    CompositionList list;
    list.entries[0] = {kKb1, 0, 0, 2};
    list.entries[1] = {kKb1, 0, 0, 0};
    for (bool noRemarks : {true, false}) {
        list.noRemarks = noRemarks;
        for (int slot : {0, 1}) {
            auto read = ReadSlotSurvey(list, slot, newSurvey, settings);
            ASSERT_TRUE(std::holds_alternative<Survey>(read));
            const Survey& survey = std::get<Survey>(read);
            // noRemarks forces BikouranSW to 0, otherwise the file's 1 stays. Each slot's legend
            // replaces OptHIchi.
            EXPECT_EQ(survey.BikouranSW, noRemarks ? 0 : 1);
            EXPECT_EQ(survey.OptHIchi, list.entries[slot].legend);
            EXPECT_EQ(survey.bvno, "KB-1");
        }
    }
}

TEST_F(NupPageTest, UnreadableSlotIsLeftOutAndNamed) {
    CompositionList list;
    list.entries[1] = {"NO-SUCH.GWA", 10, 20, 0};
    // A relative name, found here only because it is taken from the folder of LIST.CMB.
    list.entries[4] = {"KB-2.GWA", 200, 20, 0};
    FixedMetricsSurface metrics;
    PageRecorder page(metrics);
    // Relative paths are taken from the folder of the list file.
    auto failures = Draw(list, page, kExamples / "LIST.CMB");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].slot, 1);
    EXPECT_NE(failures[0].file.find("NO-SUCH.GWA"), std::string::npos);
    EXPECT_FALSE(failures[0].reason.empty());
    // Slot 1 is left out and slot 4 is still drawn, as the page's only chart.
    ASSERT_EQ(page.starts.size(), 1u);
    EXPECT_TRUE(Holds(page.Texts(0), "KB-2"));
}

}  // namespace
}  // namespace qz
