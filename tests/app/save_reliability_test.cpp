// Saving loses nothing: Save As into another folder keeps the survey's test
// and logging files, a letter cannot be typed into a month or day cell, and
// readings below an empty row are dropped only when the user says so.
#include "support/test_paths.h"
#include "main_window_fixture.h"
#include "run_program.h"

#include "common/text_file.h"

#include <QAction>
#include <QDir>

#include <filesystem>

namespace qz {
namespace {

// Builds on the main window fixture; the helpers trigger menu actions by object name and run the
// command-line program on saved surveys.
class SaveReliabilityTest : public MainWindowTest {
protected:
    // Triggers the action with this object name, as choosing it from the menu would.
    void Run(const char* action) { window->findChild<QAction*>(action)->trigger(); }
    std::filesystem::path Folder() const { return folder.path().toStdString(); }
    // The tests found, without the first column (the survey's own path).
    std::string Results(const std::filesystem::path& survey) const {
        // Settings come from a "settings" folder inside the temporary folder, and standard error
        // is merged in. cut keeps the fields from the second on, so the same tests read from a
        // survey at another path compare equal.
        return test::RunCommandLine("QUZERIN_HOME=" + (Folder() / "settings").string() + " " + QUZERIN_BINARY +
                                    " results " + survey.string() + " --format csv 2>&1 | cut -d, -f2-")
            .second;
    }
};

TEST_F(SaveReliabilityTest, SaveAsIntoAnotherFolderKeepsTheTestsAndLoggingFile) {
    const auto site = Folder() / "site";
    std::filesystem::create_directories(site);
    std::filesystem::create_directories(Folder() / "elsewhere");
    // Copies every example whose name starts with KB-1 or KB1 into site; rfind from 0 that returns
    // 0 is a starts-with test.
    for (const auto& entry : std::filesystem::directory_iterator(QUZERIN_EXAMPLES))
        if (entry.path().filename().string().rfind("KB-1", 0) == 0 || entry.path().filename().string().rfind("KB1", 0) == 0)
            std::filesystem::copy_file(entry.path(), site / entry.path().filename());
    // The results before the move are the reference. KB1P01.AQT must be found ok first, so an
    // empty listing cannot pass as equal.
    const std::string before = Results(site / "KB-1.GWA");
    ASSERT_NE(before.find("KB1P01.AQT,ok"), std::string::npos) << before;

    window->OpenSurveyFile(QString::fromStdString((site / "KB-1.GWA").string()));
    const auto moved = Folder() / "elsewhere" / "KB-1.GWA";
    // The faked save dialog answers with this path, so Save As writes into elsewhere.
    dialogs->fileAnswers.push_back(QString::fromStdString(moved.string()));
    Run("mnuSaveAs");
    // Only the save dialog may have been asked; on failure the text of the last dialog is printed.
    ASSERT_EQ(dialogs->asked.size(), 1u) << dialogs->asked.back().text.toStdString();

    // The same results from the moved survey mean its references still reach the test files left
    // in site.
    EXPECT_EQ(Results(moved), before);
    EXPECT_EQ(window->survey().loggingFile, (site / "KB-1.SDT").string());
    // The test-file folder shown is still site, with a trailing slash.
    EXPECT_EQ(Text("AqtPath").toStdString(), site.string() + "/");
    // The strata file stays where its reference points, and is not copied.
    EXPECT_TRUE(std::filesystem::exists(site / "KB-1.CLM"));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "elsewhere" / "KB-1.CLM"));
}

// Each case empties the cell and types key by key; shown is what is left, since refused keys leave
// no trace. "13" stops at "1" because 13 is no month, "32" stops at "3", and "-", "." and "e" are
// dropped; in "4e1" the 1 would make 41, over 31, so only "4" stays.
TEST_F(SaveReliabilityTest, MonthAndDayCellsTakeOnlyWholeNumbersInTheirRange) {
    const struct {
        const char* cell;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"Bmonth", "abc", ""}, {"Bmonth", "1x2", "12"}, {"Bmonth", "13", "1"}, {"Bmonth", "-5.", "5"},
        {"Bday", "31", "31"},  {"Bday", "32", "3"},    {"Bday", "4e1", "4"},
    };
    for (const auto& c : cases) {
        Focus(Cell(c.cell, 3));
        Edit(Cell(c.cell, 3))->selectAll();
        // Delete removes the selected text, so the typed keys start from an empty cell.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClicks(QApplication::focusWidget(), c.typed);
        EXPECT_EQ(Text(Cell(c.cell, 3)), c.shown) << c.cell << " " << c.typed;
    }
}

TEST_F(SaveReliabilityTest, SaveWithAGapAsksBeforeDroppingTheRowsBelowIt) {
    // Rows 0, 1 and 3 get a date and row 2 stays empty, which is the gap.
    for (int line : {0, 1, 3}) {
        Type(Cell("Bmonth", line), "5");
        Type(Cell("Bday", line), QString::number(line + 1));
    }
    const QString path = QDir(folder.path()).filePath("gap.GWA");
    dialogs->fileAnswers.push_back(path);
    Run("mnuSaveAs");   // No, the default: nothing is written
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].kind, "question");
    // Row index 2 is named as row 3, and the one filled row below it is counted.
    EXPECT_EQ(dialogs->asked[0].text.toStdString(),
              "掘削中水位の表の 3 行目が空欄です。\n\nその下の 1 行は保存されません。削除して保存しますか。");
    EXPECT_FALSE(QFile::exists(path));
    // Nothing was saved, so the survey still has unsaved changes.
    EXPECT_TRUE(window->survey().dirty);

    // Yes to the question: the second Save As asks it again and then shows the save dialog, three
    // dialogs in all.
    dialogs->questionAnswers.push_back(true);
    Run("mnuSaveAs");
    ASSERT_EQ(dialogs->asked.size(), 3u);
    EXPECT_EQ(dialogs->asked[2].kind, "save");
    auto text = ReadTextFile(path.toStdString());
    ASSERT_TRUE(std::holds_alternative<std::string>(text));
    // The row of day 2 above the gap is saved, and the row of day 4 below it is not in the file.
    EXPECT_NE(std::get<std::string>(text).find("5,2,0,0,0,999\r\n"), std::string::npos);
    EXPECT_EQ(std::get<std::string>(text).find("5,4,"), std::string::npos);

    // Without a gap nothing is asked.
    Type(Cell("Bmonth", 2), "5");
    Type(Cell("Bday", 2), "3");
    // With row 2 filled there is no gap; the count stays at three, so neither a question nor a
    // save dialog was shown.
    Run("mnuSave");
    EXPECT_EQ(dialogs->asked.size(), 3u);
}

}  // namespace
}  // namespace qz
