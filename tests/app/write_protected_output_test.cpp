// Every writing command refuses a write-protected output unless --force is
// given, and writes a file name of the longest legal length.
#include "support/test_paths.h"
#include "run_program.h"
#include "../core/boring_xml_fixtures.h"
#include "../core/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace {

using qz::test::ReadBytes;
using qz::test::TempFolder;
using qz::test::WriteBytes;

// The exit status and all the text the program wrote to stderr in one run.
struct ProtectedOutcome {
    int status;
    std::string errors;
};

class WriteProtectedOutput : public ::testing::Test {
protected:
    // Runs the program through the shell with the test folder as its settings directory. stderr is
    // redirected to errors.txt and read back, and only the status is kept from the returned pair.
    ProtectedOutcome Run(const std::string& args) {
        const auto errors = folder / "errors.txt";
        const int status = qz::test::RunCommandLine(std::string(QUZERIN_BINARY) + " " + args + " --settings-dir " +
                                                    folder.path().string() + " 2>" + errors.string())
                               .first;
        return {status, ReadBytes(errors)};
    }
    static std::string Example(const std::string& name) { return std::string(QUZERIN_EXAMPLES) + "/" + name; }
    // Writes the file and then sets its mode to 0444, so the program meets a write-protected
    // output. Returns the full path.
    std::string Protected(const std::string& name, const std::string& bytes = "kept") {
        WriteBytes(folder / name, bytes);
        ::chmod((folder / name).c_str(), 0444);
        return (folder / name).string();
    }
    TempFolder folder;
};

// For each command, a run without --force must exit with 1, name the file in its error and leave
// its bytes alone. The same run with --force must exit with 0, replace the bytes and leave the
// mode at 0444.
TEST_F(WriteProtectedOutput, EveryWritingCommandRefusesItWithoutForceAndReplacesItWith) {
    // The import case reads this Shift JIS exchange file.
    qz::test::WriteBoringXml(folder / "BED0001.XML", qz::test::kBoringXml400, qz::test::XmlBytes::ShiftJis);
    struct Case {
        const char* output;           // the write-protected file
        std::string commandBeforeOut;  // the command line up to "-o"
        std::string afterOut;          // what follows the output
    };
    const Case cases[] = {
        {"out.GWA", "convert " + Example("KB-1.GWA") + " -o", ""},
        {"imported.GWA", "import " + (folder / "BED0001.XML").string() + " -o", ""},
        {"chart.jsonl", "chart " + Example("KB-1.GWA") + " -o", ""},
        {"book.pdf", "chart " + Example("KB-1.GWA") + " --book", ""},
        {"KB-1.svg", "chart " + Example("KB-1.GWA") + " -o", ""},
        {"out.DXF", "dxf " + Example("KB-1.GWA") + " -o", ""},
        {"sheet.jsonl", "sheet " + Example("KB-1.GWA") + " -o", ""},
        {"nup.jsonl", "nup " + Example("KB-ALL.CMB") + " -o", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandBeforeOut);
        // Each case writes a new protected file under its own name.
        const std::string out = Protected(c.output);
        const ProtectedOutcome refused = Run(c.commandBeforeOut + " " + out + c.afterOut);
        EXPECT_EQ(refused.status, 1) << refused.errors;
        EXPECT_NE(refused.errors.find(out + " is write-protected"), std::string::npos) << refused.errors;
        EXPECT_EQ(ReadBytes(out), "kept");

        const ProtectedOutcome forced = Run(c.commandBeforeOut + " " + out + c.afterOut + " --force");
        EXPECT_EQ(forced.status, 0) << forced.errors;
        EXPECT_NE(ReadBytes(out), "kept");
        // Masking with 07777 compares only the permission bits and drops the file-type bits of
        // st_mode.
        struct stat st {};
        ::stat(out.c_str(), &st);
        EXPECT_EQ(st.st_mode & 07777, 0444u) << "the file keeps its permission bits";
    }
}

// With a folder output and several surveys, the protected file is refused while the other survey
// is still written. An import refuses before writing anything when the strata file beside its
// output is protected.
TEST_F(WriteProtectedOutput, FileOfASeveralSurveyFolderAndAnImportsStrataFileAreCheckedToo) {
    std::filesystem::create_directory(folder / "charts");
    const std::string inFolder = Protected("charts/KB-1.DXF");
    // The trailing slash makes -o a folder, so each survey is written there under its own name
    // with a DXF extension, such as KB-1.DXF.
    const ProtectedOutcome batch = Run("dxf " + Example("KB-1.GWA") + " " + Example("KB-2.GWA") + " -o " +
                              (folder / "charts").string() + "/");
    EXPECT_EQ(batch.status, 1);
    EXPECT_NE(batch.errors.find(inFolder + " is write-protected"), std::string::npos) << batch.errors;
    EXPECT_EQ(ReadBytes(inFolder), "kept");
    EXPECT_TRUE(std::filesystem::exists(folder / "charts" / "KB-2.DXF")) << "the other survey is still written";

    // The strata file is checked with the survey, before either is written.
    qz::test::WriteBoringXml(folder / "BED0001.XML", qz::test::kBoringXml400, qz::test::XmlBytes::ShiftJis);
    // The protected strata file carries the output's stem (bh) and holds the bytes of a real
    // strata file.
    const std::string strata = Protected("bh.CLM", ReadBytes(Example("KB-1.CLM")));
    const ProtectedOutcome imported = Run("import " + (folder / "BED0001.XML").string() + " -o " + (folder / "bh.GWA").string());
    EXPECT_EQ(imported.status, 1);
    EXPECT_NE(imported.errors.find(strata + " is write-protected"), std::string::npos) << imported.errors;
    // No survey output is written at all, which shows that the strata file is checked before the
    // survey is written.
    EXPECT_FALSE(std::filesystem::exists(folder / "bh.GWA"));
}

// Each 孔 takes 3 bytes in UTF-8. The loop stops at 83 of them, which is 249 bytes, because one
// more would reach 252. Adding the 6 bytes of KB.GWA gives 255.
TEST_F(WriteProtectedOutput, OutputNameOf255BytesIsWritten) {
    std::string name;
    while (name.size() + 3 <= 251) name += "孔";
    name += "KB.GWA";
    ASSERT_EQ(name.size(), 255u);
    // The path is single-quoted for the shell.
    const ProtectedOutcome converted = Run("convert " + Example("KB-1.GWA") + " -o '" + (folder / name).string() + "'");
    EXPECT_EQ(converted.status, 0) << converted.errors;
    // rfind with position 0 tests that the written file begins with "QZR004",.
    EXPECT_EQ(ReadBytes(folder / name).rfind("\"QZR004\",", 0), 0u);
}

}  // namespace
