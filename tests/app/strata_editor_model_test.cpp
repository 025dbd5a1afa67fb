// The strata editor's rules without its widgets: paging, insert and delete
// with the working slot 20, the item list, the save names and the file steps.
#include "app/strata_editor/strata_editor_model.h"
#include "app/strata_editor/strata_save_name.h"

#include "../core/temp_folder.h"
#include "document/item_list.h"
#include "document/strata_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qz {
namespace {

using Names = std::vector<std::string>;

// A list of "A" (1 m), "B" (2 m), ...: `count` entries from index 0.
StrataList Lettered(int count) {
    // Entry i gets depth i + 1 and the letter 'A' + i, so count must stay within the list and
    // within 26 letters.
    StrataList list{};
    for (int i = 0; i < count; ++i) list[i] = {static_cast<float>(i + 1), std::string(1, static_cast<char>('A' + i))};
    return list;
}

// One character per entry: '.' for a free entry (depth 0 and no name), else the first byte of its
// name.
std::string Letters(const StrataList& list, int upTo = kStrataSlots) {
    std::string s;
    for (int i = 0; i < upTo; ++i) s += list[i].depth == 0 && list[i].name.empty() ? '.' : list[i].name[0];
    return s;
}

TEST(StrataEditorModel, InsertAndDeleteMoveTheEntriesAfterTheCurrentLine) {
    struct Case {
        const char* what;
        int filled;            // entries A, B, C, ... from index 0
        const char* leftBySlot; // what a chart drawing left in slot 20 ("" none)
        int page, line;
        const char* steps;     // I insert, D delete
        const char* entries;   // indices 0 to 19 afterwards, "." free
    };
    const Case cases[] = {
        {"insert on B doubles it", 3, "", 0, 1, "I", "ABBC................"},
        {"delete on B closes the gap", 3, "", 0, 1, "D", "AC.................."},
        {"insert then delete restores", 3, "", 0, 1, "ID", "ABC................."},
        {"delete on page 1 moves 12 to 20 up", 20, "", 1, 0, "D", "ABCDEFGHIJLMNOPQRST."},
        {"insert then delete on page 1 restores entry 20", 20, "", 1, 0, "ID", "ABCDEFGHIJKLMNOPQRST"},
        {"insert on entry 20 keeps it", 20, "", 1, 9, "I", "ABCDEFGHIJKLMNOPQRST"},
        {"insert, delete on entry 20 restores", 20, "", 1, 9, "ID", "ABCDEFGHIJKLMNOPQRST"},
        {"a drawing's slot is not brought back", 20, "Z", 1, 0, "D", "ABCDEFGHIJLMNOPQRST."},
        {"two inserts push the old entry 20 out", 20, "", 0, 0, "IIDD", "ABCDEFGHIJKLMNOPQRS."},
    };
    for (const Case& c : cases) {
        Survey survey;
        survey.strata = Lettered(c.filled);
        // A leftover in slot 20 (Z, 30 m) models what a chart drawing left. A delete must not move
        // it into entry 19.
        if (*c.leftBySlot) survey.strata[kStrataSlots] = {30, c.leftBySlot};
        StrataEditorModel model(survey, DefaultItemList());
        model.SetPage(c.page);
        model.SetCurrentLine(c.line);
        // The conditional runs one step per character for its side effect.
        for (const char* step = c.steps; *step; ++step) *step == 'I' ? model.Insert() : model.Delete();
        EXPECT_EQ(Letters(survey.strata), c.entries) << c.what;
        if (std::string(c.steps).back() == 'D') {
            // After a final delete, slot 20 must be empty again.
            EXPECT_EQ(survey.strata[kStrataSlots], Stratum{}) << c.what;
        }
    }
}

TEST(StrataEditorModel, PagesShowTheirEntriesAndLabels) {
    Survey survey;
    survey.strata[0] = {2, "粘性土"};
    survey.strata[1] = {0, "名だけ"};
    survey.strata[10] = {12.345f, "軟岩"};
    StrataEditorModel model(survey, DefaultItemList());
    EXPECT_EQ(StrataEditorModel::LineLabel(0, 0), "(&1)");
    EXPECT_EQ(StrataEditorModel::LineLabel(0, 9), "(1&0)");
    EXPECT_EQ(StrataEditorModel::LineLabel(1, 0), "(1&1)");
    EXPECT_EQ(StrataEditorModel::LineLabel(1, 9), "(2&0)");
    EXPECT_EQ(model.DepthShown(0), "2.00");
    EXPECT_EQ(model.NameShown(0), "粘性土");
    // A free entry shows no depth; its name shows on the page display only.
    EXPECT_EQ(model.DepthShown(1), "");
    EXPECT_EQ(model.NameShown(1), "名だけ");
    EXPECT_EQ(model.NameShownAtOpening(1), "");
    model.SetPage(1);
    EXPECT_EQ(model.IndexOf(0), 10);
    // 12.345f is stored slightly above 12.345, so two decimals give 12.35.
    EXPECT_EQ(model.DepthShown(0), "12.35");
    // Full-width digits and point are read like ASCII, and an empty text becomes "0.00".
    EXPECT_EQ(StrataEditorModel::DepthOnLeaving("3.456"), "3.46");
    EXPECT_EQ(StrataEditorModel::DepthOnLeaving("３．４５６"), "3.46");
    EXPECT_EQ(StrataEditorModel::DepthOnLeaving(""), "0.00");
}

TEST(StrataEditorModel, OnlyARealChangeMarksTheListEdited) {
    Survey survey;
    survey.strata[0] = {2, "粘性土"};
    StrataEditorModel model(survey, DefaultItemList());
    model.TypeDepth(0, "2.00");
    model.TypeName(0, "粘性土");
    model.TypeDepth(5, "");
    model.SetCurrentLine(4);
    model.Insert();
    model.Delete();
    EXPECT_FALSE(survey.strataLoadedOrEdited) << "typing what is there, or moving free entries, changes nothing";
    // A different depth is stored and sets the flag.
    model.TypeDepth(0, "2.5");
    EXPECT_EQ(survey.strata[0].depth, 2.5f);
    EXPECT_TRUE(survey.strataLoadedOrEdited);
}

TEST(StrataEditorModel, ClearEmptiesTheListAndTheReference) {
    Survey survey;
    survey.strata = Lettered(20);
    survey.strataFile = "/x/KB.CLM";
    StrataEditorModel model(survey, DefaultItemList());
    model.Clear();
    EXPECT_EQ(survey.strata, StrataList{});
    EXPECT_EQ(survey.strataFile, "");
    // The file box still shows the name; a save proposes it.
    EXPECT_EQ(model.shownFileName(), "/x/KB.CLM");
    EXPECT_TRUE(model.BeginSave(true));
    EXPECT_EQ(model.ProposedSaveName(), "/x/KB.CLM");
}

TEST(StrataEditorModel, ADepthThatIsNoNumberIsRefusedAndNotStored) {
    struct Case {
        const char* typed;
        bool refused;
    };
    // Refused: no digit at all, a letter before or after the number. Accepted: a leading space, a
    // minus sign, empty, zero, full-width digits with "。" as the point, and a full-width minus.
    // Only refused texts are checked for leaving the stored depth alone.
    const Case cases[] = {{"abc", true}, {"-", true}, {".", true}, {"m5", true}, {"5.5", false}, {"7m", true},
                          {" .5", false}, {"-1", false}, {"", false},  {"0", false}, {"７。５", false},
                          {"－１", false}};
    for (const Case& c : cases) {
        Survey survey;
        survey.strata[0] = {2, "A"};
        survey.strata[1] = {5, "B"};
        StrataEditorModel model(survey, DefaultItemList());
        EXPECT_EQ(StrataEditorModel::RefusesDepth(c.typed), c.refused) << c.typed;
        model.TypeDepth(1, c.typed);
        if (c.refused) {
            EXPECT_EQ(survey.strata[1].depth, 5) << c.typed;
        }
    }
}

TEST(StrataEditorItemList, AUsedNameMovesToTheFront) {
    Names twenty;
    for (int i = 1; i <= 20; ++i) twenty.push_back("n" + std::to_string(i));
    Names twentyWithNewFirst = {"new"};
    // The expected list after a new name: "new" followed by n1 to n19, so n20 drops out at the
    // 20-name limit.
    twentyWithNewFirst.insert(twentyWithNewFirst.end(), twenty.begin(), twenty.end() - 1);
    Names n7First = {"n7"};
    for (const std::string& n : twenty)
        if (n != "n7") n7First.push_back(n);
    struct Case {
        const char* what;
        Names before;
        std::string used;
        bool changed;
        Names after;
    };
    const Case cases[] = {
        {"a new name goes first", {"粘性土", "砂質土"}, "礫", true, {"礫", "粘性土", "砂質土"}},
        {"a known name moves up", {"粘性土", "砂質土", "軟岩"}, "軟岩", true, {"軟岩", "粘性土", "砂質土"}},
        {"the first name stays", {"粘性土", "砂質土"}, "粘性土", false, {"粘性土", "砂質土"}},
        {"an empty name changes nothing", {"粘性土"}, "", false, {"粘性土"}},
        {"a new name pushes the 20th out", twenty, "new", true, twentyWithNewFirst},
        {"a known name keeps all 20", twenty, "n7", true, n7First},
    };
    for (const Case& c : cases) {
        Names items = c.before;
        // MoveNameToFront reports whether the list changed. An empty name and the name already
        // first change nothing.
        EXPECT_EQ(MoveNameToFront(items, c.used), c.changed) << c.what;
        EXPECT_EQ(items, c.after) << c.what;
    }
}

TEST(StrataSaveName, OnlyTheFileNamesExtensionBecomesClm) {
    struct Case {
        const char* chosen;
        const char* saved;
    };
    const Case cases[] = {
        {"C:\\x\\bh1", "C:\\x\\bh1.CLM"},
        {"C:\\x\\bh1.txt", "C:\\x\\bh1.CLM"},
        {"C:\\x\\my.data\\bh1", "C:\\x\\my.data\\bh1.CLM"},
        {"/home/u/my.data/bh1", "/home/u/my.data/bh1.CLM"},
        {"/home/u/bh1.CLM", "/home/u/bh1.CLM"},
        // On this system the case is part of the name: the chosen file is written.
        {"/home/u/bh1.clm", "/home/u/bh1.clm"},
        {"/home/u/bh1.Clm", "/home/u/bh1.Clm"},
        {"/home/u/bh1.v2.txt", "/home/u/bh1.v2.CLM"},
        {"/home/u/bh1.", "/home/u/bh1.CLM"},
        {"/home/u/bh1.CLMX", "/home/u/bh1.CLM"},
    };
    // Only the file name's last extension is replaced; dots in folder names are ignored, with "\\"
    // or "/" as separator. "CLM" in any letter case is kept, a trailing dot gains CLM, and "CLMX"
    // is replaced.
    for (const Case& c : cases) EXPECT_EQ(StrataSaveName(c.chosen), c.saved) << c.chosen;
    // WithStrataExtension replaces any extension. StrataExtensionKey is empty when the file name
    // has none, and ".clmx" gives "CLM".
    EXPECT_EQ(WithStrataExtension("/x/KB-1.BOR"), "/x/KB-1.CLM");
    EXPECT_EQ(StrataExtensionKey("/x/my.data/bh1"), "");
    EXPECT_EQ(StrataExtensionKey("/x/bh1.clmx"), "CLM");
}

class StrataEditorFiles : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    test::TempFolder folder;
    Survey survey;
};

