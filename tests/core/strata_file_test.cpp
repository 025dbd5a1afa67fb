/*
 * Tests the strata reader and writer using files written as CP932 in a temporary folder. Three
 * layouts are read: plain .CLM depth-name pairs, TPJ Ge201 logs whose strata follow lines
 * beginning with -1, and GTJ Ge201 logs whose strata sit on lines beginning with 2000. A
 * successful read replaces the whole list and fills at most twenty entries. An error, an
 * unrecognised first line or a missing file leaves the list as it was. The writer emits twenty
 * lines and refuses files it could not read back as pairs, and saving a survey follows the same
 * rule for its named strata file.
 */
#include "document/strata_file.h"

#include "document/survey_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteCp932;

// Fills the leading slots in order and leaves the rest default-constructed, so tests can compare
// whole lists.
StrataList ListOf(std::initializer_list<Stratum> entries) {
    StrataList list{};
    int i = 0;
    for (const Stratum& s : entries) list[i++] = s;
    return list;
}

// Writes the text as CP932 and reads it straight back, returning the reader's outcome or its
// error.
std::variant<StrataLoad, ReadError> Load(const TempFolder& dir, const std::string& name, const std::string& text,
                                         StrataList& list) {
    WriteCp932(dir / name, text);
    return ReadStrataFile(dir / name, list);
}

TEST(StrataFile, ClmFileWithTwelvePairsLeavesEightFreeEntries) {
    TempFolder dir;
    std::string text;
    for (int i = 1; i <= 12; ++i) text += std::to_string(i) + ".5,\"層" + std::to_string(i) + "\"\r\n";
    // The old entries at slots 0 and 15 show that loading clears every slot the file does not
    // fill.
    StrataList list = ListOf({{99, "old"}});
    list[15] = {77, "old"};
    ASSERT_EQ(std::get<StrataLoad>(Load(dir, "a.clm", text, list)), StrataLoad::Loaded) << "extension in lower case";
    EXPECT_EQ(list[11], (Stratum{12.5f, "層12"}));
    EXPECT_EQ(list[12], Stratum{});
    EXPECT_EQ(list[15], Stratum{});
}

TEST(StrataFile, PairsAfterTheTwentiethAreIgnored) {
    TempFolder dir;
    std::string text;
    // Twenty-five pairs with depths 1 to 25; only depths 1 to 20 land, in slots 0 to 19.
    for (int i = 1; i <= 25; ++i) text += std::to_string(i) + ",\"s\"\r\n";
    StrataList list{};
    ASSERT_EQ(std::get<StrataLoad>(Load(dir, "a.CLM", text, list)), StrataLoad::Loaded);
    EXPECT_FLOAT_EQ(list[19].depth, 20);
    EXPECT_EQ(list[20], Stratum{}) << "the working slot is not filled from the file";
}

TEST(StrataFile, MalformedClmIsAnErrorAndLeavesTheList) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"1.5,\"a\"\r\nabc,\"b\"\r\n", "the depth of entry 2 is not a number: abc"},
        {"1.5,\"a\"\r\n2.5\r\n", "the file ends before the name of entry 2"},
        {"1.5,\"a\r\n", "a quoted name is not closed"},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        // Each case checks the list after the error, so the reader must parse the whole file
        // before it replaces any entry.
        StrataList list = ListOf({{3, "kept"}});
        auto result = Load(dir, "b.CLM", c.text, list);
        ASSERT_TRUE(std::holds_alternative<ReadError>(result)) << c.text;
        EXPECT_EQ(std::get<ReadError>(result).reason, c.reason);
        EXPECT_EQ(list[0], (Stratum{3, "kept"}));
    }
}

std::string TpjHeader() {
    std::string text = "TPJ Ge201\r\n";
    for (int i = 2; i <= 21; ++i) text += "header " + std::to_string(i) + "\r\n";
    return text;
}

TEST(StrataFile, TpjStrataFollowTheMinusOneLines) {
    struct Case {
        const char* name;
        std::string body;
        StrataList expected;
    };
    // In the first case, the lines between a stratum and its -1 line are skipped. A second -1
    // straight after the first ends the list, so 9 is never read. A line without a name item gives
    // depth 0 and an empty name.
    const Case cases[] = {
        {"two strata", "3.50 粘性土\r\nx\r\ny\r\n-1 0 0\r\n7.20 砂質土\r\nz\r\n-1\r\n-1\r\n9 not read\r\n",
         ListOf({{3.5f, "粘性土"}, {7.2f, "砂質土"}})},
        {"ends after -1", "3.50 粘性土\r\n-1\r\n", ListOf({{3.5f, "粘性土"}})},
        {"ends without -1", "3.50 粘性土\r\nmore\r\n", ListOf({{3.5f, "粘性土"}})},
        {"no name item", "abc\r\n", ListOf({{0, ""}})},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        // Three old entries show that every case clears what it does not fill.
        StrataList list = ListOf({{1, "old"}, {2, "old"}, {3, "old"}});
        ASSERT_EQ(std::get<StrataLoad>(Load(dir, "log.BOR", TpjHeader() + c.body, list)), StrataLoad::Loaded) << c.name;
        EXPECT_EQ(list, c.expected) << c.name;
    }
}

