#pragma once
// FrmResults, "試験結果一覧": every test of the open survey with its
// coefficient and fit diagnostics, beside the fit plot of the selected test.
// Modeless; it follows the survey and its test files while it is open.
// Ctrl+C copies the selected rows for Excel, "Excelに書き出す(&X)..." writes
// the whole table as an .xlsx workbook.
#include "app/results/results_window_model.h"

#include <QWidget>

class QAbstractTableModel;
class QPushButton;
class QTableView;
class QTimer;

namespace qz {

class DialogService;
class FitPlotView;
class ResultsTable;

class FrmResults : public QWidget {
    Q_OBJECT
public:
    FrmResults(const Survey& survey, const Settings& settings, DialogService& dialogs, QWidget* parent = nullptr);

    // Reads the test files again and shows what changed, keeping the selected test.
    void Refresh();
    // Copies the selected rows (Ctrl+C).
    void CopySelection();
    // Asks for a file name and writes the table as .xlsx.
    void ExportWorkbook();

    const ResultsWindowModel& model() const { return model_; }
    QTableView* table() const { return table_; }
    FitPlotView* plot() const { return plot_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowSelectedPlot();

    const Survey& survey_;
    DialogService& dialogs_;
    ResultsWindowModel model_;
    ResultsTable* tableModel_;
    QTableView* table_;
    FitPlotView* plot_;
    QPushButton* export_;
    QTimer* watch_;
};

}  // namespace qz