// BeginSave(overwrite) returns whether a name must be asked for. Only the overwrite button with an
// existing .CLM reference writes without asking. A .BOR reference is changed to its .CLM name at
// once.
TEST_F(StrataEditorFiles, TheSaveButtonsAskForANameUnlessAStrataFileIsThere) {
    test::WriteBytes(folder / "KB.CLM", "1.5,\"A\"\r\n");
    test::WriteBytes(folder / "KB.BOR", "TPJ Ge201\r\n");
    struct Case {
        std::string reference;
        bool overwrite;
        bool asks;
        std::string referenceAfter;
    };
    const Case cases[] = {
        {Path("KB.CLM"), true, false, Path("KB.CLM")},
        {Path("KB.CLM"), false, true, Path("KB.CLM")},
        {Path("KB.BOR"), true, true, Path("KB.CLM")},
        {Path("KB.BOR"), false, true, Path("KB.CLM")},
        {Path("missing.CLM"), true, true, Path("missing.CLM")},
        {"", true, true, ""},
    };
    // One survey serves all cases; each case sets the reference before building its model.
    for (const Case& c : cases) {
        survey.strataFile = c.reference;
        StrataEditorModel model(survey, DefaultItemList());
        EXPECT_EQ(model.BeginSave(c.overwrite), c.asks) << c.reference << " " << c.overwrite;
        EXPECT_EQ(survey.strataFile, c.referenceAfter) << c.reference;
    }
}

