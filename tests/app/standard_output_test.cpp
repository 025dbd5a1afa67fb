// Commands that print their result fail when the result cannot be written,
// and convert keeps relative references working from the new folder.
#include "support/test_paths.h"
#include "run_program.h"
#include "../core/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The assignment in front of the binary sets QUZERIN_HOME for that command only, to a folder that
// does not exist.
std::string StdoutQuzerin() { return "QUZERIN_HOME=/nonexistent-quzerin-home " + std::string(QUZERIN_BINARY); }
const std::string kStdoutSurvey = std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA";

TEST(StandardOutput, AFullDeviceIsAWriteErrorForEveryPrintingCommand) {
    for (const std::string& args : {"results " + kStdoutSurvey, "results " + kStdoutSurvey + " --format json",
                                   "logging " + kStdoutSurvey, "convert " + kStdoutSurvey + " -o -", std::string("--help")}) {
        // Standard error is captured while standard output goes to /dev/full, where every write
        // fails. Each command, --help included, must exit with 1 and report "standard output:
        // write error".
        auto [status, out] = qz::test::RunCommandLine(StdoutQuzerin() + " " + args + " 2>&1 >/dev/full");
        EXPECT_EQ(status, 1) << args;
        EXPECT_NE(out.find("standard output: write error"), std::string::npos) << args << ": " << out;
    }
    // The control run: the same command with output to /dev/null succeeds, so the failure above
    // comes from the full device.
    auto [status, out] = qz::test::RunCommandLine(StdoutQuzerin() + " results " + kStdoutSurvey + " >/dev/null 2>&1");
    EXPECT_EQ(status, 0) << out;
}

TEST(OutputFiles, AFifoIsWrittenForItsReaderAndALinkIsKept) {
    qz::test::TempFolder folder;
    const std::string fifo = (folder / "pipe.GWA").string();
    const std::string received = (folder / "received.GWA").string();
    // The reader is a process of its own; the shell waits for it before the file is looked at.
    auto [status, out] = qz::test::RunCommandLine("mkfifo " + fifo + "; cat " + fifo + " > " + received + " & " + StdoutQuzerin() +
                                                  " convert " + kStdoutSurvey + " -o " + fifo + " 2>&1; s=$?; wait; exit $s");
    // "s=$?; wait; exit $s" keeps the converter's status while the shell waits for cat to finish
    // emptying the pipe.
    EXPECT_EQ(status, 0) << out;
    // The first 8 bytes of a converted survey are the quoted format tag.
    EXPECT_EQ(qz::test::ReadBytes(received).substr(0, 8), "\"QZR004\"");
    // The FIFO must still be a FIFO after the run, so the output went through it and did not
    // replace it with a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));

    // The link is made before its target exists; "real.DXF" is resolved relative to the link's
    // folder. Writing through it must create the target and leave the link in place.
    std::filesystem::create_symlink("real.DXF", folder / "link.DXF");
    auto [dxfStatus, dxfOut] =
        qz::test::RunCommandLine(StdoutQuzerin() + " dxf " + kStdoutSurvey + " -o " + (folder / "link.DXF").string() + " 2>&1");
    EXPECT_EQ(dxfStatus, 0) << dxfOut;
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.DXF"));
    EXPECT_NE(qz::test::ReadBytes(folder / "real.DXF").find("SECTION"), std::string::npos);
}

TEST(ConvertCommand, RelativeReferencesNameTheSameFilesFromTheNewFolder) {
    qz::test::TempFolder folder;
    const std::string out = (folder / "KB-1.GWA").string();
    auto [status, message] = qz::test::RunCommandLine(StdoutQuzerin() + " convert " + kStdoutSurvey + " -o " + out + " 2>&1");
    ASSERT_EQ(status, 0) << message;
    // Compared without the first column, the survey's own path.
    auto [before, original] =
        qz::test::RunCommandLine(StdoutQuzerin() + " results " + kStdoutSurvey + " --format csv 2>&1 | cut -d, -f2-");
    auto [after, converted] = qz::test::RunCommandLine(StdoutQuzerin() + " results " + out + " --format csv 2>&1 | cut -d, -f2-");
    EXPECT_EQ(converted, original);
    const std::string text = qz::test::ReadBytes(folder / "KB-1.GWA");
    // The converted file names the strata file by its absolute path in the examples folder, so it
    // still reaches KB-1.CLM from the temporary folder.
    EXPECT_NE(text.find("\"" + std::string(QUZERIN_EXAMPLES) + "/KB-1.CLM\""), std::string::npos) << text;
}

}  // namespace
