// FrmSettei's rules without widgets: the plot-kind rule, the maximum and the
// intervals as typed and left, the run lines, the file read and OK.
#include "support/test_paths.h"
#include "app/logging_settings/logging_settings_model.h"

#include "common/number_format.h"
#include "common/text_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qz {
namespace {

const std::string kModelExampleLogging = std::string(QUZERIN_EXAMPLES) + "/KB-1.SDT";

// A default survey with every run's plot box on, so a test can see which boxes a plot kind turns
// off.
Survey LoggingSurvey() {
    Survey survey;
    for (LoggingCurveRow& row : survey.logging.curves) row.plot = 1;
    return survey;
}

// Each case starts from a maximum of 5 with the log scale on. Kind 0 turns off curve 1 only and
// keeps the maximum and the log scale. Kind 1 keeps everything. Kind 2 turns off curves 0 and 1,
// clears the log scale in the survey at once and sets the maximum to 1.0. Curves 2 onward stay
// plotted under every kind.
TEST(LoggingSettingsModel, PlotKindRuleTakesTheReferenceRunsOffThePlot) {
    struct Case {
        int kind;
        bool run1, run2, logScale;
        const char* maximum;
        const char* unit;
    };
    const Case cases[] = {
        {0, true, false, true, "5.0", "kΩ･cm"},
        {1, true, true, true, "5.0", "kΩ･cm"},
        {2, false, false, false, "1.0", "×100%"},
    };
    for (const Case& c : cases) {
        Survey survey = LoggingSurvey();
        survey.logging.maximum = 5;
        survey.logging.logScale = 1;
        LoggingSettingsModel model(survey);
        model.ChoosePlotKind(c.kind);
        EXPECT_EQ(model.Curve(0).plot != 0, c.run1) << c.kind;
        EXPECT_EQ(model.Curve(1).plot != 0, c.run2) << c.kind;
        for (int r = 2; r < kLoggingCurveRows; ++r) EXPECT_EQ(model.Curve(r).plot, 1) << c.kind;
        EXPECT_EQ(model.LogScale(), c.logScale) << c.kind;
        EXPECT_EQ(survey.logging.logScale != 0, c.logScale) << "the log scale changes at once";
        EXPECT_EQ(model.MaximumText(), c.maximum) << c.kind;
        EXPECT_EQ(model.UnitLabel(), c.unit) << c.kind;
    }
}

// Kind 1 leaves the boxes as kind 2 and SetPlot left them. The chosen kind stays in the working
// copy until Commit.
TEST(LoggingSettingsModel, MeasuredValueAfterRecoveryRateChangesNoPlotBox) {
    Survey survey = LoggingSurvey();
    LoggingSettingsModel model(survey);
    model.ChoosePlotKind(2);
    model.SetPlot(0, true);
    model.ChoosePlotKind(1);
    EXPECT_EQ(model.Curve(0).plot, 1);
    EXPECT_EQ(model.Curve(1).plot, 0);
    EXPECT_EQ(model.WorkingCopy().plotKind, 1);
    EXPECT_EQ(survey.logging.plotKind, 0);   // until OK
}

// Each text goes first to TypeMaximum, as while typing, then to LeaveMaximum. The stored value is
// rounded to one decimal, so 12.25 becomes 12.3. The texts 自動, empty, 0, 0.04 and -0.5 all store
// 0, shown as 自動. abc and -3 keep the earlier 5. Full-width ２０ reads as 20.
TEST(LoggingSettingsModel, MaximumAsTypedAndLeft) {
    struct Case {
        float before;
        const char* typed;
        float stored;
        const char* shown;
    };
    const Case cases[] = {
        {5, "自動", 0, "自動"},  {5, "", 0, "自動"},      {0, "7", 7, "7.0"},     {0, "12.25", 12.3f, "12.3"},
        {5, "0", 0, "自動"},     {5, "0.04", 0, "自動"},   {5, "abc", 5, "5.0"},  {5, "-3", 5, "5.0"},
        {0, "２０", 20, "20.0"},
        {0, "-0.5", 0, "自動"},
    };
    for (const Case& c : cases) {
        Survey survey;
        survey.logging.maximum = c.before;
        LoggingSettingsModel model(survey);
        model.TypeMaximum(c.typed);
        // For -3 the working copy is also checked before leaving, to show that a refused text
        // never reaches it.
        if (std::string(c.typed) == "-3") {
            EXPECT_EQ(model.WorkingCopy().maximum, c.before) << "refused as typed";
        }
        EXPECT_EQ(model.LeaveMaximum(c.typed), c.shown) << c.typed;
        EXPECT_FLOAT_EQ(model.WorkingCopy().maximum, c.stored) << c.typed;
    }
}

TEST(LoggingSettingsModel, IntervalsOfZeroOrBelowAreRefusedAndWholeMetreStepsShownAsDrawn) {
    struct Case {
        int interval;
        const char* typed;
        float stored;
        const char* shown;
    };
    const Case cases[] = {
        // The main grid and the depth labels step in the whole metres the
        // chart draws (halves to even); the auxiliary grid keeps any step.
        {0, "20", 20, "20"}, {1, "0.5", 0.5f, "0.5"}, {2, "2.50", 2, "2"}, {0, "3.5", 4, "4"}, {2, "0.4", 1, "1"},
        {0, "0", 10, "10"},  {1, "-2", 1, "1"},       {2, "", 5, "5"},          {2, "x", 5, "5"},
    };
    // Refused texts bring back that interval's default: 0 keeps 10, -2 keeps 1, and empty or x
    // keep 5. Intervals 0 and 2 round to whole metres, so 3.5 becomes 4, 2.50 becomes 2 and 0.4
    // becomes 1.
    for (const Case& c : cases) {
        Survey survey;   // intervals 10, 1, 5
        LoggingSettingsModel model(survey);
        EXPECT_EQ(model.LeaveInterval(c.interval, c.typed), c.shown) << c.typed;
        EXPECT_FLOAT_EQ(model.WorkingCopy().scaleIntervals[c.interval], c.stored) << c.typed;
    }
    // Typing over a value passes through an empty box: it never reaches OK.
    Survey survey;
    LoggingSettingsModel model(survey);
    // An empty typed text leaves 10 in the working copy. Only Commit copies the working copy into
    // the survey.
    model.TypeInterval(0, "");
    EXPECT_FLOAT_EQ(model.WorkingCopy().scaleIntervals[0], 10);
    model.TypeInterval(0, "2");
    model.Commit();
    EXPECT_FLOAT_EQ(survey.logging.scaleIntervals[0], 2);
}

// Each choice takes its number from the leading digits of its name: 2点線 gives line type 2, 12明るい赤
// colour 12 and 09明るい青 colour 9. Width rounds to a whole number (2.6 to 3). Mark size rounds to
// one decimal, so full-width ７．２５ gives 7.3.
TEST(LoggingSettingsModel, RunLinesTakeNumbersFromTheirNamesAndShowTheirFormats) {
    Survey survey;
    LoggingSettingsModel model(survey);
    model.ChooseLineType(3, "2点線");
    model.ChooseColour(3, "12明るい赤");
    model.ChooseColour(4, "09明るい青");
    model.ChooseMark(3, "●");
    EXPECT_EQ(model.LeaveWidth(3, "2.6"), "3");
    // Remembers what run 4 showed before the refused edits, to compare with what comes back.
    const std::string width4 = model.WidthText(4), markSize4 = model.MarkSizeText(4);
    // A text that is no number is not taken: the value before comes back.
    EXPECT_EQ(model.LeaveWidth(4, "abc"), width4);
    EXPECT_EQ(model.LeaveMarkSize(3, "７．２５"), "7.3");
    EXPECT_EQ(model.LeaveMarkSize(4, ""), markSize4);
    model.SetPlot(3, false);
    model.Commit();
    const LoggingCurveRow& row = survey.logging.curves[3];
    EXPECT_EQ(row.lineType, 2);
    EXPECT_EQ(row.colour, 12);
    EXPECT_EQ(row.width, 3);
    EXPECT_EQ(row.mark, "●");
    EXPECT_FLOAT_EQ(row.markSize, 7.3f);
    EXPECT_EQ(row.plot, 0);
    EXPECT_EQ(survey.logging.curves[4].colour, 9);
    // Run 4's stored width is still the one it showed before abc was refused.
    EXPECT_EQ(FormatNumber(survey.logging.curves[4].width, "0"), width4);
}

// Commit writes the settings changed in the model but keeps the depth range the survey holds at
// that moment. Here that is the 30 set after the model was made.
TEST(LoggingSettingsModel, OkKeepsTheSurveysDepthRangeAndLogScale) {
    Survey survey;
    survey.logging.depthRange = {0, 0, 25};
    LoggingSettingsModel model(survey);
    model.SetLogScale(true);
    model.ChooseLegendPosition(4);
    survey.logging.depthRange = {0, 0, 30};   // a file read meanwhile
    model.Commit();
    EXPECT_EQ(survey.logging.depthRange[2], 30);
    EXPECT_EQ(survey.logging.logScale, 1);
    EXPECT_EQ(survey.logging.legendPosition, 4);
}

// TypeFileName stores the name in the survey at once. ReadNamedFile on a missing file reports read
// as false and leaves no runs.
TEST(LoggingSettingsModel, ReadsTheNamedFileForItsRunLabels) {
    Survey survey;
    LoggingSettingsModel model(survey);
    model.TypeFileName("no-such-file.SDT");
    EXPECT_EQ(survey.loggingFile, "no-such-file.SDT");
    EXPECT_FALSE(model.ReadNamedFile().read);
    EXPECT_FALSE(model.HasRun(0));

    // A relative name is taken from the survey's folder.
    survey.surveyPath = std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA";
    model.TypeFileName("KB-1.SDT");
    ASSERT_TRUE(model.ReadNamedFile().read);
    EXPECT_EQ(model.RunLabel(0), "投入前");
    EXPECT_EQ(model.RunLabel(7), "240分");
    EXPECT_FALSE(model.HasRun(8));

    // A name where no file stands leaves the labels as they were.
    EXPECT_FALSE(model.ChooseFile("/nowhere/x.SDT").read);
    EXPECT_EQ(survey.loggingFile, "/nowhere/x.SDT");
    EXPECT_EQ(model.RunLabel(0), "投入前");
}

TEST(LoggingSettingsModel, AFileThatCannotBeReadGivesItsReason) {
    QTemporaryDir dir;
    const std::string bad = dir.path().toStdString() + "/BAD.SDT";
    // A file holding just the header line and one field, written without error, cannot be read as
    // a logging file. The read must fail with a non-empty reason and no runs.
    ASSERT_FALSE(WriteTextFileAtomically(bad, "\"SDC002\",\"x\"\r\n").has_value());
    Survey survey;
    LoggingSettingsModel model(survey);
    const LoggingFileRead read = model.ChooseFile(bad);
    EXPECT_FALSE(read.read);
    EXPECT_FALSE(read.error.empty());
    EXPECT_FALSE(model.HasRun(0));
}

// RunAfterPlotBox gives the run whose line Enter moves to, or -1 to go back to the first plot-kind
// option. After run 6 comes 7. From run 7, the last labelled run, or from any later run, the
// answer is -1.
TEST(LoggingSettingsModel, EnterInAPlotBoxSkipsToTheFirstOptionAfterTheLastLabelledRun) {
    Survey survey;
    survey.surveyPath = std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA";
    LoggingSettingsModel model(survey);
    EXPECT_EQ(model.RunAfterPlotBox(0), -1);   // no file read: no labels
    model.ChooseFile("KB-1.SDT");              // runs 0 to 7 labelled
    const std::pair<int, int> cases[] = {{0, 1}, {6, 7}, {7, -1}, {8, -1}, {9, -1}};
    for (auto [run, next] : cases) EXPECT_EQ(model.RunAfterPlotBox(run), next) << run;
}

}  // namespace
}  // namespace qz
