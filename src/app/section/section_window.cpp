/*
 * FrmSection edits a SectionPlan held by SectionWindowModel. The model turns each typed value into
 * a new plan, a refusal or nothing. Each new plan goes onto the QUndoStack as a SectionStep
 * holding the whole plan before and after, and pushing it applies the change and refreshes every
 * control through ShowPlan. The showing_ flag is raised while the window writes its own controls,
 * so that signals from those writes are not taken as typing. Closing goes through reject, which
 * first takes in the field that has focus and then asks before discarding unsaved changes.
 */
#include "app/section/section_window.h"

#include "app/common/dialog_service.h"
#include "app/common/key_moves.h"
#include "common/text_file.h"
#include "platform/path_text.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QUndoCommand>
#include <QVBoxLayout>

namespace qz {
namespace {

// One change of the plan: the plans before and after it, shown by the window.
class SectionStep : public QUndoCommand {
public:
    // Both plans are held whole; undo and redo only swap the model's plan and show it again.
    SectionStep(SectionWindowModel& model, SectionPlan before, SectionPlan after, const QString& text,
                std::function<void()> show)
        : QUndoCommand(text), model_(model), before_(std::move(before)), after_(std::move(after)), show_(std::move(show)) {}
    // QUndoStack::push calls redo at once, so pushing a step both applies the change and shows it.
    void redo() override {
        model_.SetPlan(after_);
        show_();
    }
    void undo() override {
        model_.SetPlan(before_);
        show_();
    }

private:
    SectionWindowModel& model_;
    SectionPlan before_, after_;
    std::function<void()> show_;
};

QPushButton* SectionButton(QWidget* parent, const char* name, const char* text) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(name);
    // Not auto-default, so Enter in a field such as TxtZoom does not also press a focused button.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* SectionField(QWidget* parent, const char* name, int width) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    // A width of 0 leaves the width to the layout.
    if (width > 0) field->setFixedWidth(width);
    return field;
}

}  // namespace

std::optional<QString> ChooseSectionFolder(QWidget* parent) {
    const QString folder = QFileDialog::getExistingDirectory(parent, "XMLファイルのフォルダ");
    // An empty folder means the dialog was cancelled.
    if (folder.isEmpty()) return std::nullopt;
    return folder;
}

FrmSection::FrmSection(SectionWindowContext context, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinMaxButtonsHint),
      context_(std::move(context)) {
    setObjectName("FrmSection");
    BuildControls();
    BuildKeyMoves();
    // The caption's "*" follows the stack's clean state, and the undo and redo buttons follow what
    // the stack can do.
    connect(&history_, &QUndoStack::cleanChanged, this, &FrmSection::ShowCaption);
    connect(&history_, &QUndoStack::canUndoChanged, CmdUndo, &QWidget::setEnabled);
    connect(&history_, &QUndoStack::canRedoChanged, CmdRedo, &QWidget::setEnabled);
    // Fills every control from the model's starting plan.
    ShowPlan();
}

FrmSection::~FrmSection() {
    // The key hooks use the window: they go before its fields do.
    delete keyMoves_;
    // Cleared so that reject, which checks keyMoves_ before using the focus, sees no hooks after
    // this point.
    keyMoves_ = nullptr;
}

