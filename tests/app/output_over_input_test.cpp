// An output never replaces a file the command reads: every writing command,
// its output set to each of its inputs by the same name, by "./", by a
// symbolic link and by a hard link, refuses before anything is written.
#include "support/test_paths.h"
#include "../core/boring_xml_fixtures.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qz::test::ReadBytes;

// The text the program prints when it refuses an output; the tests look for it only when the exit
// status is 1.
constexpr const char* kRefusal = "is an input of this command; choose another output";

class OutputOverInput : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(data);
        fs::create_directories(settings);
        for (const auto& entry : fs::directory_iterator(QUZERIN_EXAMPLES))
            fs::copy_file(entry.path(), data / entry.path().filename());
        // QZRSET.INI is listed as an input below, so it must not be empty: every input's bytes are
        // snapshotted and asserted non-empty before a run.
        qz::test::WriteBytes(settings / "QZRSET.INI", "Scale=1/200\r\n");
        qz::test::WriteBoringXml(data / "BED.XML", qz::test::kBoringXml300, qz::test::XmlBytes::ShiftJis);
    }
    struct Run {
        int status;
        std::string err;
    };
    // Runs the binary through a shell after cd into workingFolder, so a relative output such as
    // "./KB-1.GWA" resolves there; stdout is discarded and stderr goes to stderr.txt, which is
    // read back once the command ends.
    Run Quzerin(const fs::path& workingFolder, const std::string& args) {
        const fs::path err = folder / "stderr.txt";
        auto [status, out] = qz::test::RunCommandLine("cd " + workingFolder.string() + " && " + QUZERIN_BINARY + " " +
                                                      args + " --settings-dir " + settings.string() + " 2>" +
                                                      err.string());
        return {status, ReadBytes(err)};
    }

    qz::test::TempFolder folder;
    fs::path data = folder / "data";
    fs::path settings = folder / "settings";
};

// Loops over command × input × access, and each run must leave the input byte for byte as it was.
TEST_F(OutputOverInput, EveryWritingCommandRefusesEachOfItsInputsHoweverNamed) {
    struct Command {
        std::string args;        // OUT stands for the output
        std::string extension;   // the output's extension when the command needs one
        std::vector<std::string> inputs;
    };
    // The KB-1 survey, the files it reads, and the settings file, all relative to the test folder.
    const std::vector<std::string> surveyAndFiles = {"data/KB-1.GWA", "data/KB-1.CLM", "data/KB-1.SDT",
                                                     "data/KB1P00.AQT", "data/KB1J02.JFE", "settings/QZRSET.INI"};
    const std::vector<Command> commands = {
        // convert rewrites its own survey by design; everything else it reads is kept.
        {"convert data/KB-1.GWA -o OUT", "", {"data/KB-1.CLM", "data/KB-1.SDT", "data/KB1P00.AQT", "data/KB1J02.JFE", "settings/QZRSET.INI"}},
        {"import data/BED.XML -o OUT", "", {"data/BED.XML", "settings/QZRSET.INI"}},
        {"chart data/KB-1.GWA -o OUT", ".jsonl", surveyAndFiles},
        {"chart data/KB-2.GWA data/KB-1.GWA --book OUT", ".pdf", surveyAndFiles},
        {"dxf data/KB-1.GWA -o OUT", "", surveyAndFiles},
        {"sheet data/KB-1.GWA -o OUT", ".jsonl", surveyAndFiles},
        {"results --format xlsx data/KB-1.GWA -o OUT", "", surveyAndFiles},
        {"logging --format xlsx data/KB-1.GWA -o OUT", "", surveyAndFiles},
        {"fit data/KB-1.GWA -o OUT", ".jsonl", surveyAndFiles},
        {"nup data/KB-ALL.CMB -o OUT", ".jsonl",
         {"data/KB-ALL.CMB", "data/KB-1.GWA", "data/KB-2.GWA", "data/KB-2.CLM", "data/KB2S01.CST", "data/KB1J01.JFE"}},
    };
    // Four ways of naming one file: its own path, "./name" from its folder, a symbolic link, and a
    // hard link that shares its data.
    enum Access { kSameName, kDotSlash, kSymbolicLink, kHardLink };
    for (const Command& command : commands) {
        for (const std::string& input : command.inputs) {
            for (Access access : {kSameName, kDotSlash, kSymbolicLink, kHardLink}) {
                const fs::path inputPath = folder / input;
                const std::string before = ReadBytes(inputPath);
                ASSERT_FALSE(before.empty()) << input;
                // The test folder is the default working folder; only kDotSlash moves into the
                // input's folder.
                fs::path workingFolder = folder.path();
                std::string output;
                // A drawing command refuses a name with another extension
                // as wrong usage before it looks at any file.
                int expected = 1;
                // The link sits beside the input and carries the command's required extension
                // (e.g. "link.jsonl" for chart), or "link.OUT" when none is needed, so a link
                // never trips the extension usage check and the command must reach its input
                // check.
                const fs::path link =
                    inputPath.parent_path() / ("link" + (command.extension.empty() ? ".OUT" : command.extension));
                switch (access) {
                case kSameName:
                    output = inputPath.string();
                    // Example: chart needs ".jsonl" but data/KB-1.GWA ends in ".GWA", so the run
                    // must exit 2 as a usage error; convert has no required extension and stays at
                    // 1.
                    if (!command.extension.empty() && inputPath.extension() != command.extension) expected = 2;
                    break;
                case kDotSlash:
                    workingFolder = inputPath.parent_path();
                    output = "./" + inputPath.filename().string();
                    if (!command.extension.empty() && inputPath.extension() != command.extension) expected = 2;
                    break;
                case kSymbolicLink:
                    fs::create_symlink(inputPath, link);
                    output = link.string();
                    break;
                case kHardLink:
                    // Through a hard link the output has a different name but the same file, so
                    // only a check of file identity, not of names, can refuse it.
                    fs::create_hard_link(inputPath, link);
                    output = link.string();
                    break;
                }
                // After OUT is replaced, every word starting with data/ or settings/ is made
                // absolute; the start-or-space check skips an output that is already absolute (its
                // data/ follows a slash) and the copy just inserted, which the search meets again.
                std::string args = command.args;
                args.replace(args.find("OUT"), 3, output);
                // Inputs are named from the test folder.
                for (const char* prefix : {"data/", "settings/"})
                    for (size_t at = args.find(prefix); at != std::string::npos; at = args.find(prefix, at + 1))
                        if (at == 0 || args[at - 1] == ' ') args.insert(at, folder.path().string() + "/");
                // The access is shown as its enum number, 0 to 3.
                SCOPED_TRACE(args + " (access " + std::to_string(access) + ")");

                const Run run = Quzerin(workingFolder, args);
                // Status 2 is the usage refusal, which prints a different message, so the refusal
                // text is checked only for status 1.
                EXPECT_EQ(run.status, expected) << run.err;
                if (expected == 1) {
                    EXPECT_NE(run.err.find(kRefusal), std::string::npos) << run.err;
                }
                EXPECT_EQ(ReadBytes(inputPath), before);
                std::error_code ec;
                // The error_code form keeps a missing link (same-name and ./ cases) from throwing;
                // removing it is needed because creating the link again in the next round fails if
                // one is already there.
                fs::remove(link, ec);
            }
        }
    }
}

