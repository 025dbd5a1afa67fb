// The working copy of the composition dialog, without widgets.
#include "app/nup/composition_dialog_model.h"

#include "composition/composition_file.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qz {
namespace {

// Every model in a test is built from the same remembered object. The tests expect a save to be
// seen by a later model and a failed open to leave lastOpened empty.
struct CompositionModelTest : ::testing::Test {
    QTemporaryDir dir;
    CompositionPaths remembered;
    std::filesystem::path folder() const { return dir.path().toStdString(); }
    std::string File(const char* name) const { return (folder() / name).string(); }
};

TEST_F(CompositionModelTest, WithoutPrintListEverySlotShowsZeroAndNoFile) {
    CompositionDialogModel model(folder(), remembered);
    // Load returns false when the folder holds no print list, and every slot then shows its
    // defaults.
    EXPECT_FALSE(model.Load());
    for (int slot = 0; slot < kCompositionSlots; ++slot) {
        const auto& texts = model.Texts(slot);
        // The four texts together make "000": x, y and legend show "0", and the path is empty.
        EXPECT_EQ(texts.x + texts.y + texts.path + texts.legend, "000") << slot;
    }
    EXPECT_EQ(model.caption(), "複数ファイルの作図");
}

TEST_F(CompositionModelTest, PositionsShowAsIntegersOnLeavingAndAreTakenSo) {
    struct Case { const char* typed; const char* shown; float value; };
    // A text that is no number gives back what the box showed (here 0).
    const Case cases[] = {{"12.6", "13", 13}, {"12.4", "12", 12}, {"12.5", "13", 13}, {"-3.5", "-4", -4},
                          {"abc", "0", 0},   {"", "0", 0},       {"40mm", "0", 0},    {"４０", "40", 40}};
    for (const Case& c : cases) {
        CompositionDialogModel model(folder(), remembered);
        model.Load();
        model.TypeX(1, c.typed);
        model.TypeY(1, c.typed);
        // Taken as shown even before the box is left.
        EXPECT_EQ(model.ListFromBoxes().entries[1].x, c.value) << c.typed;
        EXPECT_EQ(model.LeaveX(1), c.shown) << c.typed;
        EXPECT_EQ(model.LeaveY(1), c.shown) << c.typed;
        EXPECT_EQ(model.ListFromBoxes().entries[1].y, c.value) << c.typed;
    }
}

TEST_F(CompositionModelTest, LegendPositionIsTheTypedValueRounded) {
    CompositionDialogModel model(folder(), remembered);
    model.Load();
    model.TypeLegend(4, "1.6");
    // The box keeps "1.6" as typed, while the list takes the rounded 2. A non-number gives 0.
    EXPECT_EQ(model.Texts(4).legend, "1.6");
    EXPECT_EQ(model.ListFromBoxes().entries[4].legend, 2);
    model.TypeLegend(4, "x");
    EXPECT_EQ(model.ListFromBoxes().entries[4].legend, 0);
}

TEST_F(CompositionModelTest, ClearEmptiesTheBoxesAndTheRemarksBox) {
    CompositionDialogModel model(folder(), remembered);
    model.Load();
    model.TypeX(0, "10");
    model.TypePath(0, "A.GWA");
    model.TypeLegend(0, "2");
    model.SetNoRemarks(true);
    model.Clear();
    const auto& texts = model.Texts(0);
    // After Clear, x, y and path are empty while the legend shows "0". The no-remarks switch is
    // off, and the list equals a default one.
    EXPECT_EQ(texts.x + texts.y + texts.path, "");
    EXPECT_EQ(texts.legend, "0");
    EXPECT_FALSE(model.noRemarks());
    EXPECT_EQ(model.ListFromBoxes(), CompositionList{});
}

TEST_F(CompositionModelTest, SaveAndOpenKeepTheListTheSwitchAndThePaths) {
    CompositionDialogModel model(folder(), remembered);
    model.Load();
    // Before anything is remembered, both dialogs propose the default name.
    EXPECT_EQ(model.ProposedOpenName(), "QZRCOMB.CMB");
    EXPECT_EQ(model.ProposedSaveName(), "QZRCOMB.CMB");
    model.TypeX(0, "10");
    model.TypePath(0, "/surveys/KB-1.GWA");
    model.TypeLegend(0, "1");
    model.SetNoRemarks(true);
    // SaveFile and OpenFile return an empty result on success, so a false value means no error.
    ASSERT_FALSE(model.SaveFile(File("A.CMB")));
    EXPECT_EQ(model.caption(), "複数ファイルの作図 - " + File("A.CMB"));

    // Another opening of the dialog proposes the remembered names.
    CompositionDialogModel next(folder(), remembered);
    next.Load();
    // The next model proposes the saved file for saving, and after opening it proposes the same
    // file for opening as well.
    EXPECT_EQ(next.ProposedSaveName(), File("A.CMB"));
    ASSERT_FALSE(next.OpenFile(File("A.CMB")));
    EXPECT_EQ(next.ProposedOpenName(), File("A.CMB"));
    EXPECT_TRUE(next.noRemarks());
    EXPECT_EQ(next.Texts(0).legend, "1");
    EXPECT_EQ(next.ListFromBoxes(), model.ListFromBoxes());
}

// Paths in a list are resolved against the list file's folder, and backslashes are accepted. So
// "..\\KB-2.GWA" in lists/R.CMB shows as folder/KB-2.GWA.
TEST_F(CompositionModelTest, OpeningShowsRelativePathsFromTheFilesFolder) {
    ASSERT_TRUE(QDir(dir.path()).mkpath("lists"));
    CompositionList list;
    list.entries[0].path = "KB-1.GWA";
    list.entries[1].path = "..\\KB-2.GWA";
    ASSERT_FALSE(WriteCompositionFile(folder() / "lists" / "R.CMB", list));
    CompositionDialogModel model(folder(), remembered);
    model.Load();
    ASSERT_FALSE(model.OpenFile(File("lists/R.CMB")));
    EXPECT_EQ(model.Texts(0).path, File("lists/KB-1.GWA"));
    EXPECT_EQ(model.Texts(1).path, File("KB-2.GWA"));
}

TEST_F(CompositionModelTest, FailedOpenChangesNothing) {
    CompositionDialogModel model(folder(), remembered);
    model.Load();
    model.TypePath(2, "A.GWA");
    auto error = model.OpenFile(File("NONE.CMB"));
    ASSERT_TRUE(error);
    // The error names the file that could not be opened.
    EXPECT_NE(error->file.find("NONE.CMB"), std::string::npos);
    // The typed path, the caption and the remembered open name all stay as they were before the
    // failed open.
    EXPECT_EQ(model.Texts(2).path, "A.GWA");
    EXPECT_EQ(model.caption(), "複数ファイルの作図");
    EXPECT_EQ(remembered.lastOpened, "");
}

}  // namespace
}  // namespace qz
