// What results writes for hostile or foreign names: a survey file named in
// Shift-JIS bytes (an archive from Windows unpacked on Linux) reads back as
// its Japanese name through real parsers, and a name that looks like a
// formula stays text in csv and xlsx.
#include "support/test_paths.h"
#include "run_program.h"
#include "../core/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using qz::test::ReadBytes;
using qz::test::RunCommandLine;

constexpr const char* kShiftJisName = "\x92\x6E\x93\x5F" "A.GWA";   // 地点A.GWA

class ForeignNames : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& entry : fs::directory_iterator(QUZERIN_EXAMPLES))
            fs::copy_file(entry.path(), folder / entry.path().filename().string());
    }
    // Runs results in the folder on `survey`; standard output goes to OUT.
    int Results(const std::string& survey, const std::string& args) {
        return RunCommandLine("cd " + folder.path().string() + " && " + QUZERIN_BINARY + " results '" + survey + "' " +
                              args + " --settings-dir . >" + (folder / "OUT").string() + " 2>/dev/null")
            .first;
    }
    // Runs a Python check on the folder; its output, "OK" when all held.
    std::string Python(const std::string& script) {
        return RunCommandLine("cd " + folder.path().string() + " && /usr/bin/python3 -c '" + script + "' 2>&1").second;
    }
    qz::test::TempFolder folder;
};

TEST_F(ForeignNames, AShiftJisFileNameReadsBackAsJapaneseThroughJsonCsvAndXlsx) {
    fs::copy_file(folder / "KB-1.GWA", folder / kShiftJisName);
    ASSERT_EQ(Results(kShiftJisName, "--format json"), 0);
    EXPECT_EQ(Python("import json; t = json.load(open(\"OUT\", encoding=\"utf-8\"))[\"tests\"]; "
                     "print(\"OK\" if t and all(r[\"survey\"] == \"地点A.GWA\" for r in t) else t)"),
              "OK\n");
    ASSERT_EQ(Results(kShiftJisName, "--format csv"), 0);
    EXPECT_EQ(Python("import csv; r = list(csv.reader(open(\"OUT\", encoding=\"utf-8\", newline=\"\"))); "
                     "print(\"OK\" if len(r) > 1 and all(x[0] == \"地点A.GWA\" for x in r[1:]) else r)"),
              "OK\n");
    if (RunCommandLine("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null").first != 0)
        GTEST_SKIP() << "openpyxl is missing";
    ASSERT_EQ(Results(kShiftJisName, "--format xlsx -o out.xlsx"), 0);
    EXPECT_EQ(Python("import openpyxl; s = openpyxl.load_workbook(\"out.xlsx\").active; "
                     "v = [c.value for c in s[\"A\"]][1:]; print(\"OK\" if v and all(x == \"地点A.GWA\" for x in v) else v)"),
              "OK\n");
}

TEST_F(ForeignNames, AFormulaLookingNameIsTextInCsvAndXlsx) {
    const std::string name = "=1+2.GWA";
    fs::copy_file(folder / "KB-1.GWA", folder / name);
    ASSERT_EQ(Results(name, "--format csv"), 0);
    const std::string csv = ReadBytes(folder / "OUT");
    EXPECT_NE(csv.find("\n'=1+2.GWA,"), std::string::npos) << csv;
    EXPECT_EQ(csv.find("\n=1+2.GWA"), std::string::npos);
    if (RunCommandLine("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null").first != 0)
        GTEST_SKIP() << "openpyxl is missing";
    ASSERT_EQ(Results(name, "--format xlsx -o out.xlsx"), 0);
    EXPECT_EQ(Python("import openpyxl; s = openpyxl.load_workbook(\"out.xlsx\").active; c = s[\"A2\"]; "
                     "print(\"OK\" if c.data_type == \"s\" and c.value == \"=1+2.GWA\" else (c.data_type, c.value))"),
              "OK\n");
}

}  // namespace