void FrmSection::BuildControls() {
    auto* settings = new QGridLayout;
    settings->addWidget(new QLabel("表題", this), 0, 0);
    TxtTitle = SectionField(this, "TxtTitle", 0);
    settings->addWidget(TxtTitle, 0, 1, 1, 5);
    settings->addWidget(new QLabel("縮尺　横 1/", this), 1, 0);
    TxtHorizontal = SectionField(this, "TxtHorizontal", 70);
    settings->addWidget(TxtHorizontal, 1, 1);
    settings->addWidget(new QLabel("縦 1/", this), 1, 2);
    TxtVertical = SectionField(this, "TxtVertical", 70);
    settings->addWidget(TxtVertical, 1, 3);
    settings->addWidget(new QLabel("水位", this), 2, 0);
    CmbLevel = new QComboBox(this);
    CmbLevel->setObjectName("CmbLevel");
    CmbLevel->addItems({"最後の水位", "最初の水位", "日付の水位"});
    settings->addWidget(CmbLevel, 2, 1);
    settings->addWidget(new QLabel("月/日", this), 2, 2);
    TxtDay = SectionField(this, "TxtDay", 70);
    settings->addWidget(TxtDay, 2, 3);
    CmbTime = new QComboBox(this);
    CmbTime->setObjectName("CmbTime");
    CmbTime->addItems({"その日の最後", "作業前", "作業後"});
    settings->addWidget(CmbTime, 2, 4);
    settings->setColumnStretch(5, 1);

    GrdBoreholes = new QTableWidget(0, kSectionColumns, this);
    GrdBoreholes->setObjectName("GrdBoreholes");
    GrdBoreholes->setHorizontalHeaderLabels({"ファイル", "孔名", "距離 (m)", "座標から (m)"});
    GrdBoreholes->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrdBoreholes->setSelectionMode(QAbstractItemView::SingleSelection);
    GrdBoreholes->horizontalHeader()->setSectionResizeMode(kFileColumn, QHeaderView::Stretch);
    GrdBoreholes->setMinimumWidth(460);

    auto* rows = new QHBoxLayout;
    CmdAddSurvey = SectionButton(this, "CmdAddSurvey", "開いている調査");
    QPushButton* addFiles = SectionButton(this, "CmdAddFiles", "ファイル(&A)...");
    QPushButton* addFolder = SectionButton(this, "CmdAddFolder", "フォルダのXML...");
    QPushButton* remove = SectionButton(this, "CmdRemove", "削除(&D)");
    QPushButton* up = SectionButton(this, "CmdUp", "上へ");
    QPushButton* down = SectionButton(this, "CmdDown", "下へ");
    for (QPushButton* b : {CmdAddSurvey, addFiles, addFolder, remove, up, down}) rows->addWidget(b);
    // Only a survey that has a path can be added; otherwise the tooltip tells the user to save it
    // first.
    CmdAddSurvey->setEnabled(context_.openSurvey.has_value());
    CmdAddSurvey->setToolTip(context_.openSurvey ? QString::fromStdString(Utf8FromPath(*context_.openSurvey))
                                                 : QString("開いている調査は保存してから加えられます"));

    auto* files = new QHBoxLayout;
    QPushButton* open = SectionButton(this, "CmdOpen", "開く(&O)...");
    QPushButton* save = SectionButton(this, "CmdSave", "保存(&S)");
    QPushButton* saveAs = SectionButton(this, "CmdSaveAs", "名前を付けて保存...");
    CmdUndo = SectionButton(this, "CmdUndo", "元に戻す(&U)");
    CmdRedo = SectionButton(this, "CmdRedo", "やり直し(&Y)");
    CmdUndo->setEnabled(false);
    CmdRedo->setEnabled(false);
    for (QPushButton* b : {open, save, saveAs, CmdUndo, CmdRedo}) files->addWidget(b);

    auto* left = new QVBoxLayout;
    left->addLayout(settings);
    left->addWidget(new QLabel("ボーリング（距離が空欄なら座標から求めます）", this));
    left->addWidget(GrdBoreholes, 1);
    left->addLayout(rows);
    left->addLayout(files);

    auto* outputs = new QHBoxLayout;
    QPushButton* print = SectionButton(this, "CmdPrint", "印刷(&P)");
    QPushButton* pdf = SectionButton(this, "CmdPdf", "PDF出力");
    QPushButton* dxf = SectionButton(this, "CmdDxf", "ＤＸＦ出力");
    QPushButton* close = SectionButton(this, "CmdClose", "閉じる(&C)");
    TxtZoom = SectionField(this, "TxtZoom", 50);
    TxtZoom->setText("100");
    TxtZoom->setAlignment(Qt::AlignRight);
    QPushButton* fit = SectionButton(this, "CmdFit", "用紙に合わせる");
    for (QPushButton* b : {print, pdf, dxf}) outputs->addWidget(b);
    outputs->addWidget(TxtZoom);
    outputs->addWidget(new QLabel("％", this));
    outputs->addWidget(fit);
    outputs->addStretch(1);
    outputs->addWidget(close);
    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    Picture1->setFixedSize(640, 453);
    Picture1->setFrameShape(QFrame::Box);
    LblWarning = new QLabel(this);
    LblWarning->setObjectName("LblWarning");
    LblWarning->setWordWrap(true);
    LblWarning->setStyleSheet("color: #b00000");
    LblWarning->setFixedWidth(640);
    auto* right = new QVBoxLayout;
    right->addLayout(outputs);
    right->addWidget(Picture1);
    right->addWidget(LblWarning);
    right->addStretch(1);

    auto* whole = new QHBoxLayout(this);
    whole->addLayout(left, 1);
    whole->addLayout(right);

    connect(CmdAddSurvey, &QPushButton::clicked, this, &FrmSection::OnAddSurvey);
    connect(addFiles, &QPushButton::clicked, this, &FrmSection::OnAddFiles);
    connect(addFolder, &QPushButton::clicked, this, &FrmSection::OnAddFolder);
    connect(remove, &QPushButton::clicked, this,
            [this] { Change(model_.Removed(GrdBoreholes->currentRow()), "ボーリングの削除"); });
    auto move = [this](int by) {
        const int row = GrdBoreholes->currentRow();
        // Moved gives no plan at either end of the list, so nothing moves and the current cell
        // stays.
        auto plan = model_.Moved(row, by);
        if (!plan) return;
        Change(plan, "ボーリングの移動");
        // ShowPlan keeps the old current row, so the current cell is moved afterwards to follow
        // the borehole, e.g. row 2 with by = -1 → row 1.
        GrdBoreholes->setCurrentCell(row + by, kFileColumn);
    };
    connect(up, &QPushButton::clicked, this, [move] { move(-1); });
    connect(down, &QPushButton::clicked, this, [move] { move(+1); });
    connect(open, &QPushButton::clicked, this, &FrmSection::OnOpen);
    connect(save, &QPushButton::clicked, this, &FrmSection::OnSave);
    connect(saveAs, &QPushButton::clicked, this, &FrmSection::OnSaveAs);
    connect(CmdUndo, &QPushButton::clicked, &history_, &QUndoStack::undo);
    connect(CmdRedo, &QPushButton::clicked, &history_, &QUndoStack::redo);
    connect(print, &QPushButton::clicked, this, &FrmSection::OnPrint);
    connect(pdf, &QPushButton::clicked, this, &FrmSection::OnPdf);
    connect(dxf, &QPushButton::clicked, this, &FrmSection::OnDxf);
    // The close button goes through reject, so unsaved changes are asked about.
    connect(close, &QPushButton::clicked, this, &FrmSection::reject);
    connect(TxtZoom, &QLineEdit::returnPressed, this, &FrmSection::OnZoom);
    connect(fit, &QPushButton::clicked, this, &FrmSection::OnFit);
    connect(GrdBoreholes, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // setItem in ShowPlan also emits itemChanged; showing_ drops those, and only the distance
        // column is taken as typing.
        if (!showing_ && item->column() == kDistanceColumn) OnDistanceEdited(item->row());
    });
    // activated fires only on the user's choice, not on setCurrentIndex, so ShowPlan never
    // triggers it.
    connect(CmbLevel, &QComboBox::activated, this, &FrmSection::OnLevelChosen);
    connect(CmbTime, &QComboBox::activated, this, &FrmSection::OnLevelChosen);
}

