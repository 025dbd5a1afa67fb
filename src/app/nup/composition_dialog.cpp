/*
 * Builds the composition dialog's widgets and passes every edit straight to
 * CompositionDialogModel, which holds the texts and the list. The widgets only show what the model
 * holds, through ShowModel. Typed text in each slot's four boxes reaches the model as it is typed;
 * the position boxes are rounded by the model when they are left. Commands that use the list first
 * call LeaveFocusedBox, so the box still holding the focus is taken as if left. Draw writes the
 * print list and hands the list and a copy of the context to the injected N-up window function.
 */
#include "app/nup/composition_dialog.h"
#include "app/common/widget_text.h"

#include "app/common/dialog_service.h"
#include "app/common/file_dialog_start.h"
#include "app/common/japanese_reason.h"
#include "app/common/key_moves.h"
#include "app/common/write_protection_question.h"
#include "app/nup/nup_window.h"
#include "app/preview/printer_settings_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace qz {
namespace {

// Pairs of description and file pattern, separated by '|'.
constexpr const char* kCompositionSurveyFilter = "地下水解析ファイル (*.GWA)|*.GWA|すべてのファイル (*.*)|*.*|";
constexpr const char* kCompositionFilter = "統合図化ファイル (*.CMB)|*.CMB|すべてのファイル (*.*)|*.*|";
constexpr const char* kCompositionTitle = "複数ファイルの作図";


// Finds which slot a box belongs to within one column of boxes, or -1 when the widget is not in
// that column. LeaveBox relies on the -1 to skip the other columns.
template <size_t N>
int IndexOf(const std::array<QLineEdit*, N>& boxes, const QWidget* box) {
    auto it = std::find(boxes.begin(), boxes.end(), box);
    return it == boxes.end() ? -1 : static_cast<int>(it - boxes.begin());
}

}  // namespace

// The standard function runs the N-up window as a modal dialog and returns when it closes; tests
// pass their own function to the constructor instead.
FrmMatomete::ShowNupWindow FrmMatomete::StandardNupWindow() {
    return [](QWidget* parent, const CompositionList& list, const NupContext& context) {
        FrmCrosVew window(list, context, parent);
        window.exec();
    };
}

FrmMatomete::FrmMatomete(const NupContext& context, std::filesystem::path settingsFolder, CompositionPaths& remembered,
                         QWidget* parent, ShowNupWindow showNup)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      context_(context),
      model_(std::move(settingsFolder), remembered),
      showNup_(std::move(showNup)) {
    setObjectName("FrmMatomete");
    BuildControls();
    BuildKeyMoves();
    // The model reads the print list before ShowModel fills the boxes, so the boxes start with its
    // contents.
    const auto problem = model_.Load();
    ShowModel();
    // The error box is put off until the event loop runs, so it shows over the opened dialog
    // rather than from inside the constructor. The problem is captured by value because the local
    // is gone by then.
    if (problem)
        QTimer::singleShot(0, this, [this, problem] { TellFileProblem("を開けません", problem->file, problem->reason); });
}

FrmMatomete::~FrmMatomete() {
    // The boxes lose the focus while they are destroyed; the leave hook must
    // not reach a dialog that is already half gone.
    delete keyMoves_;
}

