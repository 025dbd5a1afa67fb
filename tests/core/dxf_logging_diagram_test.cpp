#include "dxf/dxf_composition.h"
#include "dxf/dxf_export.h"

#include "dxf_test_support.h"

#include <fstream>
#include <gtest/gtest.h>

namespace qz {
namespace {

using Lines = std::vector<std::string>;
using test::RecordsOf;
using test::ValueOf;

// An SDC002 file: runs "0h" and "1h", five depth points 1 to 5 m. Run 1 holds
// `run1` (0 marks an unmeasured sample), run 0 the values 1 to 3.4.
std::string LoggingFile(const std::array<float, 5>& run1) {
    std::string text = "\"SDC002\"\r\n\"\",\"\",0,0\r\n\"\",0,0,4\r\n\"\",\"\"\r\n\"\",\"\"\r\n\"\",\"\"\r\n"
                       "1,2,3,4,5,6,7,8,9,10\r\n\"0h\",\"1h\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    const float run0[5] = {1, 2, 3.4f, 2.5f, 1.5f};
    for (int j = 0; j < 5; ++j)
        text += std::to_string(j + 1) + "," + std::to_string(run0[j]) + "," + std::to_string(run1[j]) +
                ",0,0,0,0,0,0,0,0\r\n";
    return text;
}

struct Logging {
    std::filesystem::path folder;
    Survey survey;
};

Logging WithLoggingFile(const std::string& name, const std::array<float, 5>& run1 = {1, 1, 1, 1, 1}) {
    Logging l{test::ScratchFolder(name), Survey{}};
    std::ofstream(l.folder / "B1.SDT", std::ios::binary) << LoggingFile(run1);
    l.survey.BVdep = 6;
    l.survey.loggingFile = (l.folder / "B1.SDT").string();
    return l;
}

DxfSettings LoggingOnly() {
    DxfSettings dxf;
    dxf.ChkDrawON = {0, 1, 0};
    dxf.OptSakuzu = 1;   // measured values
    dxf.layer[19] = "FRAME";
    return dxf;
}

Lines Texts(const Lines& lines, const std::string& layer) {
    Lines texts;
    for (const auto& t : RecordsOf(lines, "TEXT", layer)) texts.push_back(ValueOf(t, "1"));
    return texts;
}

Lines GridXs(const Lines& lines) {
    Lines xs;
    for (const auto& l : RecordsOf(lines, "LINE", "FRAME")) xs.push_back(ValueOf(l, "10"));
    return xs;
}

TEST(DxfLoggingDiagram, LinearAxisWithAutomaticMaximum) {
    Logging l = WithLoggingFile("log-linear");
    DxfDrawing d = ComposeDxfDrawing(l.survey, Settings{}, LoggingOnly());
    // M = 3.4: the axis runs to 4 in steps of 0.5, 3.75 mm apart (0.75 units at 1/200).
    EXPECT_EQ(GridXs(d.entities.lines()), (Lines{"100.000", "100.750", "101.500", "102.250", "103.000", "103.750",
                                                 "104.500", "105.250", "106.000"}));
    const auto texts = RecordsOf(d.entities.lines(), "TEXT", "_0-5");
    ASSERT_EQ(texts.size(), 5u + 2u);
    EXPECT_EQ(texts[1], (Lines{"  0", "TEXT", "  8", "_0-5", " 62", "7", " 10", "101.300", " 20", "100.200", " 40",
                               "0.400", " 41", "1", " 50", "0.0", "  1", "1"}));
    EXPECT_EQ(Texts(d.entities.lines(), "_0-5"),
              (Lines{"0", "1", "2", "3", "4", "地下水検層結果", "比抵抗測定値(kΩ･cm)"}));
    // Title and unit centred over the figure.
    EXPECT_EQ(ValueOf(texts[5], "10"), "101.600");
    EXPECT_EQ(ValueOf(texts[5], "20"), "101.600");
    EXPECT_EQ(ValueOf(texts[6], "10"), "100.600");
    EXPECT_EQ(ValueOf(texts[6], "20"), "100.800");
    // The frame: a closed outline as deep as the hole.
    const auto frame = RecordsOf(d.entities.lines(), "POLYLINE", "FRAME");
    ASSERT_EQ(frame.size(), 1u);
}

TEST(DxfLoggingDiagram, LogarithmicAxisToFifty) {
    Logging l = WithLoggingFile("log-fifty");
    DxfSettings dxf = LoggingOnly();
    dxf.ChkTaisu = 1;
    dxf.CmbSDMax = 50;
    DxfDrawing d = ComposeDxfDrawing(l.survey, Settings{}, dxf);
    const Lines xs = GridXs(d.entities.lines());
    // Eleven lines from 0 by 0.1 on the left half, 1 to 9 and 10 to 50 on the right.
    ASSERT_EQ(xs.size(), 11u + 9u + 5u);
    EXPECT_EQ(xs[9], "102.700");
    EXPECT_EQ(xs[10], "103.000");   // the eleventh, a hair below 1, unlabelled
    EXPECT_EQ(xs[11], "103.000");
    EXPECT_EQ(xs[12], "103.532");   // 2: 15 mm x log10 2 / log10 50 past the middle
    EXPECT_EQ(xs.back(), "106.000");
    EXPECT_EQ(Texts(d.entities.lines(), "_0-5"),
              (Lines{"0", "0.5", "1", "2", "5", "10", "20", "50", "地下水検層結果", "比抵抗測定値(kΩ･cm)"}));
}

TEST(DxfLoggingDiagram, LogarithmicSwitchWithMaximumOneIsLinearOverTheWholeWidth) {
    Logging l = WithLoggingFile("log-one");
    DxfSettings dxf = LoggingOnly();
    dxf.ChkTaisu = 1;
    dxf.OptSakuzu = 2;   // recovery ratio: labels in per cent
    DxfDrawing d = ComposeDxfDrawing(l.survey, Settings{}, dxf);
    const Lines xs = GridXs(d.entities.lines());
    ASSERT_EQ(xs.size(), 12u);   // the decade step repeats the right-hand line
    EXPECT_EQ(xs[5], "103.000");
    EXPECT_EQ(xs[9], "105.400");
    EXPECT_EQ(xs[10], "106.000");
    EXPECT_EQ(xs[11], "106.000");
    EXPECT_EQ(Texts(d.entities.lines(), "_0-5"), (Lines{"0", "50", "100", "地下水検層結果", "比抵抗値回復率(％)"}));
}

TEST(DxfLoggingDiagram, UnmeasuredSamplesBreakTheCurves) {
    Logging l = WithLoggingFile("log-gap", {1, 1, 0, 0, 1});
    DxfSettings dxf = LoggingOnly();
    dxf.logging[0].mark = "●";
    dxf.logging[0].width = 0.35f;
    DxfDrawing d = ComposeDxfDrawing(l.survey, Settings{}, dxf);
    const auto records = test::SplitRecords(d.entities.lines());
    Lines curve;   // vertex counts and widths of the polylines on the curve layer, run by run
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i][1] != "POLYLINE" || ValueOf(records[i], "8") != "_0-A") continue;
        int vertices = 0;
        while (records[i + 1 + vertices][1] == "VERTEX") ++vertices;
        curve.push_back(std::to_string(vertices) + " " + ValueOf(records[i], "40"));
    }
    // The width is in drawing units, not scaled.
    EXPECT_EQ(curve, (Lines{"2 0.350", "0 0.350", "1 0.350", "2 0.000", "0 0.000", "1 0.000"}));
    // Marks at the measured samples of run 0 only, moved by half their height;
    // each run labelled at its shallow end.
    const auto marks = RecordsOf(d.entities.lines(), "TEXT", "_0-B");
    EXPECT_EQ(Texts(d.entities.lines(), "_0-B"), (Lines{"●", "●", "●", "0h", "1h"}));
    EXPECT_EQ(ValueOf(marks[0], "10"), "101.400");   // x(1) = 7.5 mm, less 0.1 units
    EXPECT_EQ(ValueOf(marks[0], "20"), "98.900");
    EXPECT_EQ(ValueOf(marks[3], "10"), "101.300");
    EXPECT_EQ(ValueOf(marks[3], "20"), "99.100");

    DxfEntityCounts counts = d.entities.counts();
    ASSERT_FALSE(ExportDxf(l.folder / "LOG.DXF", l.survey, Settings{}, dxf));
    EXPECT_EQ(test::EzdxfProblems(l.folder / "LOG.DXF", counts), "");
}

}  // namespace
}  // namespace qz
