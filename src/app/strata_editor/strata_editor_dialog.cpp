/*
 * Builds the strata editor's controls and binds them to StrataEditorModel. The controls are a
 * file-name box, ten lines each holding a depth box and an editable name list, insert and delete
 * buttons, a two-page selector and the file buttons. Typing goes straight to the model through
 * change signals, which stay quiet while loading_ is set so the dialog's own refills never count
 * as edits. Leaving a field, by key move, by the OK button or in done, formats a depth or moves a
 * used name to the front of the item list. Problems opening or saving, and with the item list on
 * close, are reported through DialogService.
 */
#include "app/strata_editor/strata_editor_dialog.h"
#include "app/common/widget_text.h"

#include "app/common/cut_texts_message.h"
#include "app/common/dialog_service.h"
#include "app/common/file_dialog_start.h"
#include "app/common/key_moves.h"
#include "app/common/write_protection_question.h"
#include "document/item_list.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qz {
namespace {

constexpr const char* kStrataCaption = "地層区分";
constexpr const char* kOpenFilter =
    "すべてのファイル (*.*)|*.*|地層区分ファイル (*.CLM)|*.CLM|Lumoraファイル (*.BOR)|*.BOR|"
    "岩盤Lumoraファイル (*.GAN)|*.GAN|";
constexpr const char* kStrataSaveFilter = "地層区分ファイル (*.CLM)|*.CLM|すべてのファイル (*.*)|*.*|";


QPushButton* StrataButton(QWidget* parent, const char* text, const QString& name) {
    auto* button = Named(new QPushButton(QString::fromUtf8(text), parent), name);
    // Enter moves between the fields; it never presses a button for them.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// LoadItemList reads the folder before it is moved into itemListFolder_; this relies on model_
// being declared before itemListFolder_.
FrmClm::FrmClm(Survey& survey, std::filesystem::path itemListFolder, DialogService& dialogs, QWidget* parent)
    : QDialog(parent),
      model_(survey, LoadItemList(itemListFolder)),
      itemListFolder_(std::move(itemListFolder)),
      dialogs_(dialogs) {
    setObjectName("FrmClm");
    setWindowTitle(QString::fromUtf8(kStrataCaption));
    BuildControls();
    BuildKeyMoves();
    ConnectControls();

    // With loading_ set, checking page 1 and filling the boxes send nothing to the model. The
    // first page uses NameShownAtOpening, which blanks names on lines whose depth is 0.
    loading_ = true;
    OptFNOsel[0]->setChecked(true);
    FillNameLists();
    ShowLines(true);
    ShowFileName();
    loading_ = false;
    SouDep[0]->setFocus(Qt::OtherFocusReason);
}

FrmClm::~FrmClm() {
    // The hooks reach into this dialog; its fields lose the focus while they
    // are destroyed.
    delete keyMoves_;
}

void FrmClm::BuildControls() {
    ClmFName = Named(new QLineEdit(this), "ClmFName");
    ClmFName->setMinimumWidth(420);
    auto* fileLabel = new QLabel("地層区分ファイル", this);
    fileLabel->setBuddy(ClmFName);

    auto* lines = new QGridLayout;
    auto* depthHeading = new QLabel("深度（ｍ）(&D)", this);
    auto* nameHeading = new QLabel("地　層　名(&K)", this);
    lines->addWidget(depthHeading, 0, 1);
    lines->addWidget(nameHeading, 0, 2);
    // Line i takes grid row i+1, with row 0 holding the column headings.
    for (int i = 0; i < kLines; ++i) {
        LblNo[i] = Named(new QLabel(this), QString("LblNo_%1").arg(i));
        SouDep[i] = Named(new QLineEdit(this), QString("SouDep_%1").arg(i));
        SouDep[i]->setFixedWidth(90);
        SouDep[i]->setAlignment(Qt::AlignRight);
        Kubun[i] = Named(new QComboBox(this), QString("Kubun_%1").arg(i));
        // With NoInsert, typing a name never adds it to the list; the lists change only through
        // FillNameLists.
        Kubun[i]->setEditable(true);
        Kubun[i]->setInsertPolicy(QComboBox::NoInsert);
        Kubun[i]->setMinimumWidth(240);
        // Shows the whole item list, which the model trims to kItemListSize names, without
        // scrolling.
        Kubun[i]->setMaxVisibleItems(kItemListSize);
        LblNo[i]->setBuddy(SouDep[i]);
        lines->addWidget(LblNo[i], i + 1, 0);
        lines->addWidget(SouDep[i], i + 1, 1);
        lines->addWidget(Kubun[i], i + 1, 2);
    }
    depthHeading->setBuddy(SouDep[0]);
    nameHeading->setBuddy(Kubun[0]);
    lines->setColumnStretch(2, 1);

    CmdInDl[0] = StrataButton(this, "挿入(&I)", "CmdInDl_0");
    // Alt+D belongs to the depth column; delete takes a key of its own.
    CmdInDl[1] = StrataButton(this, "削除(&L)", "CmdInDl_1");
    auto* pages = new QGroupBox(this);
    auto* pageRow = new QHBoxLayout(pages);
    OptFNOsel[0] = Named(new QRadioButton("1～10(&T)", pages), "OptFNOsel_0");
    OptFNOsel[1] = Named(new QRadioButton("11～20(&B)", pages), "OptFNOsel_1");
    pageRow->addWidget(OptFNOsel[0]);
    pageRow->addWidget(OptFNOsel[1]);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(CmdInDl[0]);
    listButtons->addWidget(CmdInDl[1]);
    listButtons->addStretch(1);
    listButtons->addWidget(pages);

    CmdClear = StrataButton(this, "クリア(&C)", "CmdClear");
    CmdOpen = StrataButton(this, "開く(&R)", "CmdOpen");
    CmdNewSave[0] = StrataButton(this, "保存(&S)", "CmdNewSave_0");
    CmdNewSave[1] = StrataButton(this, "上書保存(&O)", "CmdNewSave_1");
    CmdCancel = StrataButton(this, "ＯＫ(&Q)", "CmdCancel");
    auto* fileButtons = new QHBoxLayout;
    for (QPushButton* b : {CmdClear, CmdOpen, CmdNewSave[0], CmdNewSave[1]}) fileButtons->addWidget(b);
    fileButtons->addStretch(1);
    fileButtons->addWidget(CmdCancel);

    auto* all = new QVBoxLayout(this);
    all->addWidget(fileLabel);
    all->addWidget(ClmFName);
    all->addLayout(lines);
    all->addLayout(listButtons);
    all->addLayout(fileButtons);
    all->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmClm::ConnectControls() {
    for (int i = 0; i < kLines; ++i) {
        // Each lambda captures its index, so every box writes its own line of the current page.
        connect(SouDep[i], &QLineEdit::textChanged, this, [this, i](const QString& text) {
            if (!loading_) model_.TypeDepth(i, text.toStdString());
        });
        connect(Kubun[i], &QComboBox::editTextChanged, this, [this, i](const QString& text) {
            if (!loading_) model_.TypeName(i, text.toStdString());
        });
    }
    connect(ClmFName, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!loading_) model_.TypeFileName(text.toStdString());
    });
    // toggled also fires with false on the button being unchecked; only the one turning on changes
    // the page.
    for (int page = 0; page < StrataEditorModel::kPages; ++page)
        connect(OptFNOsel[page], &QRadioButton::toggled, this, [this, page](bool on) {
            if (!on || loading_) return;
            model_.SetPage(page);
            ShowLines(false);
        });
    connect(CmdInDl[0], &QPushButton::clicked, this, [this] { InsertOrDelete(true); });
    connect(CmdInDl[1], &QPushButton::clicked, this, [this] { InsertOrDelete(false); });
    connect(CmdClear, &QPushButton::clicked, this, &FrmClm::ClearList);
    connect(CmdOpen, &QPushButton::clicked, this, &FrmClm::OpenFile);
    connect(CmdNewSave[0], &QPushButton::clicked, this, [this] { SaveFile(false); });
    connect(CmdNewSave[1], &QPushButton::clicked, this, [this] { SaveFile(true); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] {
        // A depth refused just now, or one still typed in its box, holds the
        // closing back once.
        if (refusal_.HoldsBack()) return;
        // Runs the leaving rule on the focused line field as a key move would. A bad depth there
        // is then refused, and the second HoldsBack catches that new refusal.
        if (QWidget* field = focusWidget(); field && LineOf(field) >= 0) Left(field);
        if (refusal_.HoldsBack()) return;
        accept();
    });
}

// Replaces every name list with the model's item list while keeping each box's typed text. An
// index of -1 stops the first item from being put into the box. The previous loading_ is restored,
// so this can run during loading as well.
void FrmClm::FillNameLists() {
    const bool wasLoading = loading_;
    loading_ = true;
    QStringList names;
    for (const std::string& name : model_.itemList()) names << Q(name);
    for (QComboBox* box : Kubun) {
        // The list is new; the text in the box stays.
        const QString text = box->currentText();
        box->clear();
        box->addItems(names);
        box->setCurrentIndex(-1);
        box->setEditText(text);
    }
    loading_ = wasLoading;
}

// atOpening picks NameShownAtOpening, which blanks names whose depth is 0. After a page change or
// an insert or delete, NameShown gives every name as stored.
void FrmClm::ShowLines(bool atOpening) {
    const bool wasLoading = loading_;
    loading_ = true;
    for (int i = 0; i < kLines; ++i) {
        LblNo[i]->setText(Q(StrataEditorModel::LineLabel(model_.page(), i)));
        SouDep[i]->setText(Q(model_.DepthShown(i)));
        Kubun[i]->setEditText(Q(atOpening ? model_.NameShownAtOpening(i) : model_.NameShown(i)));
    }
    loading_ = wasLoading;
}

void FrmClm::ShowFileName() {
    const bool wasLoading = loading_;
    loading_ = true;
    ClmFName->setText(Q(model_.reference()));
    loading_ = wasLoading;
}

// Gives the line of a depth box or name box, or -1 for any other widget, such as the file-name
// box.
int FrmClm::LineOf(const QWidget* field) const {
    for (int i = 0; i < kLines; ++i)
        if (field == SouDep[i] || field == Kubun[i]) return i;
    return -1;
}

void FrmClm::Entered(QWidget* field) {
    if (int line = LineOf(field); line >= 0) model_.SetCurrentLine(line);
}

// For a depth box, text the model refuses goes to refusal_, which returns the text to keep, given
// the depth shown for that line. For a name box, the list is refilled only when the model actually
// moved the name to the front.
void FrmClm::Left(QWidget* field) {
    const int line = LineOf(field);
    if (line < 0) return;
    if (field == SouDep[line]) {
        QString typed = SouDep[line]->text();
        if (StrataEditorModel::RefusesDepth(typed.toStdString())) {
            typed = refusal_.Refuse(SouDep[line], Q(model_.DepthShown(line)));
        } else {
            refusal_.Accepted(SouDep[line]);
        }
        // Rewrites the depth in 0.00 form, so "2.5" becomes "2.50" and an empty box shows "0.00".
        SouDep[line]->setText(Q(StrataEditorModel::DepthOnLeaving(typed.toStdString())));
        return;
    }
    if (model_.NameLeft(Kubun[line]->currentText().toStdString())) FillNameLists();
}

// The model shifts the slots from the current line. Every line is then redrawn, and the focus goes
// to the current line's depth box.
void FrmClm::InsertOrDelete(bool insert) {
    if (insert)
        model_.Insert();
    else
        model_.Delete();
    ShowLines(false);
    KeyMoveFilter::MoveTo(SouDep[model_.currentLine()]);
}

void FrmClm::ClearList() {
    model_.Clear();
    // The boxes are emptied with loading_ set, so their change signals do not type the blanks back
    // into the model.
    loading_ = true;
    for (int i = 0; i < kLines; ++i) {
        SouDep[i]->clear();
        Kubun[i]->setEditText(QString());
    }
    loading_ = false;
    KeyMoveFilter::MoveTo(SouDep[0]);
}

// The dialog starts at the name a save would propose, and a failed open changes nothing on screen.
// On success page 1 is checked with loading_ set, so its toggled signal does not call SetPage;
// Open has already set the model to page 0. Any texts cut while reading are reported after the
// lines are shown.
void FrmClm::OpenFile() {
    const auto chosen = dialogs_.OpenFileName(this, "開く", QString::fromUtf8(kOpenFilter),
                                              DialogStartPath(model_.ProposedSaveName(), model_.surveyPath()));
    if (!chosen) return;
    if (auto problem = model_.Open(chosen->toStdString())) {
        Report("開けません", *problem);
        return;
    }
    loading_ = true;
    ShowFileName();
    OptFNOsel[0]->setChecked(true);
    ShowLines(true);
    loading_ = false;
    KeyMoveFilter::MoveTo(SouDep[0]);
    TellCutTexts(dialogs_, this, QString::fromUtf8(kStrataCaption), model_.openedCutTexts());
}

// BeginSave returns true when a name must be asked for: always for Save, and for Overwrite when
// the reference names no existing file or names a borehole-log file. If the user declines to
// replace a write-protected file, CancelSave puts the reference back.
void FrmClm::SaveFile(bool overwrite) {
    std::optional<StrataFileProblem> problem;
    if (model_.BeginSave(overwrite)) {
        const auto chosen = dialogs_.SaveFileName(this, "名前を付けて保存", QString::fromUtf8(kStrataSaveFilter),
                                                  DialogStartPath(model_.ProposedSaveName(), model_.surveyPath()));
        if (!chosen) return;
        if (!MayReplaceWriteProtected(dialogs_, this, QString::fromUtf8(kStrataCaption), {model_.SavePath(chosen->toStdString())})) {
            model_.CancelSave();
            return;
        }
        problem = model_.SaveAs(chosen->toStdString());
    } else {
        if (!MayReplaceWriteProtected(dialogs_, this, QString::fromUtf8(kStrataCaption), {model_.SavePath(std::nullopt)})) {
            model_.CancelSave();
            return;
        }
        problem = model_.WriteToReference();
    }
    // A failed write has already restored the earlier reference inside the model, so the file box
    // keeps its old text.
    if (problem) {
        Report("保存できません", *problem);
        return;
    }
    // Shows the name just written to.
    ShowFileName();
}

void FrmClm::Report(const QString& what, const StrataFileProblem& problem) {
    dialogs_.ShowError(this, QString::fromUtf8(kStrataCaption),
                       "ファイル " + Q(problem.file) + " を" + what + "。\n\n" + Q(problem.reason));
}

// closed_ limits the leaving rule and the item-list write to the first call. An error saving the
// item list is shown, but the dialog still closes.
void FrmClm::done(int result) {
    if (!closed_) {
        closed_ = true;
        // A name still in its box counts as used, as if the box had been left.
        if (QWidget* field = focusWidget(); field && LineOf(field) >= 0) Left(field);
        if (auto error = SaveItemList(itemListFolder_, model_.itemList()))
            dialogs_.ShowError(this, QString::fromUtf8(kStrataCaption), "項目リストを保存できません。\n\n" + Q(*error));
    }
    QDialog::done(result);
}

}  // namespace qz
