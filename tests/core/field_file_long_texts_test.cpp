// Texts of the test and logging files longer than any box or chart cell holds
// are cut where they are read, each field named once with its file; the
// chart collects those warnings once however often it is drawn.
#include "chart_test_support.h"
#include "temp_folder.h"

#include "chart/draw_chart.h"
#include "chart/fixed_metrics_surface.h"
#include "common/text_field_bound.h"
#include "document/file_reference.h"
#include "document/survey.h"
#include "fielddata/field_file_cache.h"
#include "fielddata/jft_file.h"
#include "fielddata/level_store.h"
#include "fielddata/logging_file.h"
#include "fielddata/pump_test.h"
#include "platform/path_text.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qz {
namespace {

// 200 KiB of one ASCII letter, far beyond any field limit. Each byte is one character, so a cut at
// the limit keeps exactly kMaxTextFieldBytes bytes.
const std::string kLongAscii(200 * 1024, 'L');

// Repeats a three-byte UTF-8 character until the text reaches at least 10000 bytes, ending at 3334
// characters (10002 bytes).
std::string LongJapanese() {
    std::string text;
    while (text.size() < 10000) text += "分";
    return text;
}

// A tagged logging file with the given run labels and one depth point.
std::string LoggingWithLabels(const std::string& tag, const std::vector<std::string>& labels) {
    // The header lines are fixed. After them comes one quoted label per run, kLoggingRuns in all,
    // with missing labels left empty, commas between them and a line end after the last; then one
    // depth line.
    std::string text = "\"" + tag + "\"\r\n\"KB-1\",\"2024/05/12\",0,0\r\n\"\",0,0,0\r\n\"a\",\"b\"\r\n\"c\",\"d\"\r\n"
                       "\"e\",\"f\"\r\n0,30,60,120,0,0,0,0,0,0\r\n";
    for (int r = 0; r < kLoggingRuns; ++r) {
        text += "\"" + (r < static_cast<int>(labels.size()) ? labels[r] : std::string()) + "\"";
        text += r + 1 < kLoggingRuns ? "," : "\r\n";
    }
    text += "0.5,1,2,3,4,0,0,0,0,0,0\r\n";
    return text;
}

std::string Sdc003WithUnit(const std::string& unit) {
    // Appends the lines the SDC003 layout reads after the labels, ending with a line whose second
    // field is the value unit.
    std::string text = LoggingWithLabels("SDC003", {"0分"}) + "0,0,0,0,0\r\n0,0,0,0\r\n";
    for (int r = 0; r < kLoggingRuns; ++r) text += "0,0,0,\"x\",0,0\r\n";
    return text + "0,\"" + unit + "\",0\r\n";
}

std::string Aqt002WithDischargeText(const std::string& qText) {
    // qText lands in the second field of the fourth line, which is the discharge text.
    return "\"AQT002\"\r\n\"揚水試験\",\"KB-1\",10,12\r\n2.5,8.4,4,3,0,3\r\n1,\"" + qText +
           "\",\"1.00\",\"-3\"\r\n\"a\",\"b\",\"c\",\"d\"\r\n\"comment\"\r\n0,0\r\n10,20\r\n20,20\r\n30,20\r\n"
           "1,6.0,1\r\n2,4.0,0\r\n5,3.0,0\r\n";
}

struct LongTextRead {
    std::string keptText;
    std::vector<FileWarning> warnings;
};

// Parses the text as file K.SDT. When the old layout fills borehole, its boring number is the kept
// text; otherwise kept picks the field under test.
LongTextRead ReadLoggingText(const std::string& text, const std::function<std::string(const LoggingData&)>& kept) {
    std::optional<LoggingBorehole> borehole;
    auto read = ParseLoggingFile(text, "K.SDT", borehole);
    // On a read error the case is failed and an empty result returned, which then fails its size
    // and warning checks as well.
    if (auto* error = std::get_if<ReadError>(&read)) {
        ADD_FAILURE() << error->reason;
        return {};
    }
    const LoggingData& data = std::get<LoggingData>(read);
    return {borehole ? borehole->bvno : kept(data), data.warnings};
}

TEST(FieldFileLongTexts, EachKeptTextIsCutAtACharacterBoundaryAndNamedOncePerField) {
    struct LongTextCase {
        const char* name;
        std::function<LongTextRead()> read;
        size_t keptBytes;
        const char* field;
        const char* file;
    } cases[] = {
        {"two long run labels, one warning",
         [] {
             // Both long labels are cut, yet the field is named in a single warning.
             return ReadLoggingText(LoggingWithLabels("SDC002", {kLongAscii, "30分", kLongAscii}),
                                    [](const LoggingData& d) { return d.runLabel[0]; });
         },
         kMaxTextFieldBytes, "a run label", "K.SDT"},
        {"value unit of three-byte characters",
         [] { return ReadLoggingText(Sdc003WithUnit(LongJapanese()), [](const LoggingData& d) { return d.valueUnit; }); },
         4095, "the value unit", "K.SDT"},
        {"boring number of the old layout",
         [] {
             // A first line without a tag is read in the old layout, whose second field is the
             // boring number.
             return ReadLoggingText("\"x\",\"" + kLongAscii + "\",20,1,1,0,0\r\n\"0分\",5\r\n",
                                    [](const LoggingData&) { return std::string(); });
         },
         kMaxTextFieldBytes, "the boring number", "K.SDT"},
        {"discharge text of a pumping test",
         [] {
             LevelStore levels;
             // The pumping reader returns its kept text and its warnings inside the CurrentTest.
             auto read = ParsePumpTest(Aqt002WithDischargeText(kLongAscii), "P.AQT", Settings{}, levels);
             const CurrentTest& test = std::get<CurrentTest>(read);
             return LongTextRead{test.QText, test.warnings};
         },
         kMaxTextFieldBytes, "the discharge text", "P.AQT"},
    };
    // For the three-byte unit the expected 4095 bytes are 1365 whole characters, so the cut falls
    // on a character boundary rather than inside one. The ASCII cases keep exactly
    // kMaxTextFieldBytes. Each case must bring exactly one warning, naming its file and field.
    for (const LongTextCase& c : cases) {
        const LongTextRead read = c.read();
        EXPECT_EQ(read.keptText.size(), c.keptBytes) << c.name;
        EXPECT_EQ(read.warnings, (std::vector<FileWarning>{{c.file, CutFieldWarning(c.field)}})) << c.name;
    }
}

TEST(FieldFileLongTexts, TextsWithinTheLimitBringNoWarning) {
    // A text of exactly kMaxTextFieldBytes is kept whole, so the limit is inclusive.
    const std::string atLimit(kMaxTextFieldBytes, 'a');
    std::optional<LoggingBorehole> borehole;
    auto read = ParseLoggingFile(LoggingWithLabels("SDC002", {atLimit}), "K.SDT", borehole);
    ASSERT_TRUE(std::holds_alternative<LoggingData>(read));
    EXPECT_EQ(std::get<LoggingData>(read).runLabel[0], atLimit);
    EXPECT_TRUE(std::get<LoggingData>(read).warnings.empty());
}

TEST(FieldFileLongTexts, AFirstFieldThatIsNoTagIsQuotedShortInTheReason) {
    LevelStore levels;
    // A first field that is no known tag makes the read fail. The reason quotes only its beginning
    // followed by an ellipsis, not the whole 200 KiB.
    auto read = ParseJftTest("\"" + kLongAscii + "\",1,2\r\n", "J.JFE", levels);
    ASSERT_TRUE(std::holds_alternative<ReadError>(read));
    EXPECT_EQ(std::get<ReadError>(read).reason, "not a JFT test file (tag \"LLLLLLLLLLLLLLLLLLLLLLLL...\")");
}

TEST(FieldFileLongTexts, TheChartNamesACutLabelOnceHoweverOftenItIsDrawn) {
    test::TempFolder folder;
    test::WriteCp932(folder / "K.SDT", LoggingWithLabels("SDC002", {kLongAscii, "30分"}));
    Survey survey = test::PlainSurvey(10);
    survey.surveyPath = (folder / "K.GWA").string();
    survey.loggingFile = "K.SDT";
    Settings settings;
    FieldFileCache cache;
    ChartCarryOver carryOver;
    carryOver.fieldFiles = &cache;
    FixedMetricsSurface surface;
    // Three drawings share one carryOver and one cache, yet the warning is collected only once.
    for (int drawing = 0; drawing < 3; ++drawing) DrawChart(survey, settings, surface, SurfaceParameters{}, carryOver);
    // The file is named as the survey's reference resolves it (on Windows with
    // forward slashes, as every name the program shows).
    const std::string loggingPath = Utf8FromPath(ResolveReference(survey.loggingFile, survey.surveyPath));
    EXPECT_EQ(carryOver.warnings, (std::vector<FileWarning>{{loggingPath, CutFieldWarning("a run label")}}));
}

}  // namespace
}  // namespace qz