void FrmMatomete::BuildControls() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->addWidget(new QLabel("作図位置(左下端 mm)"), 0, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel("作図ファイル"), 0, 2, 1, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel("水位変化図の凡例位置"), 0, 4, 2, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel("左から"), 1, 0, Qt::AlignCenter);
    grid->addWidget(new QLabel("下から"), 1, 1, Qt::AlignCenter);

    // Makes one line edit owned by the dialog. A width of 0 leaves it free to stretch, which the
    // path box uses.
    auto box = [this](const QString& name, int width, Qt::Alignment alignment) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setAlignment(alignment);
        if (width > 0) edit->setFixedWidth(width);
        return edit;
    };
    // Rows 0 and 1 hold the headings, so slot i goes into row i + 2.
    for (int i = 0; i < kCompositionSlots; ++i) {
        TxtX[i] = box(QString("TxtX_%1").arg(i), 56, Qt::AlignRight);
        TxtY[i] = box(QString("TxtY_%1").arg(i), 56, Qt::AlignRight);
        TxtFiles[i] = box(QString("TxtFiles_%1").arg(i), 0, Qt::AlignLeft);
        TxtFiles[i]->setMinimumWidth(360);
        TxbRgIchi[i] = box(QString("TxbRgIchi_%1").arg(i), 40, Qt::AlignCenter);
        // Captions number the slots from 1 with an accelerator, so slot 0 reads 参照(&1).
        CmdSansyo[i] = new QPushButton(QString("参照(&%1)").arg(i + 1), this);
        CmdSansyo[i]->setObjectName(QString("CmdSansyo_%1").arg(i));
        CmdSansyo[i]->setAutoDefault(false);
        const int row = i + 2;
        grid->addWidget(TxtX[i], row, 0);
        grid->addWidget(TxtY[i], row, 1);
        grid->addWidget(TxtFiles[i], row, 2);
        grid->addWidget(CmdSansyo[i], row, 3);
        grid->addWidget(TxbRgIchi[i], row, 4, Qt::AlignCenter);

        // textEdited fires only for user edits, not for setText, so ShowModel and LeaveBox can
        // fill the boxes without sending the text back to the model.
        connect(TxtX[i], &QLineEdit::textEdited, this, [this, i](const QString& t) { model_.TypeX(i, S(t)); });
        connect(TxtY[i], &QLineEdit::textEdited, this, [this, i](const QString& t) { model_.TypeY(i, S(t)); });
        connect(TxtFiles[i], &QLineEdit::textEdited, this, [this, i](const QString& t) { model_.TypePath(i, S(t)); });
        connect(TxbRgIchi[i], &QLineEdit::textEdited, this,
                [this, i](const QString& t) { model_.TypeLegend(i, S(t)); });
        connect(CmdSansyo[i], &QPushButton::clicked, this, [this, i] { OnReference(i); });
    }

    auto* legendFrame = new QGroupBox("凡例位置", this);
    auto* legendLayout = new QHBoxLayout(legendFrame);
    legendLayout->addWidget(new QLabel("０：表示しない　　１：左下　　２：右下"));
    Check1 = new QCheckBox("備考欄なし(&B)", this);
    Check1->setObjectName("Check1");
    connect(Check1, &QCheckBox::toggled, this, [this](bool checked) { model_.SetNoRemarks(checked); });
    auto* switches = new QHBoxLayout;
    switches->addWidget(legendFrame);
    switches->addSpacing(16);
    switches->addWidget(Check1);
    switches->addStretch();

    auto* buttons = new QHBoxLayout;
    // run is either a member function pointer or a lambda; connect takes both with the dialog as
    // receiver.
    auto button = [this, buttons](const char* name, const char* text, auto run) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, run);
        buttons->addWidget(b);
    };
    button("CmdClear", "クリア(&E)", &FrmMatomete::OnClear);
    button("CmdOpen", "開く(&O)", &FrmMatomete::OnOpen);
    button("CmdSave", "保存(&S)", &FrmMatomete::OnSave);
    buttons->addSpacing(16);
    button("CmdOK", "描画(&V)", &FrmMatomete::OnDraw);
    button("CmdYousi", "用紙設定(&P)",
           [this] { RunPrinterSettingsCommand(this, context_.settings, context_.printer); });
    button("CmdCancel", "キャンセル(&C)", &FrmMatomete::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(switches);
    layout->addLayout(buttons);
}

void FrmMatomete::ShowModel() {
    for (int i = 0; i < kCompositionSlots; ++i) {
        const auto& texts = model_.Texts(i);
        TxtX[i]->setText(Q(texts.x));
        TxtY[i]->setText(Q(texts.y));
        TxtFiles[i]->setText(Q(texts.path));
        TxbRgIchi[i]->setText(Q(texts.legend));
    }
    // Check1's signals are blocked while it is set; otherwise toggled would call SetNoRemarks
    // again with the value the model already holds.
    const QSignalBlocker quiet(Check1);
    Check1->setChecked(model_.noRemarks());
    setWindowTitle(Q(model_.caption()));
}

