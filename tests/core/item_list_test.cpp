/*
 * Checks that the item list round-trips through a file in a folder: a missing file is created
 * holding the default names, saving drops empty names, and loading keeps at most twenty quoted
 * lines.
 */
#include "document/item_list.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteCp932;

TEST(ItemList, MissingFileIsCreatedWithTheTenDefaultNames) {
    TempFolder dir;
    std::vector<std::string> names = LoadItemList(dir.path());
    EXPECT_EQ(names, DefaultItemList());
    EXPECT_EQ(names.front(), "粘性土");
    EXPECT_EQ(names.back(), "基岩");
    // The file begins with the first default name in quotes and a CRLF, as CP932 bytes.
    EXPECT_EQ(ReadBytes(dir / kItemListFileName).substr(0, 10), *Utf8ToCp932("\"粘性土\"\r\n"));
    EXPECT_EQ(LoadItemList(dir.path()), DefaultItemList());
}

TEST(ItemList, SavesNonEmptyNamesInOrderAndKeepsTwentyOnLoad) {
    TempFolder dir;
    std::vector<std::string> names;
    for (int i = 0; i < 25; ++i) names.push_back(i == 3 ? "" : "名" + std::to_string(i));
    // A falsy result means the save worked; entry 3 is empty and is skipped, so 名4 moves up to
    // index 3.
    ASSERT_FALSE(SaveItemList(dir.path(), names));
    std::vector<std::string> read = LoadItemList(dir.path());
    ASSERT_EQ(read.size(), 20u);
    EXPECT_EQ(read[2], "名2");
    EXPECT_EQ(read[3], "名4");
    EXPECT_EQ(read[19], "名20");

    WriteCp932(dir / kItemListFileName, "\"a, b\"\r\n\"\"\r\n\"c\"\r\n");
    EXPECT_EQ(LoadItemList(dir.path()), (std::vector<std::string>{"a, b", "c"}));
}

}  // namespace
}  // namespace qz
