// Boring exchange data longer or larger than any real one: names cut with a
// warning, files above the limit refused unread. Apart from the other
// readers' cases (long_fields_and_large_files_test.cpp) because a build
// without the XML reader leaves out every boring_xml_ test file.
#include "boring_xml_fixtures.h"
#include "temp_folder.h"

#include "boringxml/boring_xml.h"
#include "common/text_field_bound.h"
#include "common/text_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace qz {
namespace {

using test::TempFolder;
using test::WriteBytes;

TEST(LongFields, ImportedNamesAreCutWithAWarning) {
    std::string xml = test::kBoringXml300;
    const std::string name = "<ボーリング名>H3-1</ボーリング名>";
    ASSERT_NE(xml.find(name), std::string::npos);
    xml.replace(xml.find(name), name.size(), "<ボーリング名>" + std::string(100000, 'H') + "</ボーリング名>");
    auto read = ParseBoringXml(xml, "BED.XML");
    ASSERT_TRUE(std::holds_alternative<BoringData>(read));
    const BoringData& data = std::get<BoringData>(read);
    EXPECT_EQ(data.bvno.size(), kMaxTextFieldBytes);
    ASSERT_FALSE(data.warnings.empty());
    EXPECT_EQ(data.warnings[0], CutFieldWarning("標題情報/調査基本情報/ボーリング名"));
}

TEST(LargeFiles, BoringFilesAboveTheLimitAreRefusedUnread) {
    TempFolder folder;
    // Sparse: the size is there at once, the disk is not filled.
    WriteBytes(folder / "big.XML", "<?xml");
    std::filesystem::resize_file(folder / "big.XML", kMaxDocumentFileBytes + 1);
    const auto started = std::chrono::steady_clock::now();

    auto xmlRead = ReadBoringXml(folder / "big.XML");
    ASSERT_TRUE(std::holds_alternative<ReadError>(xmlRead));
    EXPECT_EQ(std::get<ReadError>(xmlRead).reason, "the file is larger than 64 MB");

    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 0.1);
}

}  // namespace
}  // namespace qz
