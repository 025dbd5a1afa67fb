/*
 * Runs the built program's convert command through the shell and checks its exit status, standard
 * output, standard error and the files it writes. RunConvertQuzerin assembles the command line and
 * reads back the error file, and ConvertBytes reads a file whole for byte comparison. The Convert
 * fixture gives each test a fresh folder that is the settings folder, the place for copied inputs
 * and outputs, and the home of the error file. The tests cover an unchanged round trip, the
 * tagging of an untagged survey, failures that exit 1 and wrong usage that exits 2.
 */
#include "support/test_paths.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

struct ConvertRun {
    int status;
    std::string out, err;
};

// Runs the built program with `args`; standard error goes to a file beside.
ConvertRun RunConvertQuzerin(const std::string& args, const std::filesystem::path& errFile) {
    // The `2>` redirection overwrites the error file on each run, so what is read back belongs to
    // this run alone.
    std::string command = std::string(QUZERIN_BINARY) + " " + args + " 2>" + errFile.string();
    auto [status, out] = qz::test::RunCommandLine(command);
    std::ifstream err(errFile, std::ios::binary);
    return ConvertRun{status, out, std::string(std::istreambuf_iterator<char>(err), {})};
}

std::string ConvertBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Convert : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running side by side out of each other's
        // folders.
        dir_ = std::filesystem::temp_directory_path() / ("quzerin-convert-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    ConvertRun run(const std::string& args) { return RunConvertQuzerin(args, dir_ / "stderr.txt"); }
    std::filesystem::path dir_;
    const std::string example_ = std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA";
};

TEST_F(Convert, ExampleSurveyConvertsToItself) {
    // "-o -" sends the converted survey to standard output; the settings folder is the fixture's
    // folder, empty at this point.
    ConvertRun toStdout = run("convert " + example_ + " -o - --settings-dir " + dir_.string());
    EXPECT_EQ(toStdout.status, 0) << toStdout.err;
    EXPECT_EQ(toStdout.out, ConvertBytes(example_));

    // Within one folder the relative references stay as they are.
    std::filesystem::copy_file(example_, dir_ / "KB-1.GWA");
    ConvertRun toFile = run("convert " + (dir_ / "KB-1.GWA").string() + " -o " + (dir_ / "out.gwa").string() +
                            " --settings-dir " + dir_.string());
    EXPECT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_EQ(ConvertBytes(dir_ / "out.gwa"), ConvertBytes(example_));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "KB-1.CLM")) << "no strata file is written";
}

TEST_F(Convert, UntaggedSurveyTakesTheDrawingTitleFromTheSettingsFolder) {
    // The old file has no "QZR004" tag in front; the settings file supplies the drawing title
    // Zuban1.
    std::ofstream(dir_ / "QZRSET.INI", std::ios::binary) << "Zuban1=Fig. 7\r\n";
    std::ofstream(dir_ / "old.gwa", std::ios::binary) << "\"B-2\",\"\",\"P\",150,3.5,\"\"\r\n4,1,0,1,2,3\r\n";
    ConvertRun r = run("convert " + (dir_ / "old.gwa").string() + " -o - --settings-dir " + dir_.string());
    EXPECT_EQ(r.status, 0) << r.err;
    // Worked case: the first line "B-2","","P",150,3.5,"" becomes "QZR004","B-2",0,3.5, and the
    // 150 reappears as "1/150" on a later line.
    EXPECT_EQ(r.out.substr(0, r.out.find("\r\n")), "\"QZR004\",\"B-2\",0,3.5");
    EXPECT_NE(r.out.find("\r\n\"1/150\",40,30,14,1\r\n"), std::string::npos);
    EXPECT_NE(r.out.find("\r\n\"Fig. 7\",0,"), std::string::npos);
    // The last 13 bytes are the 11 characters of the data line plus CR LF: the line passes through
    // unchanged and stays last.
    EXPECT_EQ(r.out.substr(r.out.size() - 13), "4,1,0,1,2,3\r\n");
}

TEST_F(Convert, FailuresNameTheFileAndExitWithOne) {
    std::ofstream(dir_ / "bad.gwa", std::ios::binary) << "\"QZR004\",\"B\",x\r\n";
    struct Case {
        std::string args, message;
    };
    // The third case writes into a folder that does not exist; only the path and colon are
    // checked, not the reason after them.
    const Case cases[] = {
        {"convert " + (dir_ / "missing.gwa").string() + " -o -", (dir_ / "missing.gwa").string() + ": file not found"},
        {"convert " + (dir_ / "bad.gwa").string() + " -o -",
         (dir_ / "bad.gwa").string() + ": the drilled depth is not a number: \"x\""},
        {"convert " + example_ + " -o " + (dir_ / "no" / "such" / "out.gwa").string(), (dir_ / "no" / "such" / "out.gwa").string() + ": "},
    };
    for (const Case& c : cases) {
        ConvertRun r = run(c.args);
        EXPECT_EQ(r.status, 1) << c.args;
        EXPECT_TRUE(r.out.empty());
        // rfind from position 0 can match only at the start, so this checks that the message opens
        // the error output.
        EXPECT_EQ(r.err.rfind("quzerin convert: " + c.message, 0), 0u) << r.err;
        // Exactly one newline: each failure is reported on a single line.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST_F(Convert, WrongUsageExitsWithTwo) {
    // No input, no -o, -o without an input, two inputs, an unknown --zoom option and -o without a
    // value are each usage errors.
    for (std::string args : std::vector<std::string>{"convert", "convert " + example_, "convert -o - ", "convert a.gwa b.gwa -o -",
                             "convert " + example_ + " -o - --zoom 3", "convert " + example_ + " -o"}) {
        ConvertRun r = run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find("usage: quzerin convert"), std::string::npos) << r.err;
    }
}

}  // namespace