// Only the X and Y boxes are rounded on leaving. The model returns the position text to show, and
// that text also becomes the fallback for later text that is no number.
void FrmMatomete::LeaveBox(QWidget* box) {
    if (int i = IndexOf(TxtX, box); i >= 0) TxtX[i]->setText(Q(model_.LeaveX(i)));
    if (int i = IndexOf(TxtY, box); i >= 0) TxtY[i]->setText(Q(model_.LeaveY(i)));
}

void FrmMatomete::LeaveFocusedBox() {
    // A command given by its key leaves the focus in the box: its text is
    // shown, and taken, as leaving it would.
    if (QWidget* focused = QApplication::focusWidget()) LeaveBox(focused);
}

void FrmMatomete::TellFileProblem(const char* what, const std::string& file, const std::string& reason) {
    context_.dialogs.ShowError(this, kCompositionTitle,
                               "ファイル " + Q(file) + " " + QString::fromUtf8(what) + "。\n\n" + JapaneseReason(reason));
}

// The file dialog starts from the slot's current path. The chosen file goes to the model and to
// the box separately, because setText does not emit textEdited.
void FrmMatomete::OnReference(int slot) {
    auto chosen = context_.dialogs.OpenFileName(this, "開く", kCompositionSurveyFilter,
                                                DialogStartPath(S(TxtFiles[slot]->text()), ""));
    if (!chosen) return;
    model_.TypePath(slot, S(*chosen));
    TxtFiles[slot]->setText(*chosen);
    TxtFiles[slot]->setFocus(Qt::OtherFocusReason);
}

void FrmMatomete::OnClear() {
    // The model is emptied first, then the boxes are refilled from it.
    model_.Clear();
    ShowModel();
}

void FrmMatomete::OnOpen() {
    auto chosen = context_.dialogs.OpenFileName(this, "開く", kCompositionFilter,
                                                DialogStartPath(model_.ProposedOpenName(), ""));
    if (!chosen) return;
    // A file that cannot be read leaves the model and the boxes as they were.
    if (auto error = model_.OpenFile(S(*chosen))) {
        TellFileProblem("を開けません", error->file, error->reason);
        return;
    }
    ShowModel();
}

void FrmMatomete::OnSave() {
    // Called first, so a position still in the focused box is saved as it will be shown after
    // rounding.
    LeaveFocusedBox();
    auto chosen = context_.dialogs.SaveFileName(this, "名前を付けて保存", kCompositionFilter,
                                                DialogStartPath(model_.ProposedSaveName(), ""));
    if (!chosen) return;
    // Stops without saving when the user declines to replace a write-protected file.
    if (!MayReplaceWriteProtected(context_.dialogs, this, windowTitle(), {NativePath(S(*chosen))})) return;
    if (auto reason = model_.SaveFile(S(*chosen))) {
        TellFileProblem("を保存できません", S(*chosen), *reason);
        return;
    }
    // The caption now names the saved file.
    setWindowTitle(Q(model_.caption()));
}

void FrmMatomete::OnDraw() {
    LeaveFocusedBox();
    // The list is drawn even when the print list cannot be kept for next time.
    if (auto problem = model_.WritePrintList()) TellFileProblem("を保存できません", problem->file, problem->reason);
    // A copy of the context carries the current .CMB path to the N-up window and leaves the
    // dialog's own context unchanged.
    NupContext context = context_;
    context.compositionPath = model_.file();
    showNup_(this, model_.ListFromBoxes(), context);
}

void FrmMatomete::reject() {
    LeaveFocusedBox();
    // Asks only when the boxes differ from the last list read, saved or written; answering No
    // keeps the dialog open.
    if (model_.HoldsUnkeptChanges() &&
        !context_.dialogs.AskYesNoDefaultNo(this, Q(model_.caption()),
                                   "凡例位置などの変更は保存されていません。\n\n変更内容は破棄されますが、続けますか。"))
        return;
    QDialog::reject();
}

// Runs the dialog modally with the standard N-up window.
void RunCompositionCommand(QWidget* parent, const NupContext& context, const std::filesystem::path& settingsFolder,
                           CompositionPaths& remembered) {
    FrmMatomete dialog(context, settingsFolder, remembered, parent);
    dialog.exec();
}

}  // namespace qz
