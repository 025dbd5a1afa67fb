// quzerin import: every fixture generation becomes a survey and strata file
// that the other commands take.
#include "support/test_paths.h"
#include "../core/boring_xml_fixtures.h"
#include "run_program.h"

#include "common/cp932.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using qz::test::XmlBytes;

// Exit status, standard output and standard error of one program run.
struct ImportRun {
    int status;
    std::string out, err;
};

class Import : public ::testing::Test {
protected:
    // Every run reads its settings from the test's temporary folder; standard error is sent to a
    // file there and read back, apart from standard output.
    ImportRun Run(const std::string& args) {
        const std::string command = std::string(QUZERIN_BINARY) + " " + args + " --settings-dir " +
                                    folder.path().string() + " 2>" + (folder / "stderr.txt").string();
        auto [status, out] = qz::test::RunCommandLine(command);
        return ImportRun{status, out, qz::test::ReadBytes(folder / "stderr.txt")};
    }
    std::string In(const std::string& name) const { return (folder / name).string(); }
    // Output files are CP932, so they are converted to UTF-8 to compare with the literals.
    std::string Text(const std::string& name) const { return qz::Cp932ToUtf8(qz::test::ReadBytes(folder / name)); }
    qz::test::TempFolder folder;
};

// Each fixture generation is imported to bh.GWA and bh.CLM, and the results and chart commands
// must then accept the survey.
TEST_F(Import, EveryGenerationBecomesASurveyThatTheOtherCommandsTake) {
    struct Case {
        const std::string& xml;
        XmlBytes bytes;
        std::string head, firstRow, firstStratum;
        // Only the 210 fixture, whose casing depth is empty, expects a warning.
        std::string err = "";
    };
    const Case cases[] = {
        {qz::test::kBoringXml110, XmlBytes::ShiftJis, "\"QZR004\",\"No.1 \",15,12.34", "9,30,1,0,5,2.5", "1.2,\"表土\""},
        {qz::test::kBoringXml210, XmlBytes::Utf8DeclaredShiftJis, "\"QZR004\",\"B-2\",10,-1.5", "9,28,0,0,0,999",
         "2.4,\"　シルト混じり砂 \"",
         "quzerin import: warning: コア情報/掘削工程 #2/掘削工程_ケーシング下端深度 is empty; 0 is taken\n"},
        {qz::test::kBoringXml300, XmlBytes::ShiftJis, "\"QZR004\",\"H3-1\",9.5,105.2", "1,5,0,0,4,-0.35", "3.1,\"礫混り砂\""},
        {qz::test::kBoringXml400, XmlBytes::Utf8DeclaredShiftJis, "\"QZR004\",\"R6-No.4\",11,48.35", "11,11,1,2,5,0.8",
         "0.8,\"盛土\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        qz::test::WriteBoringXml(folder / "BED0001.XML", c.xml, c.bytes);
        ImportRun imported = Run("import " + In("BED0001.XML") + " -o " + In("bh.GWA"));
        ASSERT_EQ(imported.status, 0) << imported.err;
        EXPECT_EQ(imported.err, c.err);
        const std::string survey = Text("bh.GWA");
        EXPECT_EQ(survey.substr(0, survey.find("\r\n")), c.head);
        // The survey names its strata file bh.CLM and, with no settings file, takes the scale
        // 1/200.
        EXPECT_NE(survey.find("\r\n\"\",\"\",\"JFE\",\"\",\"bh.CLM\"\r\n\"1/200\",40,30,14,"), std::string::npos) << survey;
        EXPECT_NE(survey.find("\r\n" + c.firstRow + "\r\n"), std::string::npos) << survey;
        // rfind at position 0 checks that the strata file starts with the first stratum.
        EXPECT_EQ(Text("bh.CLM").rfind(c.firstStratum + "\r\n", 0), 0u) << Text("bh.CLM");

        ImportRun results = Run("results " + In("bh.GWA"));
        EXPECT_EQ(results.status, 0) << results.err;
        ImportRun chart = Run("chart " + In("bh.GWA") + " -o " + In("bh.png") + " --dpi 50 --paper A3 --landscape");
        EXPECT_EQ(chart.status, 0) << chart.err;
        EXPECT_FALSE(QImage(QString::fromStdString(In("bh.png"))).isNull());
    }
}

// The scale 1/100 from QZRSET.INI replaces 1/200, and the unknown status code 7 gives a single
// warning line on standard error while the import still succeeds.
TEST_F(Import, ScaleComesFromTheSettingsAndWarningsGoToStandardError) {
    std::ofstream(folder / "QZRSET.INI", std::ios::binary) << "Scale=1/100\r\n";
    std::string xml = qz::test::kBoringXml400;
    const std::string status3 = "<孔内水位_削孔状況コード>3";
    // Turns the reading's status code 3 into the unknown code 7.
    xml.replace(xml.find(status3), status3.size(), "<孔内水位_削孔状況コード>7");
    qz::test::WriteBoringXml(folder / "b.xml", xml, XmlBytes::ShiftJis);
    ImportRun r = Run("import " + In("b.xml") + " -o " + In("b.GWA"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "quzerin import: warning: コア情報/孔内水位 #2/孔内水位_削孔状況コード \"7\" is no known code; "
                     "the reading counts as taken after work\n");
    EXPECT_NE(Text("b.GWA").find("\r\n\"1/100\",40,30,14,"), std::string::npos);
}

// The delivered log's scale and survey name are taken; the legend goes to the
// lower corner that covers no reading.
TEST_F(Import, DisplayScaleSurveyNameAndAFreeLegendCorner) {
    // Adds a survey name before the borehole name and a display scale of 1/100 after the total
    // length.
    std::string xml = qz::test::kBoringXml210;
    const std::string name = "<ボーリング名>B-2</ボーリング名>";
    xml.replace(xml.find(name), name.size(), "<調査名>○○川改修地質調査</調査名>" + name);
    const std::string length = "<総掘進長>10.00</総掘進長>";
    xml.replace(xml.find(length), length.size(), length + "<表示縮尺>1/100</表示縮尺>");
    qz::test::WriteBoringXml(folder / "b.xml", xml, XmlBytes::ShiftJis);
    ImportRun r = Run("import " + In("b.xml") + " -o " + In("b.GWA"));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string survey = Text("b.GWA");
    // The fifth reading's hole reaches the bottom at the lower left: the legend goes right (2).
    EXPECT_NE(survey.find("\r\n\"1/100\",40,30,14,2\r\n"), std::string::npos) << survey;
    EXPECT_NE(survey.find("\"○○川改修地質調査\""), std::string::npos) << survey;
    EXPECT_EQ(survey.find("\"記事\""), std::string::npos) << survey;
}

// Each failure exits with 1, prints one line that starts "quzerin import: " and the message, and
// writes no output; a taken.CLM that is no strata file stops the import and keeps its bytes.
TEST_F(Import, FailuresNameTheFileAndWriteNothing) {
    qz::test::WriteBoringXml(folder / "BED.XML", qz::test::kBoringXml300, XmlBytes::ShiftJis);
    qz::test::WriteBytes(folder / "other.xml", "<?xml version=\"1.0\"?><svg/>");
    qz::test::WriteBytes(folder / "taken.CLM", "TPJ Ge201\r\n");   // a borehole log, not a strata file
    struct Case {
        std::string args, message, notWritten;
    };
    const Case cases[] = {
        {"import " + In("none.XML") + " -o " + In("a.GWA"), In("none.XML") + ": file not found", "a.GWA"},
        {"import " + In("other.xml") + " -o " + In("a.GWA"),
         In("other.xml") + ": not boring exchange data: the root element is svg, not ボーリング情報", "a.GWA"},
        {"import " + In("BED.XML") + " -o " + In("taken.GWA"), In("taken.CLM") + " is not a strata file; it is left as it is",
         "taken.GWA"},
        {"import " + In("BED.XML") + " -o " + In("no/such/a.GWA"), In("no/such/a.GWA") + ": ", "no/such/a.CLM"},
    };
    for (const Case& c : cases) {
        ImportRun r = Run(c.args);
        EXPECT_EQ(r.status, 1) << c.args;
        EXPECT_EQ(r.err.rfind("quzerin import: " + c.message, 0), 0u) << r.err;
        // The message takes exactly one line.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(std::filesystem::exists(folder / c.notWritten)) << c.args;
    }
    EXPECT_EQ(qz::test::ReadBytes(folder / "taken.CLM"), "TPJ Ge201\r\n");
}

// Wrong usage exits with 2 and prints the usage, apart from the 1 that failures give.
TEST_F(Import, WrongUsageExitsWithTwo) {
    for (const std::string args : {"import", "import a.xml", "import a.xml b.xml -o x.GWA", "import a.xml -o -",
                                   "import a.xml -o x.GWA --zoom 3"}) {
        ImportRun r = Run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find("usage: quzerin import"), std::string::npos) << r.err;
    }
}

}  // namespace
