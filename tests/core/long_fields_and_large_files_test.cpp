// Texts of a file longer than any box holds are cut where they are read, with
// one warning naming the field; files larger than any real one are refused
// unread. (The boring exchange data cases are in boring_xml_limits_test.cpp.)
#include "temp_folder.h"

#include "common/text_field_bound.h"
#include "common/text_file.h"
#include "document/strata_file.h"
#include "document/survey_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace qz {
namespace {

using test::TempFolder;
using test::WriteBytes;
using test::WriteCp932;

// BoundTextField shortens the string in place to at most kMaxTextFieldBytes and returns whether it
// cut. A string exactly at the limit is kept whole.
TEST(TextFieldBound, CutsAtACharacterBoundaryWithinTheLimit) {
    struct Case {
        std::string text;
        size_t expectedSize;
        bool cut;
    } cases[] = {
        {std::string(kMaxTextFieldBytes, 'a'), kMaxTextFieldBytes, false},
        {std::string(kMaxTextFieldBytes + 1, 'a'), kMaxTextFieldBytes, true},
        // 3-byte characters: 4096 is not a multiple of 3, so the last whole one ends at 4095.
        {[] {
             std::string s;
             while (s.size() <= kMaxTextFieldBytes) s += "東";
             return s;
         }(),
         4095, true},
    };
    // The Case is copied so BoundTextField can shorten c.text.
    for (Case c : cases) {
        EXPECT_EQ(BoundTextField(c.text), c.cut);
        EXPECT_EQ(c.text.size(), c.expectedSize);
    }
}

TEST(LongFields, SurveyTextsAreCutWithOneWarningPerField) {
    TempFolder folder;
    // A 20 MiB boring number exercises the cut and, with the timing below, shows the long text
    // does not make reading slow.
    const std::string longName(20 * 1024 * 1024, 'N');
    std::string remark(5000, 'r');
    std::string survey = "\"QZR004\",\"" + longName + "\",25,48.35\r\n\"\",\"\",\"AQT\",\"\"\r\n\"\",\"\",\"JFE\",\"\",\"S.CLM\"\r\n"
                         "\"1/200\",40,30,21,1\r\n0,0,0,120\r\n\"title\",0,\"1\",\"1\",\"1\",\"0\"\r\n\"article\"\r\n"
                         "1,100,0,0,0,0,0,0,0,0\r\n";
    // Ten rows, then ten remark lines of 5000 bytes each. All ten remarks are over the limit.
    for (int i = 0; i < 10; ++i) survey += "0,0,0,\"○\",5,1\r\n";
    for (int i = 0; i < 10; ++i) survey += "1,2,9,\"" + remark + "\"\r\n";
    WriteCp932(folder / "S.GWA", survey);
    std::string strata = "1.5,\"" + std::string(6000, 's') + "\"\r\n";
    // Pads the strata file to kStrataSlots lines; only the first name, 6000 bytes, is too long.
    for (int i = 1; i < kStrataSlots; ++i) strata += "0,\"\"\r\n";
    WriteCp932(folder / "S.CLM", strata);

    Survey read;
    Settings settings;
    SurveyReadInfo info;
    const auto started = std::chrono::steady_clock::now();
    auto error = ReadSurveyFile(folder / "S.GWA", read, settings, &info);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_FALSE(error) << error->reason;
    EXPECT_LT(seconds, 2.0);
    EXPECT_EQ(read.bvno, std::string(kMaxTextFieldBytes, 'N'));
    EXPECT_EQ(read.remarks[9].text.size(), kMaxTextFieldBytes);
    EXPECT_EQ(read.strata[0].name.size(), kMaxTextFieldBytes);
    // Exactly three warnings, in reading order. The ten long remarks give one "a remarks text"
    // warning between them, not ten.
    EXPECT_EQ(info.warnings, (std::vector<std::string>{CutFieldWarning("the boring number"),
                                                       CutFieldWarning("a remarks text"),
                                                       CutFieldWarning("a stratum name")}));
    EXPECT_EQ(info.warnings[0], "the boring number is longer than 4096 bytes; it is cut there");
}

TEST(LargeFiles, SurveyAndStrataFilesAboveTheLimitAreRefusedUnread) {
    TempFolder folder;
    for (const char* name : {"big.GWA", "big.CLM"}) {
        // Sparse: the size is there at once, the disk is not filled.
        WriteBytes(folder / name, "\"QZR004\"");
        // The file is grown to one byte past kMaxDocumentFileBytes behind a valid tag, so its size
        // is the only reason to refuse it.
        std::filesystem::resize_file(folder / name, kMaxDocumentFileBytes + 1);
    }
    const std::string reason = "the file is larger than 64 MB";
    const auto started = std::chrono::steady_clock::now();

    Survey survey;
    Settings settings;
    auto surveyError = ReadSurveyFile(folder / "big.GWA", survey, settings);
    ASSERT_TRUE(surveyError);
    EXPECT_EQ(surveyError->reason, reason);

    StrataList strata{};
    auto strataRead = ReadStrataFile(folder / "big.CLM", strata);
    ASSERT_TRUE(std::holds_alternative<ReadError>(strataRead));
    EXPECT_EQ(std::get<ReadError>(strataRead).reason, reason);

    // Both refusals together finish within 0.1 s, so neither file was read through.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 0.1);
}

}  // namespace
}  // namespace qz
