/*
 * FrmResults shows the model's rows in a table beside the fit plot of the current row.
 * ResultsTable adapts ResultsWindowModel to Qt and reads every cell from the model on demand, so
 * it holds no copy of its own. ResultsTableView sends Ctrl+C to the window's copy action. A timer
 * runs only while the window is visible and calls Refresh. Refresh collects the rows again and
 * touches the view only when the model reports a change; it then selects the same test again by
 * set and number and redraws the plot.
 */
#include "app/results/results_window.h"

#include "app/common/dialog_service.h"
#include "app/common/japanese_reason.h"
#include "app/results/fit_plot_view.h"
#include "common/text_file.h"
#include "document/survey.h"
#include "platform/path_text.h"
#include "settings/settings.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QBrush>
#include <QColor>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string_view>

namespace qz {

namespace {

// While the window is open, the survey and its test files are looked at this often.
constexpr int kWatchMilliseconds = 1500;

// Background of every cell in a row whose coefficient has checks.
const QColor kCheckedRowColour(255, 228, 228);
// Text colour for the checks column and for the "！" row number in the vertical header.
const QColor kCheckTextColour(200, 0, 0);

}  // namespace

// The model's cells for the table view.
class ResultsTable : public QAbstractTableModel {
public:
    // Keeps a reference to the window's model, which must outlive this table; the model's rows are
    // read on every call, so Reset must follow any change to them.
    explicit ResultsTable(const ResultsWindowModel& model, QObject* parent) : QAbstractTableModel(parent), model_(model) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        // A flat table: an index with a valid parent has no children.
        return parent.isValid() ? 0 : static_cast<int>(model_.Rows().size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : model_.ColumnCount(); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::DisplayRole) {
            // A reason without a Japanese wording from JapaneseResultReason goes through the
            // window's translation JapaneseReason; Cell would show the English as it stands.
            if (std::string_view(model_.Column(index.column()).key) == "reason" && model_.ReasonUntranslated(index.row()))
                return JapaneseReason(model_.Rows()[static_cast<size_t>(index.row())].reason);
            return QString::fromStdString(model_.Cell(index.row(), index.column()));
        }
        // Number columns are right-aligned; other roles for them fall through to the checks rules
        // below.
        if (role == Qt::TextAlignmentRole && model_.NumberColumn(index.column()))
            return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
        // A coefficient that fails a check keeps its row, marked, with the checks in red.
        if (role == Qt::BackgroundRole && model_.HasChecks(index.row())) return QBrush(kCheckedRowColour);
        if (role == Qt::ForegroundRole && model_.ChecksColumn(index.column())) return QBrush(kCheckTextColour);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // A row with checks shows its 1-based number with "！" in red and a tooltip, e.g. section 4
        // reads "4+1 ！" → "5 ！".
        if (orientation == Qt::Vertical && model_.HasChecks(section)) {
            if (role == Qt::DisplayRole) return QString("%1 ！").arg(section + 1);
            if (role == Qt::ForegroundRole) return QBrush(kCheckTextColour);
            if (role == Qt::ToolTipRole) return QString("点検で指摘があります");
        }
        // Any other role (or a row without checks asking for colour) gets nothing.
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Horizontal) return QString::fromStdString(model_.Heading(section));
        // Vertical header: rows numbered from 1.
        return section + 1;
    }
    // An empty reset tells the view that every row and column may have changed, since the model's
    // row and column vectors were replaced wholesale.
    void Reset() {
        beginResetModel();
        endResetModel();
    }

private:
    const ResultsWindowModel& model_;
};

// The table takes Ctrl+C to its own copy of one cell; here it copies the
// selected rows through the window's copy command instead.
class ResultsTableView : public QTableView {
public:
    // The action belongs to the window; the view only triggers it.
    ResultsTableView(QAction* copy, QWidget* parent) : QTableView(parent), copy_(copy) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Any platform key sequence for Copy goes to the window's command and is consumed, so
        // QTableView never sees it.
        if (event->matches(QKeySequence::Copy)) {
            copy_->trigger();
            event->accept();
            return;
        }
        QTableView::keyPressEvent(event);
    }

private:
    QAction* copy_;
};

void FrmResults::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window, as it closes every dialog of the program.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

