// Figures as they go into a report: images cut to the drawing, numbers and
// labels clear of the lines they stand on, and every text the chart could
// not draw named once.
#include "printed_chart_ops.h"
#include "run_program.h"
#include "chart/text_collisions.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace qz {
namespace {

const std::filesystem::path kFigureExamples = QUZERIN_EXAMPLES;

// The drawing's extent in the millimetres of a .jsonl: width and height.
std::pair<double, double> JsonLinesExtent(const std::string& path) {
    // The file is read one JSON object per line, and each operation's reach widens a bounding box.
    // The box's width and height are returned.
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    // All four bounds start at an infinity, so the first point taken sets each of them. A file
    // with no lines gives a width and height of minus infinity.
    double left = std::numeric_limits<double>::infinity(), right = -left, bottom = left, top = -left;
    auto take = [&](double x, double y) {
        left = std::min(left, x), right = std::max(right, x);
        bottom = std::min(bottom, y), top = std::max(top, y);
    };
    while (!file.atEnd()) {
        const QJsonObject op = QJsonDocument::fromJson(file.readLine()).object();
        const QString kind = op["op"].toString();
        auto n = [&op](const char* key) { return op[key].toDouble(); };
        if (kind == "text") {
            take(n("x"), n("y"));
            // A text box runs from x to x + w and from y down to y − h, so larger y lies higher on
            // the drawing.
            take(n("x") + n("w"), n("y") - n("h"));
        } else if (kind == "circle" || kind == "disc") {
            take(n("x") - n("r"), n("y") - n("r"));
            take(n("x") + n("r"), n("y") + n("r"));
        } else if (kind == "point") {
            take(n("x"), n("y"));
        } else {
            take(n("x1"), n("y1"));
            take(n("x2"), n("y2"));
        }
    }
    return {right - left, top - bottom};
}

// The operations of a .jsonl as the recording surface held them (what the
// touch count reads: kinds, corners, texts and their boxes).
std::vector<RecordedOp> JsonLinesOps(const std::string& path) {
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    // An op name not in this table leaves op.kind at its default value.
    const std::pair<const char*, RecordedOp::Kind> kinds[] = {
        {"line", RecordedOp::kLine}, {"box", RecordedOp::kBox},   {"fill", RecordedOp::kFill},
        {"halo", RecordedOp::kHalo}, {"text", RecordedOp::kText}, {"circle", RecordedOp::kCircle},
        {"disc", RecordedOp::kDisc}, {"point", RecordedOp::kPoint}};
    std::vector<RecordedOp> ops;
    while (!file.atEnd()) {
        const QJsonObject line = QJsonDocument::fromJson(file.readLine()).object();
        RecordedOp op;
        for (const auto& [name, kind] : kinds)
            if (line["op"].toString() == name) op.kind = kind;
        // Text and point operations carry x and y instead of corners; these go into x1 and y1 so
        // that both shapes share one layout.
        const bool corners = line.contains("x1");
        op.x1 = line[corners ? "x1" : "x"].toDouble();
        op.y1 = line[corners ? "y1" : "y"].toDouble();
        op.x2 = line["x2"].toDouble();
        op.y2 = line["y2"].toDouble();
        op.text = line["text"].toString().toStdString();
        op.w = line["w"].toDouble();
        op.h = line["h"].toDouble();
        ops.push_back(op);
    }
    return ops;
}

class ReportFigures : public ::testing::Test {
protected:
    // A new temporary folder per test holds every output and the settings folder, and it is
    // removed with the fixture.
    QTemporaryDir dir;
    std::string Out(const std::string& name) { return dir.path().toStdString() + "/" + name; }
    std::string Settings() { return " --settings-dir " + dir.path().toStdString(); }
    // KB-1 and KB-2 of the examples, and KB-3 imported from the exchange data.
    std::vector<std::string> Surveys() {
        const std::string imported = Out("KB-3.GWA");
        // Within one test the import runs only once, and later calls reuse the file. Each test
        // gets a new folder, so each test imports again.
        if (!std::filesystem::exists(imported)) {
            EXPECT_EQ(test::RunQuzerin("import " + (kFigureExamples / "BED0001.XML").string() + " -o " + imported +
                                       Settings())
                          .first,
                      0);
        }
        return {(kFigureExamples / "KB-1.GWA").string(), (kFigureExamples / "KB-2.GWA").string(), imported};
    }
};

TEST_F(ReportFigures, CroppedChartsHoldTheirDrawingAndAFiveMillimetreMargin) {
    for (const std::string& survey : Surveys()) {
        ASSERT_EQ(test::RunQuzerin("chart " + survey + " -o " + Out("c.jsonl") + Settings()).first, 0) << survey;
        const auto [width, height] = JsonLinesExtent(Out("c.jsonl"));
        ASSERT_EQ(test::RunQuzerin("chart " + survey + " -o " + Out("c.png") + " --crop --dpi 100" + Settings()).first,
                  0);
        const QImage image(QString::fromStdString(Out("c.png")));
        // 100 dpi over 25.4 mm per inch gives about 3.937 pixels per millimetre. A drawing 180 mm
        // wide plus 5 mm on each side should give 190 mm, about 748 px, within 0.5 mm (about 2
        // px).
        const double pixelsPerMm = 100 / 25.4;
        EXPECT_NEAR(image.width() / pixelsPerMm, width + 10, 0.5) << survey;
        EXPECT_NEAR(image.height() / pixelsPerMm, height + 10, 0.5) << survey;
        ASSERT_EQ(test::RunQuzerin("chart " + survey + " -o " + Out("c.svg") + " --crop" + Settings()).first, 0);
        // SVG output is only checked for existing with some content; its size is not measured.
        EXPECT_TRUE(std::filesystem::file_size(Out("c.svg")) > 0);
    }
}

TEST_F(ReportFigures, CropIsForImagesAndSvgOfEveryDrawingCommand) {
    const std::string kb1 = (kFigureExamples / "KB-1.GWA").string();
    const std::string list = (kFigureExamples / "KB-ALL.CMB").string();
    struct Case {
        std::string command;
        int status;
    };
    // Exit status 2 refuses --crop for PDF, JSON-lines and book output. Cropped images from chart,
    // sheet, fit and nup succeed with 0.
    const Case cases[] = {
        {"chart " + kb1 + " -o " + Out("x.pdf") + " --crop", 2},
        {"chart " + kb1 + " --book " + Out("x.pdf") + " --crop", 2},
        {"chart " + kb1 + " -o " + Out("x.jsonl") + " --crop", 2},
        {"sheet " + kb1 + " -o " + Out("x.pdf") + " --crop", 2},
        {"sheet " + kb1 + " -o " + Out("sheet.png") + " --crop", 0},
        {"fit " + kb1 + " -o " + Out("fit.png") + " --crop", 0},
        {"nup " + list + " -o " + Out("nup.png") + " --crop", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(test::RunQuzerin(c.command + Settings()).first, c.status) << c.command;
    // A cropped image holds the whole drawing: no page runs short.
    for (const std::string& command : {"chart " + kb1 + " -o " + Out("a4.png") + " --paper A4 --dpi 50 --crop",
                                       "nup " + list + " -o " + Out("nup.png") + " --crop"}) {
        // The shell applies 2>&1 first, so stderr goes to the captured pipe, and then >/dev/null
        // discards stdout; errors therefore holds stderr only.
        const auto [status, errors] = test::RunCommandLine(std::string(QUZERIN_BINARY) + " " + command + Settings() +
                                                           " 2>&1 >/dev/null");
        EXPECT_EQ(status, 0) << command;
        EXPECT_EQ(errors.find("the drawing needs"), std::string::npos) << command << "\n" << errors;
    }
    // Each cropped image is smaller than the A4 page at 300 dpi it was cut from.
    for (const char* name : {"sheet.png", "fit.png"}) {
        const QImage image(QString::fromStdString(Out(name)));
        // 3508 is the A4 height of 297 mm at 300 dpi: 297 / 25.4 × 300 ≈ 3507.9, rounded up.
        EXPECT_LT(image.height(), 3508) << name;
    }
}

TEST_F(ReportFigures, NoLineCrossesANumberOrLabelOfTheExampleCharts) {
    for (const std::string& survey : Surveys()) {
        ASSERT_EQ(test::RunQuzerin("chart " + survey + " -o " + Out("t.jsonl") + Settings()).first, 0) << survey;
        const auto ops = JsonLinesOps(Out("t.jsonl"));
        // The operations are read back from the written .jsonl, not taken from the drawing code.
        // On failure DescribeCollisions lists each touch.
        const auto touches = FindLineTouches(ops);
        EXPECT_EQ(touches.size(), 0u) << survey << ":\n" << DescribeCollisions(ops, touches);
        // An empty or unparsed file would give no touches at all, so the test also requires at
        // least one halo operation to be present.
        EXPECT_GT(std::count_if(ops.begin(), ops.end(), [](const RecordedOp& op) { return op.kind == RecordedOp::kHalo; }),
                  0)
            << survey;
    }
}

TEST_F(ReportFigures, ThinLayerNameOfTheImportedSurveyKeepsInsideItsBoundaries) {
    // Index 2 of Surveys() is KB-3, the survey imported from the exchange data.
    const auto ops = test::RecordPrintedChart(Surveys()[2]);
    size_t names = 0;
    for (const TextCollision& c : FindTextCollisions(ops)) {
        // Only lines running through the text 盛土 count here; other collisions and other texts are
        // passed over.
        if (c.kind != TextCollision::kLineThroughText || ops[c.text].text != "盛土") continue;
        ++names;
        ADD_FAILURE() << "a line crosses 盛土: " << JsonLine(ops[c.other]);
    }
    EXPECT_EQ(names, 0u);
    // Without this check, a chart that never drew 盛土 would pass the collision loop with zero
    // names.
    EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [](const RecordedOp& op) { return op.text == "盛土"; }));
}

TEST_F(ReportFigures, ChartNamesTheRemarkItCannotDrawInOneLine) {
    const std::string kb1 = (kFigureExamples / "KB-1.GWA").string();
    const auto [status, errors] = test::RunCommandLine(std::string(QUZERIN_BINARY) + " chart " + kb1 + " -o " +
                                                       Out("w.png") + " --dpi 50" + Settings() + " 2>&1 >/dev/null");
    ASSERT_EQ(status, 0) << errors;
    std::vector<std::string> named;
    std::istringstream lines(errors);
    // Only stderr lines mentioning "remark" are kept. Exactly one must appear, so the same remark
    // may not be warned about twice.
    for (std::string line; std::getline(lines, line);)
        if (line.find("remark") != std::string::npos) named.push_back(line);
    ASSERT_EQ(named.size(), 1u) << errors;
    EXPECT_EQ(named[0], "quzerin chart: warning: " + kb1 +
                            ": remark 1 (0.00\u20131.20 m) does not fit; 礫混じり is not drawn");
}

}  // namespace
}  // namespace qz
