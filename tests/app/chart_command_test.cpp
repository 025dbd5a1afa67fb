/*
 * Runs the built program's chart command on an example survey and inspects what it writes. The
 * checks cover the leading bytes of each format, the pixel size of PNG pages for given paper,
 * orientation and dpi, and the page chosen when no paper is given, together with its warning. They
 * also cover the text ops of the JSON-lines output and the exit status for bad arguments. Every
 * run is given the fixture's empty temporary folder as its settings folder, so the start defaults
 * apply.
 */
#include "support/test_paths.h"
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The example survey drawn in every test here.
const std::string kChartSurvey = std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA";

// Both output streams are discarded, so only the exit code is seen.
int RunChart(const std::string& args) {
    std::string command = std::string(QUZERIN_BINARY) + " chart " + args + " >/dev/null 2>&1";
    // std::system returns a wait status, and WEXITSTATUS takes the program's exit code from it.
    return WEXITSTATUS(std::system(command.c_str()));
}

// Returns an empty array if the file cannot be opened, so a missing output fails any startsWith or
// contains check.
QByteArray ReadAll(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

class ChartCommand : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Builds a path inside the temporary directory. A trailing space in the name is kept and later
    // acts as the separator before the next option.
    std::string Out(const std::string& name) { return dir.path().toStdString() + "/" + name; }
    // An empty settings folder: the start defaults apply.
    std::string Settings() { return " --settings-dir " + dir.path().toStdString(); }
};

TEST_F(ChartCommand, WritesEveryFormatOfTheExampleSurvey) {
    struct Case { const char* name; const char* magic; };
    // The leading bytes each format must start with. For JSON lines, the first line must open with
    // an "op" key.
    const Case cases[] = {{"kb1.png", "\x89PNG"}, {"kb1.bmp", "BM"}, {"kb1.pdf", "%PDF"}, {"kb1.svg", "<?xml"},
                          {"kb1.jsonl", "{\"op\":"}};
    for (const Case& c : cases) {
        ASSERT_EQ(RunChart(kChartSurvey + " -o " + Out(c.name) + " --dpi 100" + Settings()), 0) << c.name;
        EXPECT_TRUE(ReadAll(Out(c.name)).startsWith(c.magic)) << c.name;
    }
    // The SVG must name this font family for its text.
    EXPECT_TRUE(ReadAll(Out("kb1.svg")).contains("font-family=\"VL PGothic\""));
}

TEST_F(ChartCommand, PageFollowsPaperOrientationAndResolution) {
    struct Case { std::string options; int width, height; };
    // The pixel sizes are the paper size in millimetres ÷ 25.4 × dpi, rounded. For A4 at 300 dpi,
    // 210 → 2480 and 297 → 3508. A3 landscape at 100 dpi gives 420 → 1654 and 297 → 1169.
    const Case cases[] = {
        {"--paper A4", 2480, 3508},   // A4 portrait at 300 dpi
        {"--dpi 100 --paper A3 --landscape", 1654, 1169},
        {"--dpi 100 --paper A4 --landscape", 1169, 827},
    };
    for (const Case& c : cases) {
        // The trailing space in "p.png " separates the file name from the options; the shell drops
        // it, so the file is p.png.
        ASSERT_EQ(RunChart(kChartSurvey + " -o " + Out("p.png ") + c.options + Settings()), 0) << c.options;
        QImage image(QString::fromStdString(Out("p.png")));
        EXPECT_EQ(image.width(), c.width) << c.options;
        EXPECT_EQ(image.height(), c.height) << c.options;
    }
}

