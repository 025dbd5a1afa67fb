// The results window "試験結果一覧": opened from the 編集 menu and the toolbar,
// the fit plot of the selected test, Ctrl+C for Excel and the .xlsx export.
#include "main_window_fixture.h"
#include "support/test_paths.h"
#include "../core/temp_folder.h"

#include "app/results/fit_plot_view.h"
#include "app/results/results_window.h"

#include <QBrush>
#include <QClipboard>
#include <QImage>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QFile>
#include <QTableView>
#include <QToolBar>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace qz {
namespace {

// Builds on the main-window fixture, which supplies window and dialogs. Survey files come from the
// examples or from copies of them, so tests that change files never touch the originals.
class ResultsWindowTest : public MainWindowTest {
protected:
    // The window is found by its menu and item texts. nullptr is returned when the 編集 menu is
    // missing or when triggering creates no FrmResults child.
    FrmResults* OpenFromMenu() {
        window->OpenSurveyFile(QString(QUZERIN_EXAMPLES) + "/KB-1.GWA");
        QMenu* edit = nullptr;
        for (QAction* menu : window->menuBar()->actions())
            if (menu->text() == "編集(&E)") edit = menu->menu();
        if (!edit) return nullptr;
        for (QAction* item : edit->actions()) {
            if (item->text() == "試験結果一覧(&K)") item->trigger();
        }
        auto* results = window->findChild<FrmResults*>();
        if (results) {
            // Waiting until the window is active makes later key clicks and grabs reach it.
            EXPECT_TRUE(QTest::qWaitForWindowActive(results));
        }
        return results;
    }
    // Gives the index of the first row matching both set and status, or −1 when no row does.
    static int RowOf(const FrmResults& results, const std::string& set, const std::string& status) {
        const auto& rows = results.model().Rows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].set == set && rows[i].status == status) return static_cast<int>(i);
        return -1;
    }
};

// Pixels of a colour close to `colour`.
int PixelsNear(const QImage& image, QColor colour) {
    // A pixel counts when each channel differs from the target by less than 40; for example, (230,
    // 20, 20) counts as near pure red.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
                std::abs(c.blue() - colour.blue()) < 40)
                ++count;
        }
    return count;
}

TEST_F(ResultsWindowTest, OpensModelessFromTheMenuAndPlotsTheSelectedJftTest) {
    FrmResults* results = OpenFromMenu();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->windowTitle(), "試験結果一覧");
    EXPECT_FALSE(results->isModal());
    EXPECT_GE(results->table()->model()->rowCount(), 8);

    const int jft = RowOf(*results, "jft", "ok");
    ASSERT_GE(jft, 0);
    // Selecting a table row is what drives the plot; Shown() then describes the test being drawn.
    results->table()->selectRow(jft);
    ASSERT_TRUE(results->plot()->Shown().has_value());
    EXPECT_EQ(results->plot()->Shown()->set, "jft");
    const QImage plot = results->plot()->grab().toImage();
    // The more-than-20 thresholds only require the line and the readings to be visibly drawn in
    // their colours.
    EXPECT_GT(PixelsNear(plot, QColor(255, 0, 0)), 20);   // the fitted line
    EXPECT_GT(PixelsNear(plot, QColor(0, 0, 160)), 20);   // the fitted readings
    // A screenshot is saved only when QUZERIN_RESULTS_SHOT names a file.
    if (const char* shot = std::getenv("QUZERIN_RESULTS_SHOT")) results->grab().save(shot);

    // A JFT test without a coefficient says why, in Japanese.
    const int failed = RowOf(*results, "jft", "fit_failed");
    ASSERT_GE(failed, 0);
    const auto& model = results->model();
    int statusColumn = -1, reasonColumn = -1;
    // Columns are found by their headings. A heading that is absent leaves −1, and the Cell checks
    // below then fail.
    for (int c = 0; c < model.ColumnCount(); ++c) {
        if (model.Heading(c) == "状態") statusColumn = c;
        if (model.Heading(c) == "理由") reasonColumn = c;
    }
    EXPECT_EQ(model.Cell(failed, statusColumn), "近似失敗");
    EXPECT_NE(model.Cell(failed, reasonColumn), "");
    // Printing the raw reason on failure shows which text had no Japanese form.
    EXPECT_FALSE(model.ReasonUntranslated(failed)) << model.Rows()[static_cast<size_t>(failed)].reason;
}

