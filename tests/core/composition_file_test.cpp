/*
 * Checks reading and writing of composition lists: eight slots, each a position, a survey path and
 * a legend, plus a remarks flag. The CMB file holds all of them as CP932 text with CRLF lines,
 * while the print list keeps only positions and paths. Readers return either the list or a
 * ReadError naming the file and a reason, and writers return a value that is false on success.
 * ResolveSlotPath places relative slot paths beside the list file.
 */
#include "composition/composition_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// Slots 0 and 2 used, slot 1 empty between them.
CompositionList TwoSlots() {
    // 20.5 and 20 are exact in float, so the round trips below can compare lists with plain
    // equality.
    CompositionList list;
    list.entries[0] = {"C:\\調査\\KB-1.GWA", 10, 20.5f, 1};
    list.entries[2] = {"KB-2.GWA", 150, 20, 2};
    list.noRemarks = true;
    return list;
}

// Each slot line is x, y, the quoted path and the legend, and empty slots write 0,0,"",0. The last
// line is 1 when noRemarks is set and 0 otherwise.
TEST(CompositionFile, CmbHoldsEightSlotLinesAndTheRemarksLine) {
    EXPECT_EQ(CompositionFileText(TwoSlots()),
              "10,20.5,\"C:\\調査\\KB-1.GWA\",1\r\n"
              "0,0,\"\",0\r\n"
              "150,20,\"KB-2.GWA\",2\r\n"
              "0,0,\"\",0\r\n0,0,\"\",0\r\n0,0,\"\",0\r\n0,0,\"\",0\r\n0,0,\"\",0\r\n"
              "1\r\n");
    CompositionList remarksShown = TwoSlots();
    remarksShown.noRemarks = false;
    EXPECT_TRUE(CompositionFileText(remarksShown).ends_with("0,0,\"\",0\r\n0\r\n"));
}

TEST(CompositionFile, CmbRoundTripInCp932) {
    test::TempFolder folder;
    const auto path = folder / "LIST.CMB";
    // The writer returns an error value that is empty on success.
    ASSERT_FALSE(WriteCompositionFile(path, TwoSlots()));
    // The folder name is stored in CP932: 調 is 0x92 0xB2.
    EXPECT_NE(test::ReadBytes(path).find("\\\x92\xb2"), std::string::npos);
    auto read = ReadCompositionFile(path);
    ASSERT_TRUE(std::holds_alternative<CompositionList>(read));
    EXPECT_EQ(std::get<CompositionList>(read), TwoSlots());
}

// Print list lines carry no legend and there is no remarks line, so reading back gives legend 0 in
// every slot and noRemarks false.
TEST(CompositionFile, PrintListKeepsPositionsAndPathsOnly) {
    test::TempFolder folder;
    const auto path = folder / kPrintListFileName;
    ASSERT_FALSE(WritePrintList(path, TwoSlots()));
    const std::string text = test::ReadBytes(path);
    EXPECT_TRUE(text.starts_with("10,20.5,\"C:\\\x92\xb2\x8d\xb8\\KB-1.GWA\"\r\n0,0,\"\"\r\n150,20,\"KB-2.GWA\"\r\n"));
    EXPECT_TRUE(text.ends_with("0,0,\"\"\r\n0,0,\"\"\r\n"));
    auto read = ReadPrintList(path);
    ASSERT_TRUE(std::holds_alternative<CompositionList>(read));
    CompositionList expected = TwoSlots();
    for (CompositionSlot& slot : expected.entries) slot.legend = 0;
    expected.noRemarks = false;
    EXPECT_EQ(std::get<CompositionList>(read), expected);
}

// For a missing file the error's file names it; the two short files below share one reason.
TEST(CompositionFile, UnreadableOrShortFilesAreRefusedWithTheirName) {
    test::TempFolder folder;
    auto missing = ReadCompositionFile(folder / "NONE.CMB");
    ASSERT_TRUE(std::holds_alternative<ReadError>(missing));
    EXPECT_NE(std::get<ReadError>(missing).file.find("NONE.CMB"), std::string::npos);

    // A composition file without its remarks line, and a print list cut off in a slot.
    std::string eightLines;
    for (int i = 0; i < 8; ++i) eightLines += "0,0,\"\",0\r\n";
    test::WriteBytes(folder / "SHORT.CMB", eightLines);
    // The second slot stops after its y, before its path.
    test::WriteBytes(folder / "SHORT.DAT", "10,20,\"A.GWA\"\r\n0,0\r\n");
    for (auto read : {ReadCompositionFile(folder / "SHORT.CMB"), ReadPrintList(folder / "SHORT.DAT")}) {
        ASSERT_TRUE(std::holds_alternative<ReadError>(read));
        EXPECT_EQ(std::get<ReadError>(read).reason, "the file ends before its last field");
    }
}

// A text file, a survey file and a list whose remarks line is no number are refused; blanks around
// fields, signs and exponents are accepted.
TEST(CompositionFile, OtherFilesAreRefusedAsNoCompositionFile) {
    test::TempFolder folder;
    std::string emptySlots;
    for (int i = 0; i < 7; ++i) emptySlots += "0,0,\"\",0\r\n";
    struct Case { const char* name; std::string text; bool accepted; };
    const Case cases[] = {
        {"README.md", "# Quzerin\n\nQuzerin charts groundwater surveys.\n", false},
        {"KB-1.GWA", "\"QZR004\"\r\n\"KB-1\",\"\",\"\",200,25,\"\"\r\n" + emptySlots + "0\r\n", false},
        {"SWITCH.CMB", "0,0,\"\",0\r\n" + emptySlots + "yes\r\n", false},
        // Signs, exponents and blanks as other writers put them.
        {"OTHER.CMB", " -5 , 1.5E-02 , \"A B.GWA\" , 1\r\n" + emptySlots + "0\r\n", true},
    };
    for (const Case& c : cases) {
        test::WriteBytes(folder / c.name, c.text);
        auto read = ReadCompositionFile(folder / c.name);
        EXPECT_EQ(std::holds_alternative<CompositionList>(read), c.accepted) << c.name;
        // Only a returned ReadError is checked for its reason.
        if (!c.accepted && std::holds_alternative<ReadError>(read)) {
            EXPECT_EQ(std::get<ReadError>(read).reason, "not a composition file") << c.name;
        }
    }
}

TEST(CompositionFile, WriteFailureIsReported) {
    test::TempFolder folder;
    // The folder does not exist, so the write fails and a true error value comes back.
    EXPECT_TRUE(WriteCompositionFile(folder / "no-such-folder" / "LIST.CMB", TwoSlots()));
}

// Relative paths are joined to the list's folder, with backslashes turned into separators and ".."
// left in place; an absolute path is kept as it is.
TEST(CompositionFile, RelativeSurveyPathsAreTakenFromTheListFolder) {
    const std::filesystem::path list = "/data/lists/KB.CMB";
    EXPECT_EQ(ResolveSlotPath("KB-1.GWA", list), std::filesystem::path("/data/lists/KB-1.GWA"));
    EXPECT_EQ(ResolveSlotPath("..\\surveys\\KB-2.GWA", list), std::filesystem::path("/data/lists/../surveys/KB-2.GWA"));
    EXPECT_EQ(ResolveSlotPath("/srv/KB-3.GWA", list), std::filesystem::path("/srv/KB-3.GWA"));
}

}  // namespace
}  // namespace qz