TEST(StrataFile, TpjStopsAfterTwentyStrata) {
    TempFolder dir;
    std::string body = "1 a\r\n";
    // Strata 1 to 25, each after a -1 line; reading stops once twenty are taken.
    for (int i = 2; i <= 25; ++i) body += "-1\r\n" + std::to_string(i) + " s\r\n";
    StrataList list{};
    ASSERT_EQ(std::get<StrataLoad>(Load(dir, "log.BOR", TpjHeader() + body, list)), StrataLoad::Loaded);
    EXPECT_FLOAT_EQ(list[19].depth, 20);
    EXPECT_EQ(list[20], Stratum{});
}

TEST(StrataFile, GtjTakesTheLinesBeginningWith2000) {
    TempFolder dir;
    StrataList list{};
    // The first 2000 line gives 12.3 and its name, and its extra item is ignored. In the last 2000
    // line the double space makes an empty depth item that reads as 0, so 12.30 becomes the name.
    ASSERT_EQ(std::get<StrataLoad>(Load(dir, "r.GAN",
                                        "GTJ Ge201 2002\r\n1000 x\r\n2000 12.30 軟岩 x\r\n3000 y\r\n2000  12.30 軟岩\r\n",
                                        list)),
              StrataLoad::Loaded);
    EXPECT_EQ(list, ListOf({{12.3f, "軟岩"}, {0, "12.30"}}));
}

TEST(StrataFile, UnrecognisedOrMissingFilesLeaveTheList) {
    // A GTJ first line is accepted as GTJ Ge201 alone or followed by 2002, but not with 2003 or a
    // trailing blank. TPJ needs its tag exactly and in capitals.
    for (const char* first : {"GTJ Ge201 2003", "GTJ Ge201 ", "TPJ Ge2010", "tpj ge201"}) {
        TempFolder dir;
        StrataList list = ListOf({{3, "kept"}});
        EXPECT_EQ(std::get<StrataLoad>(Load(dir, "x.BOR", std::string(first) + "\r\n2000 1 a\r\n", list)),
                  StrataLoad::NotRecognised)
            << first;
        EXPECT_EQ(list[0], (Stratum{3, "kept"}));
    }
    StrataList list = ListOf({{3, "kept"}});
    // A missing file is its own outcome rather than a ReadError.
    EXPECT_EQ(std::get<StrataLoad>(ReadStrataFile("/nonexistent/a.CLM", list)), StrataLoad::NoFile);
    EXPECT_EQ(list[0], (Stratum{3, "kept"}));
}

TEST(StrataFile, EmptyListIsWrittenAsTwentyFreeLines) {
    std::string expected;
    for (int i = 0; i < 20; ++i) expected += "0,\"\"\r\n";
    EXPECT_EQ(StrataFileText(StrataList{}), expected);
    // A double quote in a name is written as the full-width ＂, so the quoted field still closes;
    // rfind at 0 is a prefix test.
    EXPECT_EQ(StrataFileText(ListOf({{2.5f, "砂\"礫"}})).rfind("2.5,\"砂＂礫\"\r\n0,\"\"\r\n", 0), 0u);
}

TEST(StrataFile, WriterRefusesFilesThatAreNotStrataFiles) {
    struct Case {
        const char* name;
        const char* existing;   // nullptr: no file there
        bool written;
    };
    // A file is written only for .CLM names that are new, empty or already hold pairs. A TPJ or
    // GTJ log, free text, or any .BOR name is refused.
    const Case cases[] = {
        {"new.CLM", nullptr, true},
        {"old.clm", "1.5,\"a\"\r\n0,\"\"\r\n", true},
        {"empty.CLM", "", true},
        {"log.BOR", "TPJ Ge201\r\n", false},
        {"new.BOR", nullptr, false},   // would not be read back as a strata file
        {"notes.CLM", "my notes, kept\r\n", false},
        {"gtj.CLM", "GTJ Ge201\r\n2000 1 a\r\n", false},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        if (c.existing) WriteCp932(dir / c.name, c.existing);
        std::string before = c.existing ? ReadBytes(dir / c.name) : "";
        auto problem = WriteStrataFile(dir / c.name, ListOf({{4, "砂"}}));
        EXPECT_EQ(!problem, c.written) << c.name << (problem ? ": " + *problem : "");
        // A written file must begin with the new entry, a refused existing file must keep its
        // bytes, and a refused new name must leave nothing behind.
        if (c.written) {
            EXPECT_EQ(ReadBytes(dir / c.name).substr(0, 6), "4,\"\x8d\xbb\"");
        } else if (c.existing) {
            EXPECT_EQ(ReadBytes(dir / c.name), before) << c.name;
        } else {
            EXPECT_FALSE(std::filesystem::exists(dir / c.name)) << c.name;
        }
    }
}