// Without --paper a file takes the smallest page that holds the whole chart.
TEST_F(ChartCommand, DefaultPageIsTheSmallestThatHoldsTheChart) {
    // A borehole with nothing but its drilling record draws a narrow chart.
    const std::string narrow = Out("narrow.GWA");
    {
        QFile file(QString::fromStdString(narrow));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Writes the narrow survey used below; its exact fields are not checked.
        file.write("\"NB-1\",\"\",\"\",100,12.5,\"\"\r\n5,1,0,1.0,2.0,0.8\r\n5,1,1,2.0,3.0,1.2\r\n");
    }
    struct Case { std::string args; int width, height; bool warned; };
    // At 50 dpi, A3 landscape gives 420 mm → 827 px and 297 mm → 585 px, and A4 portrait gives 210
    // mm → 413 px by 585 px. At --zoom 300 nothing fits, so the largest page is kept and a warning
    // is expected.
    const Case cases[] = {
        {kChartSurvey, 827, 585, false},                    // the example: A3 landscape at 50 dpi
        {narrow, 413, 585, false},                     // A4 portrait
        {kChartSurvey + " --zoom 300", 827, 585, true},     // too wide for any page
    };
    for (const Case& c : cases) {
        const std::string command = std::string(QUZERIN_BINARY) + " chart " + c.args + " -o " + Out("d.png") +
                                    " --dpi 50" + Settings() + " 2>" + Out("err.txt");
        ASSERT_EQ(WEXITSTATUS(std::system(command.c_str())), 0) << c.args;
        QImage image(QString::fromStdString(Out("d.png")));
        EXPECT_EQ(image.width(), c.width) << c.args;
        EXPECT_EQ(image.height(), c.height) << c.args;
        const QByteArray err = ReadAll(Out("err.txt"));
        // A warning counts only if both phrases appear. The two cases that fit must produce no
        // such warning.
        EXPECT_EQ(err.contains("warning: ") && err.contains("the drawing needs"), c.warned)
            << c.args << err.toStdString();
        if (c.warned) {
            // The warning must also point to the --zoom option.
            EXPECT_TRUE(err.contains("--zoom ")) << err.toStdString();
        }
    }
}

TEST_F(ChartCommand, JsonLinesHoldTheChartInMillimetresWhateverTheZoom) {
    // The same op is checked at two zooms to show that its coordinates do not scale with zoom.
    for (const char* zoom : {"100", "50"}) {
        ASSERT_EQ(RunChart(kChartSurvey + " -o " + Out("c.jsonl") + " --zoom " + zoom + Settings()), 0);
        bool foundBoringNumber = false;
        for (const QByteArray& line : ReadAll(Out("c.jsonl")).split('\n')) {
            if (line.isEmpty()) continue;
            QJsonObject op = QJsonDocument::fromJson(line).object();
            // A line that does not parse as a JSON object gives an empty object, which fails here.
            ASSERT_FALSE(op.isEmpty()) << line.toStdString();
            if (op["op"] == "text" && op["text"] == "GH=48.35m") {
                foundBoringNumber = true;
                EXPECT_EQ(op["size"].toDouble(), 8) << zoom;
                // 25 × 1000 ÷ 200 + 3 = 128 mm, expected at both zooms.
                EXPECT_DOUBLE_EQ(op["y"].toDouble(), 25 * 1000.0 / 200 + 3) << zoom;   // top at Y1 + 3
                EXPECT_EQ(op["font"].toString().toStdString(), "ＭＳ Ｐゴシック");
            }
        }
        EXPECT_TRUE(foundBoringNumber) << zoom;
    }
}

// Exit status 2 is for wrong usage: an unknown extension, no output, zero zoom, a non-numeric dpi,
// or an unknown paper. Exit status 1 is for failures while running: a missing survey, a missing
// settings folder, or a missing output folder.
TEST_F(ChartCommand, BadInputIsReportedWithoutWritingAFile) {
    struct Case { std::string args; int status; };
    const Case cases[] = {
        {kChartSurvey + " -o " + Out("x.gif"), 2},
        {kChartSurvey, 2},
        {kChartSurvey + " -o " + Out("x.png") + " --zoom 0", 2},
        {kChartSurvey + " -o " + Out("x.png") + " --dpi lots", 2},
        {kChartSurvey + " -o " + Out("x.png") + " --paper B5", 2},
        {Out("missing.GWA") + " -o " + Out("x.png"), 1},
        {kChartSurvey + " -o " + Out("x.png") + " --settings-dir " + Out("nowhere"), 1},
        {kChartSurvey + " -o " + Out("no/such/folder/x.png"), 1},
    };
    for (const Case& c : cases) {
        // Cases that name their own settings folder must not get the fixture's appended, or the
        // later option could override theirs.
        const bool ownSettings = c.args.find("settings-dir") != std::string::npos;
        EXPECT_EQ(RunChart(c.args + (ownSettings ? "" : Settings())), c.status) << c.args;
    }
    // Checked once after every case has run: none of the cases that name x.png may have left it
    // behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Out("x.png"))));
}

}  // namespace
