// quzerin nup on the example composition and on lists with faults.
#include "support/test_paths.h"
#include "run_program.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Path of the examples folder, with the example composition list inside it.
const std::string kNupExamples = QUZERIN_EXAMPLES;
const std::string kNupList = kNupExamples + "/KB-ALL.CMB";

// Returns an empty array when the file cannot be opened. Errors() then gives an empty string
// rather than failing.
QByteArray NupReadAll(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Each test gets its own temporary folder, which serves as the settings folder, the output folder
// and the place for errors.txt.
class NupCommand : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string Out(const std::string& name) { return dir.path().toStdString() + "/" + name; }
    // Runs the program with an empty settings folder; standard error goes to errors.txt.
    int Run(const std::string& command, const std::string& args) {
        // `.first` is the exit status; standard output is discarded by the redirection.
        return qz::test::RunCommandLine(std::string(QUZERIN_BINARY) + " " + command + " " + args + " --settings-dir " +
                                        dir.path().toStdString() + " >/dev/null 2>" + Out("errors.txt"))
            .first;
    }
    std::string Errors() { return NupReadAll(Out("errors.txt")).toStdString(); }
    // The ASSERT only ends this helper, not the calling test, if the list cannot be created.
    void WriteList(const std::string& name, const std::string& text) {
        QFile file(QString::fromStdString(Out(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
};

TEST_F(NupCommand, ExampleCompositionIsOneA3LandscapePage) {
    ASSERT_EQ(Run("nup", kNupList + " -o " + Out("x.pdf") + " --paper A3 --landscape"), 0) << Errors();
    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(Out("x.pdf"))});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression("Pages:\\s+1\\n"))) << text.toStdString();
    // A3 landscape is about 1190.55 × 841.89 points, so the pattern accepts widths of 1190 or 1191
    // and heights of 841 or 842, each with any decimals.
    EXPECT_TRUE(text.contains(QRegularExpression("Page size:\\s+119[01](\\.\\d+)? x 84[12](\\.\\d+)? pts"))) << text.toStdString();

    ASSERT_EQ(Run("nup", kNupList + " -o " + Out("x.png") + " --paper A3 --landscape"), 0) << Errors();
    QImage png(QString::fromStdString(Out("x.png")));
    // 4961 × 3508 is A3 landscape at 300 dots per inch: 420 / 25.4 × 300 ≈ 4960.6 and 297 / 25.4 ×
    // 300 ≈ 3507.9, each rounded.
    EXPECT_EQ(png.size(), QSize(4961, 3508));
}

TEST_F(NupCommand, JsonLinesAnnounceEachSlotThenRecordItsChartAsChartDoes) {
    ASSERT_EQ(Run("nup", kNupList + " -o " + Out("n.jsonl")), 0) << Errors();
    const QList<QByteArray> lines = NupReadAll(Out("n.jsonl")).split('\n');
    // Indexes of the lines that announce a slot; what lies between them is that slot's operations.
    std::vector<int> slotLines;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith("{\"op\":\"slot\"")) slotLines.push_back(i);
    ASSERT_EQ(slotLines.size(), 2u);
    QJsonObject first = QJsonDocument::fromJson(lines[slotLines[0]]).object();
    EXPECT_EQ(first["slot"].toInt(), 0);
    EXPECT_EQ(first["file"].toString(), "KB-1.GWA");
    QJsonObject second = QJsonDocument::fromJson(lines[slotLines[1]]).object();
    EXPECT_EQ(second["slot"].toInt(), 1);
    EXPECT_EQ(second["file"].toString(), "KB-2.GWA");

    // The example keeps each survey's own switches, so each slot's operations
    // are those of the chart command for its survey.
    ASSERT_EQ(Run("chart", kNupExamples + "/KB-1.GWA -o " + Out("kb1.jsonl")), 0) << Errors();
    ASSERT_EQ(Run("chart", kNupExamples + "/KB-2.GWA -o " + Out("kb2.jsonl")), 0) << Errors();
    QByteArray slot0, slot1;
    // Slot 0 runs from just after its announcement up to slot 1's announcement, blank lines
    // included.
    for (int i = slotLines[0] + 1; i < slotLines[1]; ++i) slot0 += lines[i] + "\n";
    // Slot 1 runs to the end of the file. Empty lines are skipped here because splitting after the
    // final newline leaves an empty last element.
    for (int i = slotLines[1] + 1; i < lines.size(); ++i)
        if (!lines[i].isEmpty()) slot1 += lines[i] + "\n";
    EXPECT_EQ(slot0, NupReadAll(Out("kb1.jsonl")));
    EXPECT_EQ(slot1, NupReadAll(Out("kb2.jsonl")));
}

