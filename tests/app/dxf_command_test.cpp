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

const std::string kSurvey = std::string(QUZERIN_EXAMPLES) + "/KB-1.GWA";

int RunDxf(const std::string& args) {
    std::string command = std::string(QUZERIN_BINARY) + " dxf " + args + " >/dev/null 2>&1";
    return WEXITSTATUS(std::system(command.c_str()));
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The drawing the export dialog writes for the survey with `dxf` as the
// program-wide record and no QZRDXF.INI beside the program.
std::string DialogExport(DxfSettings dxf, bool settingsFileExists) {
    Settings settings = StartDefaults();
    Survey survey;
    survey.Reset(settings);
    EXPECT_FALSE(ReadSurveyFile(kSurvey, survey, settings));
    AdjustDxfSettingsForSurvey(dxf, survey, settingsFileExists);
    ReadDxfLoggingData(survey);
    ApplyDxfDialogFill(dxf);
    return Utf8ToCp932(DxfFileText(ComposeDxfDrawing(survey, settings, dxf))).value_or("");
}

class DxfCommand : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::filesystem::path Path(const std::string& name) { return dir.path().toStdString() + "/" + name; }
    std::string Settings() { return " --settings-dir " + dir.path().toStdString(); }
};

TEST_F(DxfCommand, WritesWhatTheDialogWritesWithUnchangedSettings) {
    ASSERT_EQ(RunDxf(kSurvey + " -o " + Path("KB-1.DXF").string() + Settings()), 0);
    EXPECT_EQ(ReadBytes(Path("KB-1.DXF")), DialogExport(DxfSettings{}, false));
}

TEST_F(DxfCommand, TakesTheNamedSettingsFile) {
    DxfSettings dxf;
    dxf.CmbMax = 500;
    dxf.ChkDrawON = {0, 0, 1};
    ASSERT_FALSE(WriteDxfSettingsFile(Path("mine.INI"), dxf));
    ASSERT_EQ(RunDxf(kSurvey + " -o " + Path("OUT.DXF").string() + " --dxf-settings " + Path("mine.INI").string() +
                     Settings()),
              0);
    const std::string written = ReadBytes(Path("OUT.DXF"));
    EXPECT_EQ(written, DialogExport(dxf, true));
    EXPECT_NE(written.find(" 40\r\n1.000\r\n 49\r\n0.650\r\n"), std::string::npos);   // DASHED1 at 1/500
}

TEST_F(DxfCommand, SettingsFolderKeepsItsQzrdxfIni) {
    DxfSettings dxf;
    dxf.TxbGLX = {0, 0};
    ASSERT_FALSE(WriteDxfSettingsFile(Path("QZRDXF.INI"), dxf));
    std::ofstream(Path("QZRSET.INI"), std::ios::binary) << "Scale=1/200\r\n";
    ASSERT_EQ(RunDxf(kSurvey + " -o " + Path("OUT.DXF").string() + Settings()), 0);
    EXPECT_EQ(ReadBytes(Path("OUT.DXF")), DialogExport(dxf, true));
}

TEST_F(DxfCommand, FailuresWriteNothing) {
    struct Case {
        const char* name;
        std::string args;
        int status;
    };
    const Case cases[] = {
        {"missing survey", Path("none.GWA").string() + " -o " + Path("OUT.DXF").string(), 1},
        {"missing settings file", kSurvey + " -o " + Path("OUT.DXF").string() + " --dxf-settings " + Path("no.INI").string(), 1},
        {"unwritable output", kSurvey + " -o " + Path("no/such/OUT.DXF").string(), 1},
        {"no output", kSurvey, 2},
        {"two surveys", kSurvey + " " + kSurvey + " -o " + Path("OUT.DXF").string(), 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunDxf(c.args + Settings()), c.status) << c.name;
        EXPECT_FALSE(std::filesystem::exists(Path("OUT.DXF"))) << c.name;
    }
}

}  // namespace
}  // namespace qz