FrmResults::FrmResults(const Survey& survey, const Settings& settings, DialogService& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), survey_(survey), dialogs_(dialogs), model_(settings) {
    setObjectName("FrmResults");
    setWindowTitle("試験結果一覧");

    auto* copy = new QAction("コピー(&C)", this);
    copy->setObjectName("mnuCopy");
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut is active only while focus is inside this window, so it does not clash with
    // Copy elsewhere in the program.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &FrmResults::CopySelection);

    tableModel_ = new ResultsTable(model_, this);
    table_ = new ResultsTableView(copy, this);
    // The same action also appears in the table's right-click menu.
    table_->addAction(copy);
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    table_->setObjectName("ResultsTable");
    table_->setModel(tableModel_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are the font's height plus 6 pixels.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    plot_ = new FitPlotView(this);

    export_ = new QPushButton("Excelに書き出す(&X)...", this);
    export_->setObjectName("CmdExcel");
    connect(export_, &QPushButton::clicked, this, &FrmResults::ExportWorkbook);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(table_);
    splitter->addWidget(plot_);
    // Extra width goes 3 : 2 to the table and the plot.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(export_);
    buttons->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(splitter, 1);
    column->addLayout(buttons);

    // setModel has already created the selection model this connects to; connecting earlier would
    // reach a replaced one.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &FrmResults::ShowSelectedPlot);
    watch_ = new QTimer(this);
    watch_->setInterval(kWatchMilliseconds);
    connect(watch_, &QTimer::timeout, this, &FrmResults::Refresh);
    resize(1200, 560);
}

void FrmResults::Refresh() {
    // The selected test is found again by its set and number.
    const int current = table_->currentIndex().row();
    std::optional<std::pair<std::string, int>> selected;
    if (current >= 0 && current < static_cast<int>(model_.Rows().size()))
        selected = std::pair{model_.Rows()[static_cast<size_t>(current)].set, model_.Rows()[static_cast<size_t>(current)].number};
    // Unchanged rows leave the selection, the column widths and the plot exactly as they are.
    if (!model_.Collect(survey_)) return;
    tableModel_->Reset();
    table_->resizeColumnsToContents();
    // Row 0 by default, -1 when there are no rows; if several rows match the set and number, the
    // last one wins.
    int row = model_.Rows().empty() ? -1 : 0;
    if (selected)
        for (size_t i = 0; i < model_.Rows().size(); ++i)
            if (model_.Rows()[i].set == selected->first && model_.Rows()[i].number == selected->second) row = static_cast<int>(i);
    if (row >= 0) table_->selectRow(row);
    // Called explicitly as well, since selectRow emits no currentRowChanged when the row index is
    // unchanged but its data changed, and since nothing is selected when the table is empty.
    ShowSelectedPlot();
}

void FrmResults::ShowSelectedPlot() {
    const int row = table_->currentIndex().row();
    if (row < 0 || row >= static_cast<int>(model_.Rows().size())) {
        // No valid current row: the plot is cleared.
        plot_->Show(std::nullopt, model_.settings().kUnit);
        return;
    }
    plot_->Show(model_.Rows()[static_cast<size_t>(row)], model_.settings().kUnit);
}

void FrmResults::CopySelection() {
    std::vector<int> rows;
    // selectedRows comes in selection order; sorting makes the copy follow the table's order.
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) rows.push_back(index.row());
    if (rows.empty()) return;
    std::sort(rows.begin(), rows.end());
    QApplication::clipboard()->setText(QString::fromStdString(model_.CopyText(rows)));
}

void FrmResults::ExportWorkbook() {
    const std::filesystem::path survey = PathFromUtf8(survey_.surveyPath);
    // Proposes the survey's folder and stem with ".xlsx", e.g. "d/site.ext" → "d/site.xlsx"; an
    // unsaved survey gives "試験結果.xlsx".
    const QString proposed = QString::fromStdString(
        Utf8FromPath(survey_.surveyPath.empty() ? PathFromUtf8("試験結果") : survey.parent_path() / survey.stem()) +
        ".xlsx");
    const std::optional<QString> chosen =
        dialogs_.SaveFileName(this, "Excelに書き出す", QtNameFilters("Excel ブック (*.xlsx)|*.xlsx|"), proposed);
    if (!chosen) return;
    const QString path = *chosen;
    // WriteXlsxTable returns a problem text on failure; it goes both to stderr and, translated, to
    // an error dialog.
    if (auto problem = WriteXlsxTable(NativePath(path.toStdString()), model_.Workbook())) {
        std::cerr << "quzerin: " << path.toStdString() << ": " << *problem << "\n";
        dialogs_.ShowError(this, "Excelに書き出す", path + " に書き出せませんでした。\n" + JapaneseReason(*problem));
    }
}

void FrmResults::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Polling runs only while the window is shown, and hideEvent stops it again.
    watch_->start();
}

void FrmResults::hideEvent(QHideEvent* event) {
    watch_->stop();
    QWidget::hideEvent(event);
}

}  // namespace qz
