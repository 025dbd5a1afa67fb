// The section window "断面図": opened from the main window's File menu, its
// list of boreholes as undo steps, the section file saved and opened again,
// the question before an unsaved section is closed, and the preview.
#include "support/test_paths.h"
#include "app/section/section_window.h"
#include "section/section_file.h"
// GCC sees a maybe-uninitialised optional in the fixture's fake dialogs where there is none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "main_window_fixture.h"
#pragma GCC diagnostic pop

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>

namespace qz {
namespace {

const QString kSectionExamples = QUZERIN_EXAMPLES;

class SectionWindowTest : public MainWindowTest {
protected:
    // Builds the window directly, modeless, with the main window's settings, printer and fake
    // dialogs, and the main window as parent. survey is the saved survey to offer, none by
    // default. The folder chooser returns folderAnswer, so a test sets it before clicking the
    // folder button.
    std::unique_ptr<FrmSection> OpenSection(std::optional<std::filesystem::path> survey = std::nullopt) {
        auto section = std::make_unique<FrmSection>(
            SectionWindowContext{window->settings(), window->printer(), *dialogs, survey,
                                 [this](QWidget*) { return folderAnswer; }},
            window.get());
        section->show();
        return section;
    }
    static std::filesystem::path Example(const char* name) { return (kSectionExamples + "/" + name).toStdString(); }
    // The three boreholes of the examples at 0, 35 and 80 m.
    static void AddThree(FrmSection& section) {
        section.AddFiles({Example("KB-1.GWA"), Example("KB-2.GWA"), Example("BED0001.XML")});
        auto* grid = section.findChild<QTableWidget*>("GrdBoreholes");
        grid->item(0, 2)->setText("0");
        grid->item(1, 2)->setText("３５");   // full-width, as an input method gives it
        grid->item(2, 2)->setText("80");
    }
    static void Click(FrmSection& section, const char* button) { section.findChild<QPushButton*>(button)->click(); }

    std::optional<QString> folderAnswer;
};

TEST_F(SectionWindowTest, FileMenuOpensTheWindowWhereEachChangeIsOneUndoStep) {
    window->OpenSurveyFile(kSectionExamples + "/KB-1.GWA");
    auto* menu = window->findChild<QAction*>("mnuSection");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(), "断面図(&C)...");
    bool checked = false;
    // checked records that the body ran, since a failing ASSERT inside returns only from the
    // lambda.
    EXPECT_TRUE(test::WithModalDialog<FrmSection>(menu, [&](FrmSection& section) {
        // The saved survey open in the main window is offered.
        Click(section, "CmdAddSurvey");
        dialogs->fileAnswers.push_back(kSectionExamples + "/KB-2.GWA");
        Click(section, "CmdAddFiles");
        ASSERT_EQ(section.model().Plan().boreholes.size(), 2u);
        EXPECT_EQ(std::filesystem::path(section.model().Plan().boreholes[0].path).filename(), "KB-1.GWA");
        auto* grid = section.findChild<QTableWidget*>("GrdBoreholes");
        grid->item(1, 2)->setText("35");
        grid->setCurrentCell(1, 0);
        Click(section, "CmdUp");
        // Four steps: the offered survey, the added file, the distance, and the move up.
        EXPECT_EQ(section.history().count(), 4);
        // After the move, KB-2 with its 35 m is first.
        EXPECT_EQ(section.model().Plan().boreholes[0].distance, 35.0);

        // Undoing the move puts 35 m back on row 1, and the next two undo the distance and the
        // added file, leaving only KB-1.
        Click(section, "CmdUndo");
        EXPECT_EQ(section.model().Plan().boreholes[1].distance, 35.0);
        Click(section, "CmdUndo");
        Click(section, "CmdUndo");
        EXPECT_EQ(section.model().Plan().boreholes.size(), 1u);
        Click(section, "CmdRedo");
        EXPECT_EQ(section.model().Plan().boreholes.size(), 2u);
        // The trailing "*" marks unsaved work.
        EXPECT_TRUE(section.windowTitle().endsWith("*"));
        // Closing asks; Yes lets the unsaved section go.
        dialogs->questionAnswers.push_back(true);
        Click(section, "CmdClose");
        EXPECT_FALSE(section.isVisible());
        checked = true;
    }));
    EXPECT_TRUE(checked);
}

TEST_F(SectionWindowTest, AnUnsavedSurveyIsNotOfferedAndAFolderAddsItsXmlFiles) {
    auto section = OpenSection();
    // Without a survey given there is nothing to offer, so the button is off.
    EXPECT_FALSE(section->findChild<QPushButton*>("CmdAddSurvey")->isEnabled());
    folderAnswer = kSectionExamples;
    // Of the examples folder only the XML file is added, and the whole folder is one undo step.
    Click(*section, "CmdAddFolder");
    ASSERT_EQ(section->model().Plan().boreholes.size(), 1u);
    EXPECT_EQ(std::filesystem::path(section->model().Plan().boreholes[0].path).filename(), "BED0001.XML");
    EXPECT_EQ(section->history().count(), 1);
    // A Yes is queued for the unsaved question, as the window still holds unsaved work when the
    // test ends.
    dialogs->questionAnswers.push_back(true);
}

TEST_F(SectionWindowTest, TheUnsavedQuestionKeepsTheWorkByDefault) {
    auto section = OpenSection();
    section->AddFiles({Example("KB-1.GWA")});
    // reject asks first. No answer is queued, so the default keeps the window open with its
    // borehole.
    section->reject();
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].kind, "question");
    EXPECT_TRUE(section->isVisible());
    EXPECT_EQ(section->model().Plan().boreholes.size(), 1u);
    // Once saved, it closes without a question.
    dialogs->fileAnswers.push_back(folder.filePath("SITE.SEC"));
    Click(*section, "CmdSave");
    section->reject();
    // Saving asked only the save dialog, and closing a saved section asked nothing more.
    EXPECT_EQ(dialogs->asked.size(), 2u);   // the save dialog only
    EXPECT_FALSE(section->isVisible());
}

