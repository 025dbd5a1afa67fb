// What the command line says of files that are missing or are not what they
// claim to be.
#include "support/test_paths.h"
#include "run_program.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each run's exit status, its standard output, and its standard error read back from a file.
struct Outcome {
    int status;
    std::string out, err;
};

// Builds one command line: the program, the given arguments, an `--settings-dir` pointing at the
// temporary folder, and a redirection of standard error into stderr.txt in that same folder. The
// status and standard output come from the pair that RunCommandLine returns; the error text is
// read back afterwards.
Outcome MessagesQuzerin(const QTemporaryDir& dir, const std::string& args) {
    const std::string errFile = dir.path().toStdString() + "/stderr.txt";
    auto [status, out] = qz::test::RunCommandLine(std::string(QUZERIN_BINARY) + " " + args + " --settings-dir " +
                                                  dir.path().toStdString() + " 2>" + errFile);
    // Reads the whole error file byte for byte; a file that cannot be opened yields an empty
    // string.
    std::ifstream in(errFile);
    std::string err((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return {status, out, err};
}

// Counts overlapping occurrences, because each search restarts one byte past the last hit:
// Count("aaa", "aa") is 2.
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(MissingFiles, SurveyCopiedWithoutItsFilesIsDrawnAndEachMissingReferenceNamedOnce) {
    QTemporaryDir dir;
    const std::string survey = dir.path().toStdString() + "/KB-1.GWA";
    // A copy on its own in the temporary folder, so that none of the files the survey refers to
    // sit beside it.
    fs::copy_file(fs::path(QUZERIN_EXAMPLES) / "KB-1.GWA", survey);
    const std::string out = dir.path().toStdString() + "/out";
    // Three commands that read the survey must each warn the same way. Each warning must be named
    // exactly once per run, not once per use.
    for (const std::string& command : {"chart " + survey + " -o " + out + ".png --dpi 50",
                                      "dxf " + survey + " -o " + out + ".DXF", "results " + survey}) {
        const Outcome run = MessagesQuzerin(dir, command);
        EXPECT_EQ(run.status, 0) << command << run.err;
        EXPECT_EQ(Count(run.err, "warning: strata file not found: "), 1u) << command << run.err;
        EXPECT_EQ(Count(run.err, "warning: logging file not found: "), 1u) << command << run.err;
        // Both test-file sets, with folder, base name and extension.
        EXPECT_EQ(Count(run.err, "warning: no test file found: "), 2u) << command << run.err;
        // The two test-file sets are told apart by base name and extension.
        EXPECT_NE(run.err.find("base name KB1P, extension AQT"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("base name KB1J, extension JFE"), std::string::npos) << run.err;
    }
    // The example with its files says nothing.
    const Outcome complete = MessagesQuzerin(dir, "results " + std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA");
    EXPECT_EQ(complete.status, 0);
    EXPECT_EQ(complete.err, "");
}

TEST(Messages, PictureRenamedAsSurveyGivesOneCleanLine) {
    QTemporaryDir dir;
    const std::string fake = dir.path().toStdString() + "/photo.GWA";
    // `sizeof kPngStart - 1` drops only the array's closing null. The explicit length keeps the
    // embedded null bytes, which a constructor taking just the pointer would stop at.
    static const char kPngStart[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10";
    std::ofstream(fake, std::ios::binary) << std::string(kPngStart, sizeof kPngStart - 1);
    for (const char* command : {"results ", "chart ", "print "}) {
        // Only chart needs an output file; the relative `x.png` is never reached, because reading
        // fails first.
        const std::string args = command + fake + (std::string(command) == "chart " ? " -o x.png" : "");
        const Outcome run = MessagesQuzerin(dir, args);
        EXPECT_EQ(run.status, 1) << command;
        // The expected line names the command without its trailing space, then the file, then the
        // reason.
        EXPECT_EQ(run.err, "quzerin " + std::string(command).substr(0, std::string(command).size() - 1) + ": " +
                               fake + ": not a survey file\n")
            << command;
    }
}

TEST(Messages, ReasonsQuoteFieldsWithControlBytesEscaped) {
    QTemporaryDir dir;
    const std::string damaged = dir.path().toStdString() + "/damaged.GWA";
    // The literal is split after `\xff` so that the following `cd` is not taken into the hex
    // escape as more digits.
    std::ofstream(damaged, std::ios::binary) << "QZR004\r\n\"KB\",ab\xff" "cd,0\r\n";
    const Outcome run = MessagesQuzerin(dir, "results " + damaged);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("the drilled depth is not a number: \""), std::string::npos) << run.err;
    // Every byte of the message must be a newline or at least 0x20. Bytes of 0x80 and above pass
    // this check; bytes below 0x20, other than the newline, fail it.
    for (unsigned char c : run.err) EXPECT_TRUE(c >= 0x20 || c == '\n') << int(c);
}

TEST(Messages, DxfSettingsOptionRefusesAFileThatIsNoDxfSettingsFile) {
    QTemporaryDir dir;
    const std::string notSettings = dir.path().toStdString() + "/notes.INI";
    std::ofstream(notSettings) << "these are my notes\n";
    const Outcome run = MessagesQuzerin(dir, "dxf " + std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA -o " + dir.path().toStdString() +
                                     "/x.DXF --dxf-settings " + notSettings);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("not a DXF settings file"), std::string::npos) << run.err;
    // A refused settings file means no DXF is written at all.
    EXPECT_FALSE(fs::exists(dir.path().toStdString() + "/x.DXF"));
}

TEST(Messages, RecoveryRateLoggingIsARatio) {
    QTemporaryDir dir;
    const Outcome run = MessagesQuzerin(dir, "logging " + std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA --kind 2");
    ASSERT_EQ(run.status, 0) << run.err;
    // The header must stand on a line of its own, with a newline on each side.
    EXPECT_NE(run.out.find("\nunit,ratio\n"), std::string::npos) << run.out.substr(0, 200);
}

TEST(RunScript, BuildMessagesStayOffStandardOutput) {
    // The program is built already: run.sh only checks and then runs it (with
    // a lock of its own, so that no other build on the machine holds it up).
    QTemporaryDir dir;
    // The source tree is taken to be the parent of the examples folder, where run.sh is looked
    // for.
    const std::string source = fs::path(QUZERIN_EXAMPLES).parent_path().string();
    const std::string build = fs::path(QUZERIN_BINARY).parent_path().string();
    auto [status, out] = qz::test::RunCommandLine("BUILD_DIR=" + build + " QUZERIN_BUILD_LOCK=" +
                                                  dir.path().toStdString() + "/lock " + source + "/run.sh convert " +
                                                  source + "/examples/KB-2.GWA -o - 2>/dev/null");
    ASSERT_EQ(status, 0);
    // `rfind(..., 0) == 0` checks that the output starts with the converted survey's first fields.
    // Anything printed before them would fail the test.
    EXPECT_EQ(out.rfind("\"QZR004\",\"KB-2\"", 0), 0u) << out.substr(0, 200);
}

}  // namespace