TEST_F(StrataEditorFiles, ARelativeReferenceIsTakenFromTheSurveysFolder) {
    test::WriteBytes(folder / "KB.CLM", "1.5,\"A\"\r\n");
    survey.surveyPath = Path("KB.GWA");
    survey.strataFile = "KB.CLM";
    survey.strata[0] = {2, "B"};
    StrataEditorModel model(survey, DefaultItemList());
    // The relative "KB.CLM" is resolved in the survey's folder, so it counts as existing and no
    // name is asked.
    ASSERT_FALSE(model.BeginSave(true));
    EXPECT_EQ(model.ProposedSaveName(), Path("KB.CLM"));
    // WriteToReference returns a false value on success. Each entry is written as "depth,\"name\""
    // with CRLF, and the free entry after B starts "0,".
    ASSERT_FALSE(model.WriteToReference());
    EXPECT_EQ(test::ReadBytes(folder / "KB.CLM").substr(0, 9), "2,\"B\"\r\n0,");
    // The reference stays relative after the write.
    EXPECT_EQ(survey.strataFile, "KB.CLM");
}

TEST_F(StrataEditorFiles, AFailedSaveLeavesTheReferenceAsItWas) {
    test::WriteBytes(folder / "KB.BOR", "TPJ Ge201\r\n");
    test::WriteBytes(folder / "notes.CLM", "these are not strata\r\n");
    test::WriteBytes(folder / "afile", "x");
    struct Case {
        const char* what;
        std::string chosen;
    };
    const Case cases[] = {
        {"a folder that is a file", Path("afile/bh1")},
        {"an existing file that is not a strata file", Path("notes.CLM")},
    };
    for (const Case& c : cases) {
        survey.strataFile = Path("KB.BOR");
        survey.strata = Lettered(3);
        StrataEditorModel model(survey, DefaultItemList());
        ASSERT_TRUE(model.BeginSave(true));
        // BeginSave has changed the reference to the .CLM name. SaveAs must restore it on failure.
        EXPECT_EQ(survey.strataFile, Path("KB.CLM")) << "the borehole-log name turns into its .CLM name";
        auto problem = model.SaveAs(c.chosen);
        ASSERT_TRUE(problem) << c.what;
        // The problem names a file inside the temporary folder and gives a non-empty reason.
        EXPECT_NE(problem->file.find(folder.path().string()), std::string::npos) << c.what;
        EXPECT_FALSE(problem->reason.empty()) << c.what;
        EXPECT_EQ(survey.strataFile, Path("KB.BOR")) << c.what;
        EXPECT_EQ(Letters(survey.strata, 4), "ABC.") << c.what;
    }
    // The existing non-strata file was not overwritten, and the .BOR file was left as it was.
    EXPECT_EQ(test::ReadBytes(folder / "notes.CLM"), "these are not strata\r\n");
    EXPECT_EQ(test::ReadBytes(folder / "KB.BOR"), "TPJ Ge201\r\n");
}