void FrmSection::ShowPlan() {
    showing_ = true;
    const SectionPlan& plan = model_.Plan();
    TxtTitle->setText(QString::fromStdString(plan.title));
    TxtHorizontal->setText(QString::fromStdString(model_.ScaleText(true)));
    TxtVertical->setText(QString::fromStdString(model_.ScaleText(false)));
    CmbLevel->setCurrentIndex(static_cast<int>(plan.level.pick));
    // The day and its time are written only for a day's level; otherwise TxtDay keeps whatever
    // text it has.
    if (plan.level.pick == LevelChoice::Pick::kDay) {
        TxtDay->setText(QString::fromStdString(model_.DayText()));
        CmbTime->setCurrentIndex(static_cast<int>(plan.level.time));
    }
    // The current row is remembered before the rows are replaced and set again below while it
    // still exists.
    const int row = GrdBoreholes->currentRow();
    GrdBoreholes->setRowCount(static_cast<int>(plan.boreholes.size()));
    for (int i = 0; i < GrdBoreholes->rowCount(); ++i) {
        const std::filesystem::path file = NativePath(plan.boreholes[i].path);
        auto* name = new QTableWidgetItem(QString::fromStdString(Utf8FromPath(file.filename())));
        name->setToolTip(QString::fromStdString(plan.boreholes[i].path));
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        GrdBoreholes->setItem(i, kFileColumn, name);
        auto* distance = new QTableWidgetItem(QString::fromStdString(model_.DistanceText(i)));
        distance->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        GrdBoreholes->setItem(i, kDistanceColumn, distance);
        // Name and computed cells are made empty and read-only here; only the distance cell can be
        // edited.
        for (int column : {kNameColumn, kComputedColumn}) {
            auto* shown = new QTableWidgetItem;
            shown->setFlags(shown->flags() & ~Qt::ItemIsEditable);
            if (column == kComputedColumn) shown->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            GrdBoreholes->setItem(i, column, shown);
        }
    }
    if (row >= 0 && row < GrdBoreholes->rowCount()) GrdBoreholes->setCurrentCell(row, kFileColumn);
    showing_ = false;
    ShowCaption();
    Redraw();
}

void FrmSection::Change(std::optional<SectionPlan> plan, const QString& step) {
    if (!plan) return;
    // The before-plan is the model's current one, and the push applies the after-plan at once.
    history_.push(new SectionStep(model_, model_.Plan(), std::move(*plan), step, [this] { ShowPlan(); }));
}