TEST_F(NupCommand, RemarksLineAndLegendPositionsChangeTheCharts) {
    const std::string kb1 = kNupExamples + "/KB-1.GWA";
    std::string empty;
    // Seven empty slots after the first make eight slot lines, and the single number after them
    // closes the list.
    for (int i = 0; i < 7; ++i) empty += "0,0,\"\",0\r\n";
    // The two lists differ only in the first slot's last field (1 against 0) and in the closing
    // line (0 against 1).
    WriteList("on.CMB", "10,20,\"" + kb1 + "\",1\r\n" + empty + "0\r\n");
    WriteList("off.CMB", "10,20,\"" + kb1 + "\",0\r\n" + empty + "1\r\n");
    ASSERT_EQ(Run("nup", Out("on.CMB") + " -o " + Out("on.jsonl")), 0) << Errors();
    ASSERT_EQ(Run("nup", Out("off.CMB") + " -o " + Out("off.jsonl")), 0) << Errors();
    // Without the remarks column the frame ends further left: its widest line is shorter.
    auto rightmost = [&](const std::string& name) {
        double right = 0;
        for (const QByteArray& line : NupReadAll(Out(name)).split('\n')) {
            QJsonObject op = QJsonDocument::fromJson(line).object();
            if (op["op"] == "line") right = std::max({right, op["x1"].toDouble(), op["x2"].toDouble()});
        }
        return right;
    };
    EXPECT_LT(rightmost("off.jsonl"), rightmost("on.jsonl"));
}

TEST_F(NupCommand, UnreadableSlotIsNamedLeftOutAndTheRestWritten) {
    // KB-2 where a page holds it: the one line is the slot left out.
    std::string list = "10,20,\"NO-SUCH.GWA\",0\r\n10,20,\"" + kNupExamples + "/KB-2.GWA\",0\r\n";
    for (int i = 0; i < 6; ++i) list += "0,0,\"\",0\r\n";
    WriteList("bad.CMB", list + "0\r\n");
    // One unreadable slot makes the status 1, yet the output is still written.
    EXPECT_EQ(Run("nup", Out("bad.CMB") + " -o " + Out("bad.jsonl")), 1);
    const std::string errors = Errors();
    EXPECT_NE(errors.find("NO-SUCH.GWA"), std::string::npos) << errors;
    // Exactly one newline means exactly one error line, however many times the slot might be
    // tried.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    const QByteArray written = NupReadAll(Out("bad.jsonl"));
    // The output begins with slot 1's announcement, so slot 0 leaves no trace in it.
    EXPECT_TRUE(written.startsWith("{\"op\":\"slot\",\"slot\":1,")) << written.left(80).toStdString();
}

TEST_F(NupCommand, BadUsageAndUnreadableListsAreRefused) {
    // A single slot line with no further slots and no closing line.
    WriteList("short.CMB", "10,20,\"A.GWA\",0\r\n");
    struct Case { std::string args; int status; };
    // Status 2 is for usage: no output, an unknown output type, zoom 0, an unknown paper, two
    // lists. Status 1 is for a list that is missing or too short, and for an output folder that
    // does not exist.
    const Case cases[] = {
        {kNupList, 2},
        {kNupList + " -o " + Out("x.gif"), 2},
        {kNupList + " -o " + Out("x.png") + " --zoom 0", 2},
        {kNupList + " -o " + Out("x.png") + " --paper B5", 2},
        {kNupList + " " + kNupList + " -o " + Out("x.png"), 2},
        {Out("missing.CMB") + " -o " + Out("x.png"), 1},
        {Out("short.CMB") + " -o " + Out("x.png"), 1},
        {kNupList + " -o " + Out("no/such/folder/x.png"), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Run("nup", c.args), c.status) << c.args;
    // None of the cases that named x.png in the folder left it behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Out("x.png"))));
}

}  // namespace
