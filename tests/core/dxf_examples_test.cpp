// The example surveys exported as the export dialog does on opening with the
// default settings, read back with ezdxf.
#include "support/test_paths.h"
#include "document/survey_file.h"
#include "dxf/dxf_export.h"
#include "dxf/dxf_opening.h"
#include "settings/settings_file.h"

#include "dxf_test_support.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

using test::RecordsOf;

// Holds the counts ExportDxf reports, the entity lines of a separate composition, and the written
// file for the ezdxf check.
struct Exported {
    DxfEntityCounts counts;
    std::vector<std::string> lines;
    std::filesystem::path file;
};

// The steps follow the dialog's order: defaults, survey reset, read of the .GWA example,
// adjustment with no settings file, logging data, then dialog fill. Only then are the file
// exported and the drawing composed.
Exported ExportExample(const std::string& name) {
    Settings settings = StartDefaults();
    Survey survey;
    survey.Reset(settings);
    // A falsy return means the read succeeded, and the export below uses the same convention.
    EXPECT_FALSE(ReadSurveyFile(std::filesystem::path(QUZERIN_EXAMPLES) / (name + ".GWA"), survey, settings));
    DxfSettings dxf;
    AdjustDxfSettingsForSurvey(dxf, survey, false);
    ReadDxfLoggingData(survey);
    ApplyDxfDialogFill(dxf);
    Exported e;
    e.file = test::ScratchFolder("example") / (name + ".DXF");
    EXPECT_FALSE(ExportDxf(e.file, survey, settings, dxf, &e.counts));
    // The lines are searched from a fresh composition with the same inputs rather than parsed back
    // from the file.
    e.lines = ComposeDxfDrawing(survey, settings, dxf).entities.lines();
    return e;
}

TEST(DxfExamples, KB1ExportsAllThreeDiagrams) {
    Exported e = ExportExample("KB-1");
    EXPECT_FALSE(RecordsOf(e.lines, "POLYLINE", "_0-6").empty());   // pumping bars
    EXPECT_FALSE(RecordsOf(e.lines, "SOLID", "_0-9").empty());      // JFT marks
    EXPECT_FALSE(RecordsOf(e.lines, "SOLID", "_0-4").empty());      // after-work levels
    EXPECT_FALSE(RecordsOf(e.lines, "POLYLINE", "_0-A").empty());   // logging curves
    // The counts from the export must match what ezdxf reads back, with no problem reported.
    EXPECT_EQ(test::EzdxfProblems(e.file, e.counts), "");
}

TEST(DxfExamples, KB2ExportsItsSteadyStateTests) {
    Exported e = ExportExample("KB-2");
    EXPECT_FALSE(RecordsOf(e.lines, "POLYLINE", "_0-6").empty());
    EXPECT_FALSE(RecordsOf(e.lines, "SOLID", "_0-4").empty());
    EXPECT_EQ(test::EzdxfProblems(e.file, e.counts), "");
}

}  // namespace
}  // namespace qz