void FrmSection::LeaveField(QWidget* field) {
    // Ignored while the window writes its own controls.
    if (showing_) return;
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (!edit) return;
    const std::string text = edit->text().toStdString();
    SectionTyping typed;
    QString step;
    QString shown;
    if (edit == TxtTitle) {
        typed = model_.TypedTitle(text);
        step = "表題";
    } else if (edit == TxtHorizontal || edit == TxtVertical) {
        typed = model_.TypedScale(edit == TxtHorizontal, text);
        step = "縮尺";
        shown = QString::fromStdString(model_.ScaleText(edit == TxtHorizontal));
    } else if (edit == TxtDay) {
        // The day field counts only while "日付の水位" is chosen.
        if (CmbLevel->currentIndex() != static_cast<int>(LevelChoice::Pick::kDay)) return;
        typed = model_.TypedLevel(LevelChoice::Pick::kDay, text, static_cast<LevelChoice::Time>(CmbTime->currentIndex()));
        step = "水位の日付";
        shown = QString::fromStdString(model_.DayText());
    } else {
        return;
    }
    // A refused value goes to refusal_ with the text to show again, which is empty for the title.
    if (typed.refused) {
        refusal_.Refuse(edit, shown);
        return;
    }
    refusal_.Accepted(edit);
    // An accepted value that makes no new plan still rewrites the field as the model stored it.
    if (typed.plan) Change(typed.plan, step);
    else if (!shown.isEmpty()) edit->setText(shown);   // "１／２００" shows as the 200 it stored
}

void FrmSection::OnDistanceEdited(int row) {
    QTableWidgetItem* item = GrdBoreholes->item(row, kDistanceColumn);
    const SectionTyping typed = model_.TypedDistance(row, item->text().toStdString());
    if (typed.refused) {
        // The cell shows its distance again and is opened for typing once more.
        showing_ = true;
        item->setText(QString::fromStdString(model_.DistanceText(row)));
        showing_ = false;
        LblWarning->setText("距離は数値 (m) で入力してください。空欄なら座標から求めます。");
        GrdBoreholes->setCurrentItem(item);
        // After the editor that gave the text has closed.
        QTimer::singleShot(0, this, [this, row] {
            if (QTableWidgetItem* again = GrdBoreholes->item(row, kDistanceColumn)) GrdBoreholes->editItem(again);
        });
        return;
    }
    // A new plan is pushed; an accepted value without one is redrawn as stored.
    if (typed.plan) Change(typed.plan, "距離");
    else ShowPlan();   // "３５" shows as the 35 it stored
}

void FrmSection::OnLevelChosen() {
    // Combo items map to Pick by index, here and in ShowPlan, so their order must match the
    // enum's.
    const auto pick = static_cast<LevelChoice::Pick>(CmbLevel->currentIndex());
    // A day's level waits for its day.
    if (pick == LevelChoice::Pick::kDay && TxtDay->text().trimmed().isEmpty()) {
        KeyMoveFilter::MoveTo(TxtDay);
        return;
    }
    const SectionTyping typed = model_.TypedLevel(pick, TxtDay->text().toStdString(),
                                                  static_cast<LevelChoice::Time>(CmbTime->currentIndex()));
    if (typed.refused) {
        KeyMoveFilter::MoveTo(TxtDay);
        return;
    }
    // An accepted choice that makes no new plan gives nullopt, which Change ignores.
    Change(typed.plan, "水位の選び方");
}

void FrmSection::ShowCaption() {
    QString caption = kSectionCaption;
    // The saved file's name follows the caption, and "*" marks a history away from its clean
    // point.
    if (!model_.File().empty()) caption += " - " + QString::fromStdString(Utf8FromPath(model_.File().filename()));
    if (!history_.isClean()) caption += " *";
    setWindowTitle(caption);
}

bool FrmSection::MayDiscard() {
    // A history at its clean point can be discarded without asking.
    if (history_.isClean()) return true;
    // The question defaults to No, so Enter keeps the window open.
    return context_.dialogs.AskYesNoDefaultNo(this, kSectionCaption,
                                              "断面図は保存されていません。保存しないで続けますか？");
}

void FrmSection::reject() {
    // The focused field is taken in first, so a value typed but not yet left counts as a change
    // before the unsaved check.
    if (keyMoves_ && QApplication::focusWidget()) LeaveField(QApplication::focusWidget());
    if (!MayDiscard()) return;
    QDialog::reject();
}

void RunSectionCommand(QWidget* parent, SectionWindowContext context) {
    // Without a folder chooser in the context, the folder dialog above is used.
    if (!context.chooseFolder) context.chooseFolder = ChooseSectionFolder;
    FrmSection window(std::move(context), parent);
    // Modal: the window lives on this stack and is destroyed when exec returns.
    window.exec();
}

}  // namespace qz