TEST_F(SectionWindowTest, SavedSectionOpensAgainAsItWasAndRefusedTextsChangeNothing) {
    auto section = OpenSection();
    AddThree(*section);
    auto* grid = section->findChild<QTableWidget*>("GrdBoreholes");
    const int steps = section->history().count();
    // "80m" is refused: there is no new step, the cell shows 80 again, and the warning line says
    // why.
    grid->item(2, 2)->setText("80m");
    EXPECT_EQ(section->history().count(), steps);
    EXPECT_EQ(grid->item(2, 2)->text(), "80");
    EXPECT_FALSE(section->warningText().isEmpty());

    const QString file = folder.filePath("SITE.SEC");
    dialogs->fileAnswers.push_back(file);
    Click(*section, "CmdSaveAs");
    ASSERT_TRUE(QFile::exists(file));
    // Saving marks the history clean, and the title then names the file without a "*".
    EXPECT_TRUE(section->history().isClean());
    EXPECT_EQ(section->windowTitle(), "断面図 - SITE.SEC");
    auto read = ReadSectionFile(file.toStdString());
    ASSERT_TRUE(std::holds_alternative<SectionPlan>(read));
    // The full-width ３５ was stored as 35.
    EXPECT_EQ(std::get<SectionPlan>(read).boreholes[1].distance, 35.0);

    auto reopened = OpenSection();
    dialogs->fileAnswers.push_back(file);
    // A second window opens the saved file: its plan is equal, the cell shows 35, and opening
    // leaves nothing to undo.
    Click(*reopened, "CmdOpen");
    EXPECT_EQ(reopened->model().Plan(), section->model().Plan());
    EXPECT_EQ(reopened->findChild<QTableWidget*>("GrdBoreholes")->item(1, 2)->text(), "35");
    EXPECT_FALSE(reopened->history().canUndo());
}

TEST_F(SectionWindowTest, PreviewDrawsTheThreeBoreholesAndWritesPdfAndDxf) {
    auto section = OpenSection();
    // Before any borehole is added there is nothing to draw.
    EXPECT_TRUE(section->drawing().columns.empty());
    AddThree(*section);
    ASSERT_EQ(section->drawing().columns.size(), 3u);
    // The third column sits at 80 m at the horizontal 1/1000.
    EXPECT_EQ(section->drawing().columns[2].x, SectionX(80, 1000));
    const QImage& picture = section->picture();
    // Dark pixels are counted on every second row and column, to see that something was drawn.
    int dark = 0;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2) dark += qGray(picture.pixel(x, y)) < 128;
    EXPECT_GT(dark, 200);
    auto* grid = section->findChild<QTableWidget*>("GrdBoreholes");
    // The name column shows the survey name without its extension.
    EXPECT_EQ(grid->item(0, 1)->text(), "KB-1");
    // At 1/200 the examples run off the page: the line says so, and the fit zoom puts them on it.
    EXPECT_TRUE(section->warningText().contains("はみ出します"));
    Click(*section, "CmdFit");
    // The fit zoom is below 100 and clears the overflow warning, while the line still shows the
    // vertical scale.
    EXPECT_LT(section->zoom(), 100);
    EXPECT_FALSE(section->warningText().contains("はみ出します"));
    EXPECT_TRUE(section->warningText().contains("縦 1/200"));

    dialogs->fileAnswers.push_back(folder.filePath("SITE.pdf"));
    Click(*section, "CmdPdf");
    dialogs->fileAnswers.push_back(folder.filePath("SITE.DXF"));
    Click(*section, "CmdDxf");
    // Both outputs must exist with more than 1000 bytes.
    EXPECT_GT(QFile(folder.filePath("SITE.pdf")).size(), 1000);
    EXPECT_GT(QFile(folder.filePath("SITE.DXF")).size(), 1000);
    // A borehole's own file is never an output.
    dialogs->fileAnswers.push_back(kSectionExamples + "/KB-1.GWA");
    Click(*section, "CmdDxf");
    // Choosing a borehole's own file for the DXF is answered with an error dialog.
    EXPECT_EQ(dialogs->asked.back().kind, "error");
    // A Yes is queued for the unsaved question at close.
    dialogs->questionAnswers.push_back(true);
}

}  // namespace
}  // namespace qz
