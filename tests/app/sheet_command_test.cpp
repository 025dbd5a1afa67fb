// quzerin sheet: the measurement-record sheet to files.
#include "support/test_paths.h"
#include "document/survey.h"
#include "document/survey_file.h"
#include "run_program.h"
#include "settings/settings.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace qz {
namespace {

// The example survey, expected to make a single-page sheet.
const std::string kSheetExample = std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA";

// Each test gets its own temporary folder. Out names files inside it, and Settings passes the same
// folder as an empty settings folder.
class SheetCommand : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string Out(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
    // An empty settings folder: the start defaults apply.
    std::string Settings() const { return " --settings-dir " + dir.path().toStdString(); }

    // Both output streams are thrown away; only the exit status, the pair's first member, is
    // returned. The arguments go into a shell command line without quotes, so every path used here
    // must be free of spaces.
    int Run(const std::string& args) const {
        return test::RunCommandLine(std::string(QUZERIN_BINARY) + " sheet " + args + " >/dev/null 2>&1").first;
    }
    // The redirection order matters: 2>&1 first points standard error at the captured pipe, then
    // >/dev/null discards standard output, so the second member holds the error messages alone.
    std::string Errors(const std::string& args) const {
        return test::RunCommandLine(std::string(QUZERIN_BINARY) + " sheet " + args + " 2>&1 >/dev/null").second;
    }

    // A survey of 31 daily readings (two sheet pages) written into the folder.
    std::string TwoPageSurvey() const {
        // Default settings are applied to the survey through Reset before any field is filled in.
        qz::Settings settings;
        Survey survey;
        survey.Reset(settings);
        survey.bvno = "T-31";
        survey.BVdep = 20;
        // Row i gets the value i + 1 in its second field, so the rows read 1 to 31; lastRowIndex
        // 30 marks row 30 as the last one in use.
        for (int i = 0; i < 31; ++i) survey.rows[i] = {5, static_cast<float>(i + 1), 0, 0, 20, 3};
        survey.lastRowIndex = 30;
        const std::string path = Out("T31.GWA");
        // WriteSurveyFile returns a false value on success. A failure is recorded, but the path is
        // still returned, so the calling test goes on and fails at the run.
        EXPECT_FALSE(WriteSurveyFile(path, survey, settings));
        return path;
    }
};

// Returns the page count that pdfinfo reports, or -1 if pdfinfo does not finish within 30 s or
// prints no "Pages:" line. mid(6) skips the six characters of "Pages:" and trimmed drops the
// padding, so "Pages:          2" gives 2.
int SheetPdfPages(const std::string& path) {
    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(path)});
    if (!info.waitForFinished(30000)) return -1;
    for (const QByteArray& line : info.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

// The ".pdf" extension after -o selects PDF output, and every page goes into that one file: 1 page
// for KB-1, 2 for the 31-row survey.
TEST_F(SheetCommand, PdfHoldsEveryPage) {
    ASSERT_EQ(Run(kSheetExample + " -o " + Out("kb1.pdf") + Settings()), 0);
    EXPECT_EQ(SheetPdfPages(Out("kb1.pdf")), 1);
    ASSERT_EQ(Run(TwoPageSurvey() + " -o " + Out("t31.pdf") + Settings()), 0);
    EXPECT_EQ(SheetPdfPages(Out("t31.pdf")), 2);
}

TEST_F(SheetCommand, ImageShowsTheChosenPageAtTheSheetOrigin) {
    const std::string survey = TwoPageSurvey();
    // Page numbers given to --page count from 1.
    for (const char* page : {"1", "2"}) {
        ASSERT_EQ(Run(survey + " -o " + Out("p.png") + " --page " + page + Settings()), 0) << page;
        QImage image(QString::fromStdString(Out("p.png")));
        // 210 mm × 300 / 25.4 ≈ 2480.3 and 297 mm × 300 / 25.4 ≈ 3507.9, which give the expected
        // 2480 × 3508 pixels.
        ASSERT_EQ(image.size(), QSize(2480, 3508)) << page;   // A4 portrait at 300 dpi
        // The table's left frame 40 mm from the paper's edge, its header's top 25 mm down.
        const double pixelsPerMm = 300 / 25.4;
        // With about 11.81 pixels per mm, frameX is int(472.4) = 472 and headerY is int(295.3) =
        // 295.
        const int frameX = static_cast<int>(40 * pixelsPerMm), headerY = static_cast<int>(25 * pixelsPerMm);
        // A grey value below 128 counts as dark. This pixel lies on the frame, 100 mm down (y =
        // 1181).
        EXPECT_LT(qGray(image.pixel(frameX, static_cast<int>(100 * pixelsPerMm))), 128) << page;
        // A point on the header's top edge, 120 mm across (x = 1417).
        EXPECT_LT(qGray(image.pixel(static_cast<int>(120 * pixelsPerMm), headerY)), 128) << page;
        // Ten pixels (about 0.85 mm) left of the frame must be light (above 200). This shows the
        // frame starts at 40 mm and is not drawn further to the left.
        EXPECT_GT(qGray(image.pixel(frameX - 10, static_cast<int>(100 * pixelsPerMm))), 200) << page;
    }
    // The same survey as SVG. Page 2 must carry the font name and the page marker "(2/2)",
    // page/count.
    ASSERT_EQ(Run(survey + " -o " + Out("p.svg") + " --page 2" + Settings()), 0);
    QFile svg(QString::fromStdString(Out("p.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray content = svg.readAll();
    EXPECT_TRUE(content.contains("font-family=\"IPAGothic\""));
    EXPECT_TRUE(content.contains("(2/2)"));
}

TEST_F(SheetCommand, JsonLinesOpenEachPageInSheetMillimetres) {
    ASSERT_EQ(Run(TwoPageSurvey() + " -o " + Out("s.jsonl") + Settings()), 0);
    QFile file(QString::fromStdString(Out("s.jsonl")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<int> pages;
    bool titleFound = false;
    // Splitting on '\n' leaves an empty last piece after the final newline; the next line skips
    // it.
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty()) continue;
        QJsonObject op = QJsonDocument::fromJson(line).object();
        // A line that is not valid JSON gives a null document whose object is empty, so this stops
        // the test at the first unreadable line.
        ASSERT_FALSE(op.isEmpty()) << line.toStdString();
        // Every page record carries its 1-based number and the total count, 2 here.
        if (op["op"] == "page") {
            pages.push_back(op["page"].toInt());
            EXPECT_EQ(op["count"].toInt(), 2);
        }
        // The title's position and size are expected in sheet millimetres. A negative y is part of
        // the expected output and is not rejected.
        if (op["op"] == "text" && op["text"] == "孔内水位測定記録") {
            titleFound = true;
            EXPECT_DOUBLE_EQ(op["x"].toDouble(), 55);
            EXPECT_DOUBLE_EQ(op["y"].toDouble(), -8);
            EXPECT_DOUBLE_EQ(op["size"].toDouble(), 16);
        }
    }
    // Exactly two page records, in order 1 then 2, with no page repeated.
    EXPECT_EQ(pages, (std::vector<int>{1, 2}));
    EXPECT_TRUE(titleFound);
}

// Status 2 covers wrong arguments: an unknown extension, no -o, a page outside 1..2, a page that
// is not a number, and --page with PDF. Status 1 covers a missing survey, a missing settings
// folder and a missing output folder.
TEST_F(SheetCommand, BadInputIsReportedWithoutWritingAFile) {
    const std::string survey = TwoPageSurvey();
    struct Case { std::string args; int status; };
    const Case cases[] = {
        {survey + " -o " + Out("x.gif"), 2},
        {survey, 2},
        {survey + " -o " + Out("x.png") + " --page 3", 2},
        {survey + " -o " + Out("x.png") + " --page 0", 2},
        {survey + " -o " + Out("x.png") + " --page two", 2},
        {survey + " -o " + Out("x.pdf") + " --page 1", 2},
        {Out("missing.GWA") + " -o " + Out("x.png"), 1},
        {survey + " -o " + Out("x.png") + " --settings-dir " + Out("nowhere"), 1},
        {survey + " -o " + Out("no/such/folder/x.png"), 1},
    };
    for (const Case& c : cases) {
        // A case that names its own settings folder does not get the fixture's as well, which
        // would give a second --settings-dir.
        const bool ownSettings = c.args.find("settings-dir") != std::string::npos;
        EXPECT_EQ(Run(c.args + (ownSettings ? "" : Settings())), c.status) << c.args;
    }
    // All the png and pdf cases write to x.png or x.pdf. Checking both names after the whole loop
    // shows that no failing run left a file.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Out("x.png"))));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Out("x.pdf"))));
    // For a two-page survey, the message for an out-of-range page states the valid range, "1 to
    // 2".
    const std::string error = Errors(survey + " -o " + Out("x.png") + " --page 3" + Settings());
    EXPECT_NE(error.find("1 to 2"), std::string::npos) << error;
}

}  // namespace
}  // namespace qz
