// quzerin section: both forms, the page, distances from coordinates on
// standard error with the input left alone, and the refusals every command
// makes.
#include "support/test_paths.h"
#include "run_program.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The example folder as a std::string, so paths join with +.
const std::string kSectionExamples = QUZERIN_EXAMPLES;

// The whole file as bytes, or empty when it cannot be opened, so a missing output never equals a
// non-empty expectation.
QByteArray SectionReadAll(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Each test gets its own temporary folder, which serves as the settings folder and holds the
// outputs and errors.txt.
class SectionCommand : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string Out(const std::string& name) { return dir.path().toStdString() + "/" + name; }
    // Runs the program with an empty settings folder; standard error goes to errors.txt.
    int Run(const std::string& args) {
        // Standard output is dropped and standard error goes to errors.txt, which each run
        // overwrites, so Errors() reads only the last run's messages. Only the exit status is
        // returned.
        return qz::test::RunCommandLine(std::string(QUZERIN_BINARY) + " section " + args + " --settings-dir " +
                                        dir.path().toStdString() + " >/dev/null 2>" + Out("errors.txt"))
            .first;
    }
    std::string Errors() { return SectionReadAll(Out("errors.txt")).toStdString(); }
    // A failed ASSERT here returns only from this helper, and the test carries on.
    void Write(const std::string& name, const QByteArray& bytes) {
        QFile file(QString::fromStdString(Out(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The example XML of KB-3 with a position (JGD2011) under another name.
    void WritePlacedBoring(const std::string& name, const std::string& latitudeSeconds) {
        // The example is converted from CP932 to UTF-8, every KB-3 is renamed, and a position
        // block is inserted right before the closing 標題情報 tag: latitude 35°0′ plus the given
        // seconds, longitude 135°0′0.36″.
        QProcess iconv;
        iconv.start("iconv", {"-f", "CP932", "-t", "UTF-8", QString::fromStdString(kSectionExamples + "/BED0001.XML")});
        // Waits at most 30 seconds for iconv.
        ASSERT_TRUE(iconv.waitForFinished(30000));
        QByteArray text = iconv.readAllStandardOutput();
        text.replace("KB-3", QByteArray::fromStdString(name));
        const QByteArray position = QString("<経度緯度情報><緯度_度>35</緯度_度><緯度_分>0</緯度_分><緯度_秒>%1</緯度_秒>"
                                            "<経度_度>135</経度_度><経度_分>0</経度_分><経度_秒>0.36</経度_秒>"
                                            "<測地系>2</測地系></経度緯度情報>")
                                        .arg(QString::fromStdString(latitudeSeconds))
                                        .toUtf8();
        text.insert(text.indexOf(QByteArray("</標題情報>")), position);
        // Written as UTF-8: the reader takes valid UTF-8 as such, whatever the declaration says.
        Write(name + ".XML", text);
    }
};

TEST_F(SectionCommand, TheExampleSectionFileIsOnePageOfA4) {
    ASSERT_EQ(Run(kSectionExamples + "/KB-SITE.SEC -o " + Out("site.pdf")), 0) << Errors();
    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(Out("site.pdf"))});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression("Pages:\\s+1\\n"))) << text.toStdString();
    // A4 is about 595 × 842 points; the pattern allows 841 or 842 and any fraction.
    EXPECT_TRUE(text.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))) << text.toStdString();
    // The two JFT tests without a coefficient are named, once each.
    EXPECT_EQ(QString::fromStdString(Errors()).count("has no coefficient"), 2) << Errors();

    ASSERT_EQ(Run(kSectionExamples + "/KB-SITE.SEC -o " + Out("site.png")), 0) << Errors();
    // 2480 × 3508 pixels is A4 at 300 dpi.
    EXPECT_EQ(QImage(QString::fromStdString(Out("site.png"))).size(), QSize(2480, 3508));
}

// Boreholes given on the command line with --distance, this vertical scale and this title must
// give drawing commands byte for byte equal to those of the example section file.
TEST_F(SectionCommand, FilesWithDistancesDrawTheSameAsTheSectionFile) {
    const std::string files = kSectionExamples + "/KB-1.GWA " + kSectionExamples + "/KB-2.GWA " + kSectionExamples +
                              "/BED0001.XML --distance 0,35,80";
    ASSERT_EQ(Run(files + " --vertical 500 --title '地下水位断面図　KB-1 - KB-2 - KB-3' -o " + Out("a.jsonl")), 0) << Errors();
    ASSERT_EQ(Run(kSectionExamples + "/KB-SITE.SEC -o " + Out("b.jsonl")), 0) << Errors();
    EXPECT_EQ(SectionReadAll(Out("a.jsonl")), SectionReadAll(Out("b.jsonl")));
    ASSERT_EQ(Run(files + " -o " + Out("a.DXF")), 0) << Errors();
    // The DXF output must contain the text SECTION_PATTERN.
    EXPECT_TRUE(SectionReadAll(Out("a.DXF")).contains("SECTION_PATTERN"));
}