// Saving a survey must never destroy the strata file it names.
TEST(StrataFile, SavingASurveyRewritesTheStrataFileOnlyWhenItsListIsTheFilesOwn) {
    TempFolder dir;
    const std::string strata = "2,\"盛土\"\r\n9,\"砂礫\"\r\n";
    WriteCp932(dir / "a.CLM", strata);
    Settings settings;

    Survey s;
    s.strataFile = "a.CLM";
    // Writing and then reading the survey loads a.CLM through its reference, which sets the flag
    // that allows a later rewrite.
    ASSERT_FALSE(WriteSurveyFile(dir / "a.gwa", s, settings));
    ASSERT_FALSE(ReadSurveyFile(dir / "a.gwa", s, settings));
    EXPECT_TRUE(s.strataLoadedOrEdited);

    // New keeps the reference but empties the list: Save must leave the file.
    s.Reset(settings);
    std::string note;
    ASSERT_FALSE(WriteSurveyFile(dir / "b.gwa", s, settings, &note));
    // The file keeps its exact original bytes and no note is produced.
    EXPECT_EQ(ReadBytes(dir / "a.CLM"), *Utf8ToCp932(strata));
    EXPECT_EQ(note, "");

    // Edited since: written, with the twenty lines of the layout.
    s.strata[0] = {5, "粘性土"};
    // With the flag marking the list as edited, the save rewrites a.CLM.
    s.strataLoadedOrEdited = true;
    ASSERT_FALSE(WriteSurveyFile(dir / "b.gwa", s, settings, &note));
    StrataList back{};
    ASSERT_EQ(std::get<StrataLoad>(ReadStrataFile(dir / "a.CLM", back)), StrataLoad::Loaded);
    EXPECT_EQ(back[0], (Stratum{5, "粘性土"}));
    std::string written = ReadBytes(dir / "a.CLM");
    // Twenty newlines: one per entry, filled or free.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 20);
}

TEST(StrataFile, SurveyImportedFromABoreholeLogIsSavedWithoutTouchingTheLog) {
    TempFolder dir;
    const std::string log = "GTJ Ge201\r\n2000 3.5 粘性土\r\n";
    WriteCp932(dir / "bh.GAN", log);
    Settings settings;
    Survey s;
    s.strataFile = "bh.GAN";
    ASSERT_FALSE(WriteSurveyFile(dir / "s.gwa", s, settings));
    ASSERT_FALSE(ReadSurveyFile(dir / "s.gwa", s, settings));
    EXPECT_EQ(s.strata[0], (Stratum{3.5f, "粘性土"}));

    std::string note;
    // The GTJ log loads as strata, but saving leaves it byte for byte and explains why in the note
    // instead of failing.
    ASSERT_FALSE(WriteSurveyFile(dir / "s.gwa", s, settings, &note));
    EXPECT_NE(note.find("not a .CLM file"), std::string::npos) << note;
    EXPECT_EQ(ReadBytes(dir / "bh.GAN"), *Utf8ToCp932(log));
}

TEST(StrataFile, SurveyFromElsewhereCannotMakeSaveOverwriteAnotherFile) {
    TempFolder dir;
    WriteCp932(dir / "important.CLM", "not a strata file at all\r\n");
    Settings settings;
    Survey s;
    s.strataFile = "important.CLM";
    s.strata[0] = {1, "a"};
    s.strataLoadedOrEdited = true;
    std::string note;
    // The survey save succeeds; only the strata write is refused and reported in the note, and the
    // unrelated file keeps its text.
    ASSERT_FALSE(WriteSurveyFile(dir / "s.gwa", s, settings, &note));
    EXPECT_NE(note.find("is not a strata file"), std::string::npos) << note;
    EXPECT_EQ(ReadBytes(dir / "important.CLM"), "not a strata file at all\r\n");
}

}  // namespace
}  // namespace qz