TEST_F(OutputOverInput, ConvertStillRewritesItsOwnSurveyInPlace) {
    const Run run = Quzerin(data, "convert KB-1.GWA -o ./KB-1.GWA");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // rfind at position 0 tests that the rewritten file begins with the given header.
    EXPECT_EQ(ReadBytes(data / "KB-1.GWA").rfind("\"QZR004\",\"KB-1\"", 0), 0u);
}

TEST_F(OutputOverInput, ImportNeverWritesTheSurveyOverItsStrataFile) {
    // An import to a strata file's own name would put the survey there and
    // then find no strata file to write the strata to.
    const std::string strata = ReadBytes(data / "KB-1.CLM");
    // The lower-case spelling must be refused too, and no file of that spelling may appear.
    for (const std::string output : {"KB-1.CLM", "kb-1.clm"}) {
        const Run run = Quzerin(data, "import BED.XML -o " + output);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find("strata file"), std::string::npos) << run.err;
        EXPECT_EQ(ReadBytes(data / "KB-1.CLM"), strata);
        EXPECT_FALSE(fs::exists(data / "kb-1.clm"));
    }
    // An existing file of the strata file's name that is not one keeps the
    // survey from being written at all.
    qz::test::WriteBytes(data / "t.CLM", "not strata");
    const Run refused = Quzerin(data, "import BED.XML -o t.GWA");
    EXPECT_EQ(refused.status, 1);
    EXPECT_FALSE(fs::exists(data / "t.GWA"));
    EXPECT_EQ(ReadBytes(data / "t.CLM"), "not strata");
}

TEST_F(OutputOverInput, ABatchNeverWritesOverALaterSurveysInputThereOrStillToBeMade) {
    // Y, drawn after A, reads its logging file under the name A's output takes.
    struct Command {
        // output is the file name A's output takes in data/out, which Y is made to read as its
        // logging file.
        std::string args, output;
    } commands[] = {
        {"chart data/A.GWA data/out/Y.GWA -o data/out/ --format png", "A.png"},
        {"sheet data/A.GWA data/out/Y.GWA -o data/out/ --format png", "A.png"},
        {"fit data/A.GWA data/out/Y.GWA -o data/out/ --format png", "A.png"},
        {"dxf data/A.GWA data/out/Y.GWA -o data/out/", "A.DXF"},
    };
    const std::string survey = ReadBytes(data / "KB-1.GWA");
    // Copying KB-1 as A makes A's output take the name A.png or A.DXF.
    fs::copy_file(data / "KB-1.GWA", data / "A.GWA");
    fs::create_directories(data / "out");
    for (const Command& c : commands) {
        for (bool thereAlready : {true, false}) {
            SCOPED_TRACE(c.args + (thereAlready ? " (logging file there)" : " (logging file not there yet)"));
            std::string y = survey;
            // Replaces the first "KB-1.SDT" (8 characters) in the survey text with A's output
            // name; the text must contain it, or find returns npos and replace throws.
            y.replace(y.find("KB-1.SDT"), 8, c.output);
            qz::test::WriteBytes(data / "out" / "Y.GWA", y);
            const fs::path logging = data / "out" / c.output;
            // Resets the logging file between rounds; remove simply returns false when nothing is
            // there.
            fs::remove(logging);
            if (thereAlready) fs::copy_file(data / "KB-1.SDT", logging);
            const Run run = Quzerin(folder.path(), c.args);
            EXPECT_EQ(run.status, 1) << run.err;
            EXPECT_NE(run.err.find(kRefusal), std::string::npos) << run.err;
            // With no logging file yet, the run must still refuse and create nothing, since Y
            // would read that name later in the batch.
            EXPECT_EQ(fs::exists(logging), thereAlready);
            if (thereAlready) {
                EXPECT_EQ(ReadBytes(logging), ReadBytes(data / "KB-1.SDT"));
            }
        }
    }
}

}  // namespace