TEST_F(ResultsWindowTest, EscapeClosesTheWindow) {
    FrmResults* results = OpenFromMenu();
    ASSERT_NE(results, nullptr);
    results->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(results));
    // The key goes to the table, but closing must happen to the whole results window.
    QTest::keyClick(results->table(), Qt::Key_Escape);
    EXPECT_FALSE(results->isVisible());
}

TEST_F(ResultsWindowTest, CtrlCCopiesTheSelectedRowsUnderAHeadingAsTabSeparatedLines) {
    FrmResults* results = OpenFromMenu();
    ASSERT_NE(results, nullptr);
    QTableView* table = results->table();
    table->selectRow(0);
    // Select together with Rows adds row 1 to the selection while keeping row 0.
    table->selectionModel()->select(table->model()->index(1, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    // SkipEmptyParts drops the empty piece after a trailing newline, so the expected three lines
    // are the heading and two rows.
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << QApplication::clipboard()->text().toStdString();
    EXPECT_TRUE(lines[0].startsWith("試験\t番号\t状態\t")) << lines[0].toStdString();
    const qsizetype columns = lines[0].count('\t');
    // Equal tab counts mean every row fills the same columns as the heading.
    EXPECT_EQ(lines[1].count('\t'), columns);
    EXPECT_EQ(lines[2].count('\t'), columns);
    // The first row is pumping test 0 with status ok.
    EXPECT_TRUE(lines[1].startsWith("揚水\t0\t正常\t")) << lines[1].toStdString();
    // k as a number Excel reads.
    EXPECT_TRUE(lines[1].contains(QRegularExpression("\t\\d\\.\\d\\dE-\\d\t"))) << lines[1].toStdString();
}

TEST_F(ResultsWindowTest, ToolbarKeyOpensTheSameWindowAndExportWritesAWorkbook) {
    window->OpenSurveyFile(QString(QUZERIN_EXAMPLES) + "/KB-1.GWA");
    QAction* key = window->findChild<QToolBar*>("Toolbar1")->findChild<QAction*>("試験結果");
    ASSERT_NE(key, nullptr);
    key->trigger();
    FrmResults* results = window->findChild<FrmResults*>();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    key->trigger();
    // A second trigger reuses the open window instead of creating another.
    EXPECT_EQ(window->findChildren<FrmResults*>().size(), 1);

    QTemporaryDir out;
    const QString path = out.filePath("kb1.xlsx");
    // The queued answer is what the fake save dialog returns, and asked records each request made
    // to it.
    dialogs->fileAnswers.push_back(path);
    results->findChild<QPushButton*>("CmdExcel")->click();
    ASSERT_FALSE(dialogs->asked.empty());
    EXPECT_EQ(dialogs->asked.back().kind, "save");
    // The proposed file name comes from the survey name KB-1 with the .xlsx extension.
    EXPECT_TRUE(dialogs->asked.back().proposed.endsWith("KB-1.xlsx")) << dialogs->asked.back().proposed.toStdString();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // An .xlsx workbook is a zip archive, whose first two bytes are "PK".
    EXPECT_EQ(written.read(2), "PK");   // a zip container
}

TEST_F(ResultsWindowTest, FollowsTheTestFilesWhileOpen) {
    // The test works on a copy so that deleting a test file leaves the examples unchanged.
    QTemporaryDir copy;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QUZERIN_EXAMPLES)))
        std::filesystem::copy(entry.path(), std::filesystem::path(copy.path().toStdString()) / entry.path().filename());
    window->OpenSurveyFile(copy.filePath("KB-1.GWA"));
    window->findChild<QAction*>("mnuResults")->trigger();
    FrmResults* results = window->findChild<FrmResults*>();
    ASSERT_NE(results, nullptr);
    const int before = results->table()->model()->rowCount();
    results->table()->selectRow(1);
    std::filesystem::remove(std::filesystem::path(copy.filePath("KB1J03.JFE").toStdString()));
    // What the window's watch does every moment it is open.
    results->Refresh();
    EXPECT_EQ(results->table()->model()->rowCount(), before - 1);
    // The selected test stays selected.
    EXPECT_EQ(results->table()->currentIndex().row(), 1);
    // After the refresh, the plot still shows the test numbered 1.
    EXPECT_EQ(results->plot()->Shown()->number, 1);
}