TEST_F(StrataEditorFiles, OpenLoadsOrReportsAndChangesNothing) {
    // Written in code page 932, the encoding the Japanese names are read in.
    test::WriteCp932(folder / "KB.CLM", "1.5,\"盛土\"\r\n4,\"粘性土\"\r\n");
    test::WriteBytes(folder / "bad.CLM", "x,\"A\"\r\n");
    test::WriteBytes(folder / "log.BOR", "ABC Ge201\r\n");
    struct Case {
        const char* name;
        bool loads;
    };
    const Case cases[] = {{"KB.CLM", true}, {"bad.CLM", false}, {"log.BOR", false}, {"missing.CLM", false}};
    for (const Case& c : cases) {
        survey.strata = Lettered(3);
        survey.strataFile = "/before/ref.CLM";
        survey.strataLoadedOrEdited = false;
        StrataEditorModel model(survey, DefaultItemList());
        model.SetPage(1);
        // Open is called from page 1 to show that a load goes back to page 0.
        auto problem = model.Open(Path(c.name));
        // Open returns an empty value on success and a problem on failure.
        EXPECT_EQ(!problem, c.loads) << c.name;
        if (c.loads) {
            EXPECT_EQ(survey.strataFile, Path(c.name));
            EXPECT_EQ(survey.strata[1], (Stratum{4, "粘性土"}));
            // A load replaces the whole list, so entry 2 (C before) is free afterwards.
            EXPECT_EQ(survey.strata[2], Stratum{});
            EXPECT_EQ(model.page(), 0);
            EXPECT_TRUE(survey.strataLoadedOrEdited);
        } else {
            // On failure the problem names the chosen path, and the reference, the entries and the
            // edit flag stay as before.
            EXPECT_EQ(problem->file, Path(c.name)) << c.name;
            EXPECT_EQ(survey.strataFile, "/before/ref.CLM") << c.name;
            EXPECT_EQ(Letters(survey.strata, 4), "ABC.") << c.name;
            EXPECT_FALSE(survey.strataLoadedOrEdited) << c.name;
        }
    }
}

}  // namespace
}  // namespace qz
