/*
 * Runs the built program's `dxf` command on the example survey and compares the bytes it writes
 * with the drawing that the dialog's export steps compose in-process from the same survey and
 * settings. Each successful run is then audited by an external Python script, which gets the
 * entity counts the composition reported. The fixture points the command's settings folder at a
 * fresh temporary folder, so only settings files a test writes there are seen. The failure cases
 * check each exit status and that no output file appears.
 */
#include "support/test_paths.h"
#include "common/cp932.h"
#include "document/survey_file.h"
#include "dxf/dxf_export.h"
#include "dxf/dxf_opening.h"
#include "dxf/dxf_settings_file.h"
#include "settings/settings_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace qz {
namespace {

// Every test in this file reads this one example survey.
const std::string kDxfSurvey = std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA";

// WEXITSTATUS turns the wait status from std::system into the command's exit code. The arguments
// are pasted in unquoted, so paths inside them must not contain spaces or shell characters.
int RunDxf(const std::string& args) {
    std::string command = std::string(QUZERIN_BINARY) + " dxf " + args + " >/dev/null 2>&1";
    return WEXITSTATUS(std::system(command.c_str()));
}

// Reads the whole file as raw bytes, keeping CR/LF pairs. A file that cannot be opened gives an
// empty string.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Debian's Python with ezdxf reads the file and audits it; the entity counts
// must be those the composition wrote.
std::string EzdxfProblems(const std::filesystem::path& file, const DxfEntityCounts& c) {
    // The counts go to the script as five arguments in a fixed order: lines, texts, solids,
    // polylines, vertices. The script's output goes to a `.txt` file beside the drawing.
    std::string command = std::string("/usr/bin/python3 ") + QUZERIN_TEST_DATA + "/../tools/check_dxf.py '" +
                          file.string() + "' " + std::to_string(c.lines) + " " + std::to_string(c.texts) + " " +
                          std::to_string(c.solids) + " " + std::to_string(c.polylines) + " " +
                          std::to_string(c.vertices) + " > '" + file.string() + ".txt' 2>&1";
    // Exit status 0 means the audit passed and the counts matched, which the tests expect as "".
    if (WEXITSTATUS(std::system(command.c_str())) == 0) return "";
    std::string problems = ReadBytes(file.string() + ".txt");
    // A failure that printed nothing still returns a non-empty message, so the test cannot mistake
    // it for a pass.
    return problems.empty() ? "ezdxf check failed" : problems;
}

// The drawing the export dialog writes for the survey with `dxf` as the
// program-wide record; `counts` receives its entity counts.
std::string DialogExport(DxfSettings dxf, bool settingsFileExists, DxfEntityCounts* counts = nullptr) {
    // The same start-up sequence the dialog fixture uses. ReadSurveyFile reports success by
    // returning false, hence EXPECT_FALSE.
    Settings settings = StartDefaults();
    Survey survey;
    survey.TakeStartSettings(settings);
    survey.Reset(settings);
    EXPECT_FALSE(ReadSurveyFile(kDxfSurvey, survey, settings));
    // settingsFileExists reaches only this step. The tests pass true exactly when a QZRDXF.INI or
    // named settings file is in play.
    AdjustDxfSettingsForSurvey(dxf, survey, settingsFileExists);
    ReadDxfLoggingData(survey);
    ApplyDxfDialogFill(dxf);
    DxfDrawing drawing = ComposeDxfDrawing(survey, settings, dxf);
    // counts is optional; passing nullptr skips this.
    if (counts) *counts = drawing.entities.counts();
    // The file is compared as CP932 bytes. A failed conversion yields "", which can never equal a
    // written, non-empty file.
    return Utf8ToCp932(DxfFileText(drawing)).value_or("");
}

class DxfCommand : public ::testing::Test {
protected:
    // A new folder for each test, removed with the fixture, so output from one test never reaches
    // another.
    QTemporaryDir dir;
    std::filesystem::path Path(const std::string& name) { return dir.path().toStdString() + "/" + name; }
    // Starts with a space so it can be appended straight after the other arguments.
    std::string Settings() { return " --settings-dir " + dir.path().toStdString(); }
};

// No settings file exists in the folder, so the expectation uses default DxfSettings and false.
TEST_F(DxfCommand, WritesWhatTheDialogWritesWithUnchangedSettings) {
    ASSERT_EQ(RunDxf(kDxfSurvey + " -o " + Path("KB-1.DXF").string() + Settings()), 0);
    DxfEntityCounts counts;
    EXPECT_EQ(ReadBytes(Path("KB-1.DXF")), DialogExport(DxfSettings{}, false, &counts));
    EXPECT_EQ(EzdxfProblems(Path("KB-1.DXF"), counts), "");
}

TEST_F(DxfCommand, TakesTheNamedSettingsFile) {
    DxfSettings dxf;
    dxf.CmbMax = 500;
    dxf.ChkDrawON = {0, 0, 1};
    // WriteDxfSettingsFile also returns false on success.
    ASSERT_FALSE(WriteDxfSettingsFile(Path("mine.INI"), dxf));
    ASSERT_EQ(RunDxf(kDxfSurvey + " -o " + Path("OUT.DXF").string() + " --dxf-settings " + Path("mine.INI").string() +
                     Settings()),
              0);
    const std::string written = ReadBytes(Path("OUT.DXF"));
    DxfEntityCounts counts;
    EXPECT_EQ(written, DialogExport(dxf, true, &counts));
    EXPECT_EQ(EzdxfProblems(Path("OUT.DXF"), counts), "");
    // This looks for a raw group-code sequence in the CRLF text, so it depends on the exact number
    // formatting.
    EXPECT_NE(written.find(" 40\r\n1.000\r\n 49\r\n0.650\r\n"), std::string::npos);   // DASHED1 at 1/500
}

// Without `--dxf-settings`, the command is expected to take QZRDXF.INI from the settings folder.
TEST_F(DxfCommand, SettingsFolderKeepsItsQzrdxfIni) {
    DxfSettings dxf;
    dxf.TxbGLX = {0, 0};
    ASSERT_FALSE(WriteDxfSettingsFile(Path("QZRDXF.INI"), dxf));
    // The expectation below is still composed from StartDefaults, not from this QZRSET.INI.
    // Equality therefore holds only if this Scale line leaves the drawing unchanged.
    std::ofstream(Path("QZRSET.INI"), std::ios::binary) << "Scale=1/200\r\n";
    ASSERT_EQ(RunDxf(kDxfSurvey + " -o " + Path("OUT.DXF").string() + Settings()), 0);
    DxfEntityCounts counts;
    EXPECT_EQ(ReadBytes(Path("OUT.DXF")), DialogExport(dxf, true, &counts));
    EXPECT_EQ(EzdxfProblems(Path("OUT.DXF"), counts), "");
}

// Status 1 marks a run that failed on files; status 2 marks wrong arguments.
TEST_F(DxfCommand, FailuresWriteNothing) {
    struct Case {
        const char* name;
        std::string args;
        int status;
    };
    const Case cases[] = {
        {"missing survey", Path("none.GWA").string() + " -o " + Path("OUT.DXF").string(), 1},
        {"missing settings file", kDxfSurvey + " -o " + Path("OUT.DXF").string() + " --dxf-settings " + Path("no.INI").string(), 1},
        {"unwritable output", kDxfSurvey + " -o " + Path("no/such/OUT.DXF").string(), 1},
        {"no output", kDxfSurvey, 2},
        {"two surveys", kDxfSurvey + " " + kDxfSurvey + " -o " + Path("OUT.DXF").string(), 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunDxf(c.args + Settings()), c.status) << c.name;
        // No case may create OUT.DXF. Otherwise a file left by one case would also fail every
        // later case.
        EXPECT_FALSE(std::filesystem::exists(Path("OUT.DXF"))) << c.name;
    }
}

}  // namespace
}  // namespace qz