TEST_F(ResultsWindowTest, ShowsTheIntervalAndTheChecksAndMarksRowsWithACheck) {
    QTemporaryDir copy;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QUZERIN_EXAMPLES)))
        std::filesystem::copy(entry.path(), std::filesystem::path(copy.path().toStdString()) / entry.path().filename());
    // Pumping test 0 fitted in windows of two points: k, but no interval.
    const std::filesystem::path pumpTest = copy.filePath("KB1P00.AQT").toStdString();
    std::string bytes = test::ReadBytes(pumpTest);
    // Only the last field changes, from 4 to 2; 18 is the pattern's length. If the pattern were
    // absent, find would give npos and replace would throw std::out_of_range.
    bytes.replace(bytes.find("3.20,4.33,9,12,0,4"), 18, "3.20,4.33,9,12,0,2");
    test::WriteBytes(pumpTest, bytes);
    window->OpenSurveyFile(copy.filePath("KB-1.GWA"));
    window->findChild<QAction*>("mnuResults")->trigger();
    FrmResults* results = window->findChild<FrmResults*>();
    ASSERT_NE(results, nullptr);
    const ResultsWindowModel& model = results->model();
    std::map<std::string, int> column;
    for (int c = 0; c < model.ColumnCount(); ++c) column[model.Heading(c)] = c;
    // All three columns must exist before the cell lookups below, which read them through
    // operator[].
    ASSERT_TRUE(column.count("95%下限") && column.count("95%上限") && column.count("点検"));

    QAbstractItemModel* table = results->table()->model();
    const int checked = RowOf(*results, "pumping", "ok");   // file 0, the first row
    // Pumping file 0 comes first in the table.
    ASSERT_EQ(checked, 0);
    EXPECT_TRUE(model.HasChecks(checked));
    EXPECT_EQ(model.Cell(checked, column["点検"]), "近似点 2 点のため信頼区間なし");
    EXPECT_EQ(model.Cell(checked, column["95%下限"]), "");
    // The vertical header shows the one-based row number, with ！ added for a row that has checks.
    // Row 1, which has none, shows just "2".
    EXPECT_EQ(table->headerData(checked, Qt::Vertical).toString(), "1 ！");
    EXPECT_TRUE(table->data(table->index(checked, 0), Qt::BackgroundRole).canConvert<QBrush>());
    EXPECT_EQ(table->data(table->index(checked, column["点検"]), Qt::ForegroundRole).value<QBrush>().color(),
              QColor(200, 0, 0));

    // Injection test 1 passes every check: its interval in the chart's notation, no mark.
    EXPECT_FALSE(model.HasChecks(1));
    EXPECT_EQ(model.Cell(1, column["95%下限"]), "3.03×10⁻⁴");
    EXPECT_EQ(model.Cell(1, column["95%上限"]), "5.41×10⁻⁴");
    EXPECT_EQ(model.Cell(1, column["点検"]), "");
    EXPECT_EQ(table->headerData(1, Qt::Vertical).toString(), "2");
    EXPECT_FALSE(table->data(table->index(1, 0), Qt::BackgroundRole).isValid());
    // The resize and selection are done only for the optional screenshot; they do not affect the
    // checks above.
    if (const char* shot = std::getenv("QUZERIN_RESULTS_CHECK_SHOT")) {
        results->resize(1400, 600);
        results->table()->selectRow(0);
        QApplication::processEvents();
        results->grab().save(shot);
    }
}

}  // namespace
}  // namespace qz