TEST_F(SectionCommand, DistancesFromCoordinatesGoToStandardErrorAndTheFileStaysAsItWas) {
    // B lies 3.6 seconds of latitude, 0.001°, north of A at the same longitude.
    WritePlacedBoring("A", "0");
    WritePlacedBoring("B", "3.6");
    // One CRLF line each for the file mark, the title "t", the two scales, the level "last", and
    // each borehole with an empty distance after the comma, so the distances come from the
    // coordinates.
    const QByteArray plan = "\"QZRSEC1\"\r\n\"t\"\r\n1000,200\r\n\"last\"\r\n\"A.XML\",\r\n\"B.XML\",\r\n";
    Write("line.SEC", plan);
    ASSERT_EQ(Run(Out("line.SEC") + " -o " + Out("line.jsonl")), 0) << Errors();
    EXPECT_NE(Errors().find("distance from the coordinates: A.XML 0.00 m"), std::string::npos) << Errors();
    // pyproj.Geod(ellps="GRS80"): 0.001° of latitude at 35°N, 135.0001°E.
    EXPECT_NE(Errors().find("distance from the coordinates: B.XML 110.94 m"), std::string::npos) << Errors();
    // The section file is byte for byte as written: the computed distances are only reported.
    EXPECT_EQ(SectionReadAll(Out("line.SEC")), plan);
    // B is drawn at the computed distance, to three decimals.
    EXPECT_TRUE(SectionReadAll(Out("line.jsonl")).contains("{\"op\":\"borehole\",\"name\":\"B\",\"x\":110.941,"));
}

// Each of these is wrong usage with exit status 2, and none of them writes x.pdf.
TEST_F(SectionCommand, WrongUsageIsExitTwo) {
    const std::string kb1 = kSectionExamples + "/KB-1.GWA ";
    EXPECT_EQ(Run(kb1 + "--distance 0"), 2);
    // Two distances for one borehole; the message names the rule.
    EXPECT_EQ(Run(kb1 + "--distance 0,1 -o " + Out("x.pdf")), 2);
    EXPECT_NE(Errors().find("one distance in metres per borehole"), std::string::npos) << Errors();
    // June has no 31st day.
    EXPECT_EQ(Run(kb1 + "--level 6/31 -o " + Out("x.pdf")), 2);
    // .txt is not an output the command writes.
    EXPECT_EQ(Run(kb1 + "-o " + Out("x.txt")), 2);
    // A section file already holds its distances, so --distance is refused with it.
    EXPECT_EQ(Run(kSectionExamples + "/KB-SITE.SEC --distance 0 -o " + Out("x.pdf")), 2);
    // A vertical scale of 5 is refused.
    EXPECT_EQ(Run(kb1 + "--vertical 5 -o " + Out("x.pdf")), 2);
    EXPECT_FALSE(std::filesystem::exists(Out("x.pdf")));
}

TEST_F(SectionCommand, InputsAreNeverReplacedAndAnUnreadableBoreholeIsLeftOut) {
    for (const char* name : {"KB-1.GWA", "KB-1.CLM"})
        ASSERT_TRUE(QFile::copy(QString::fromStdString(kSectionExamples + "/" + name), QString::fromStdString(Out(name))));
    // KB-1 at 0 m and a missing survey at 20 m, named relative to the section file's folder.
    const QByteArray plan = "\"QZRSEC1\"\r\n\"t\"\r\n1000,200\r\n\"last\"\r\n\"KB-1.GWA\",0\r\n\"missing.GWA\",20\r\n";
    Write("s.SEC", plan);
    // The section file under another name (a link) is still the section file.
    std::filesystem::create_symlink(Out("s.SEC"), Out("alias.pdf"));
    // The output path leads through a link to the input: exit 1, and the section file keeps its
    // bytes.
    EXPECT_EQ(Run(Out("s.SEC") + " -o " + Out("alias.pdf")), 1);
    EXPECT_NE(Errors().find("is an input of this command"), std::string::npos) << Errors();
    EXPECT_EQ(SectionReadAll(Out("s.SEC")), plan);
    // So is the strata file of a survey it reads.
    std::filesystem::create_symlink(Out("KB-1.CLM"), Out("strata.svg"));
    const QByteArray strata = SectionReadAll(Out("KB-1.CLM"));
    // The same refusal for the strata file, which is reached only through the survey the section
    // file names.
    EXPECT_EQ(Run(Out("s.SEC") + " -o " + Out("strata.svg")), 1);
    EXPECT_NE(Errors().find("is an input of this command"), std::string::npos) << Errors();
    EXPECT_EQ(SectionReadAll(Out("KB-1.CLM")), strata);

    // With the missing borehole left out the page is still written, but the exit status is 1.
    EXPECT_EQ(Run(Out("s.SEC") + " -o " + Out("s.pdf")), 1);
    EXPECT_NE(Errors().find("missing.GWA"), std::string::npos) << Errors();
    EXPECT_NE(Errors().find("(left out)"), std::string::npos) << Errors();
    EXPECT_TRUE(std::filesystem::exists(Out("s.pdf")));

    // A write-protected output needs --force.
    std::filesystem::permissions(Out("s.pdf"), std::filesystem::perms::owner_read);
    // Without --force the read-only output is refused with exit 1; the same run with --force
    // succeeds.
    EXPECT_EQ(Run(kSectionExamples + "/KB-SITE.SEC -o " + Out("s.pdf")), 1);
    EXPECT_NE(Errors().find("write-protected"), std::string::npos) << Errors();
    EXPECT_EQ(Run(kSectionExamples + "/KB-SITE.SEC -o " + Out("s.pdf") + " --force"), 0) << Errors();
}

}  // namespace
