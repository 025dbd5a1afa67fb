// FrmMakeDXF: the controls bound to the working copy, the export and the
// close.
#include "app/dxf_dialog/dxf_export_dialog.h"
#include "app/common/widget_text.h"

#include "app/common/cut_texts_message.h"
#include "app/common/file_dialog_start.h"
#include "app/common/write_protection_question.h"
#include "app/dxf_dialog/dxf_dialog_lists.h"
#include "common/text_file.h"
#include "dxf/dxf_export.h"
#include "dxf/dxf_settings_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <span>

namespace qz {

namespace {

// Caption passed to every question, error and message box this dialog raises.
const QString kMessageTitle = "ＤＸＦ作成";
// Description and pattern alternate, separated by '|', with a trailing '|'; the string is handed
// to dialogs_.SaveFileName as it stands.
const QString kSaveFilter = "ＤＸＦファイル (*.DXF)|*.DXF|すべてのファイル (*.*)|*.*|";
// Proposed file name, joined with the survey's path by DialogStartPath to form where the save
// dialog opens.
const QString kProposedName = "QZR000.DXF";


// Sets a text only when it differs: an unchanged text is no change.
void Show(QLineEdit* field, const std::string& text) {
    if (field->text() != Q(text)) field->setText(Q(text));
}
void Show(QComboBox* list, const std::string& text) {
    // On an editable combo the comparison is against currentText, and setEditText replaces only
    // the typed text; the list items stay as they are.
    if (list->currentText() != Q(text)) list->setEditText(Q(text));
}

}  // namespace

// Order matters: the controls must exist before Fill reads them, Fill must record numbers_ before
// ConnectControls binds from it, and the key moves and screen fit need the finished controls.
FrmMakeDXF::FrmMakeDXF(Survey& survey, const Settings& settings, DxfSettings& programWide, bool& dxfWritten,
                       bool settingsFileExists, DialogService& dialogs, QWidget* parent)
    : QDialog(parent), survey_(survey), settings_(settings), programWide_(programWide), dxfWritten_(dxfWritten),
      dialogs_(dialogs), model_(programWide, survey, settingsFileExists) {
    setObjectName("FrmMakeDXF");
    // Cleared on entry so that done() is the only place that can set it, and only after a
    // successful export.
    dxfWritten_ = false;
    BuildControls();
    Fill();
    ConnectControls();
    BuildKeyMoves();
    FitScreen();
    CmbMax->setFocus(Qt::OtherFocusReason);
    // The dialog shows first, then says what of the logging file it had to cut.
    if (!model_.cutSeriesLabels().empty())
        QTimer::singleShot(0, this, [this] { TellCutTexts(dialogs_, this, kMessageTitle, model_.cutSeriesLabels()); });
}

// Deleting the filter in the derived destructor's body runs before the QDialog base destroys its
// child fields.
FrmMakeDXF::~FrmMakeDXF() {
    // The fields lose the focus while they are destroyed; the leaving hook
    // must not reach a half-destroyed dialog.
    delete keyMoves_;
}

// Runs before the controls are connected: filling them is no edit (the
// working copy already holds every value as its control shows it).
void FrmMakeDXF::Fill() {
    // Plain values (checks, choices, list items, layers) are read straight from the working copy;
    // number, scale and logging-maximum texts come from the model.
    const DxfSettings& s = model_.WorkingCopy();
    // Each numeric field must pass through here: its entry in numbers_ is the only thing that
    // makes ConnectControls bind it and LeaveField check it.
    auto number = [this](QLineEdit* field, DxfNumberField f) {
        numbers_[field] = f;
        field->setText(Q(model_.NumberText(f)));
    };
    // Combo choices are found by value in their item lists. Logging rows take their width, size
    // and series label; other rows take one tolerance number (TxtOkisa or TxtAQOkisa) and a layer
    // slot: water-level row i uses layer[i] and permeability row i uses layer[10 + i], so
    // permeability row 2 reads layer[12].
    auto row = [&](const TableRow& r, const DxfElement& e, DxfTable table, int i, std::span<const char* const> marks) {
        r.lineType->setCurrentIndex(ItemOfNumber(kDxfLineTypeItems, e.lineType));
        r.colour->setCurrentIndex(ItemOfNumber(kDxfColourItems, e.colour));
        if (r.mark) r.mark->setCurrentIndex(ItemOfText(marks, e.mark));
        r.draw->setChecked(e.draw != 0);
        if (table == DxfTable::Logging) {
            if (r.width) number(r.width, {DxfNumber::TxbSdLWid, i});
            if (r.size) number(r.size, {DxfNumber::TxbSDMSz, i});
            if (r.label) r.label->setText(Q(model_.SeriesLabel(i)));
            return;
        }
        const DxfNumber okisa = table == DxfTable::WaterLevel ? DxfNumber::TxtOkisa : DxfNumber::TxtAQOkisa;
        // A non-logging row carries its number in whichever of width or size it has; the other
        // pointer is null.
        number(r.width ? r.width : r.size, {okisa, i});
        r.layer->setText(Q(s.layer[(table == DxfTable::WaterLevel ? 0 : 10) + i]));
    };

    CmbMax->setEditText(Q(model_.ScaleText()));
    number(TxbHosei, {DxfNumber::TxbHosei});
    for (int i = 0; i < 2; ++i) number(TxbGLX[i], {DxfNumber::TxbGLX, i});
    for (int i = 0; i < 3; ++i) {
        ChkDrawON[i]->setChecked(s.ChkDrawON[i] != 0);
        number(TxbOffset[i], {DxfNumber::TxbOffset, i});
    }
    // Index 0 has no pattern field; only indices 1 and up are filled, and ConnectControls binds
    // the same range.
    for (int i = 1; i < kDxfLineTypes; ++i) TxbLinePat[i]->setText(Q(s.TxbLinePat[i]));

    for (int i = 0; i < kPermeabilityRows; ++i) row(aqRows_[i], s.permeability[i], DxfTable::Permeability, i, kDxfLevelMarkItems);
    number(TxbAQScl, {DxfNumber::TxbAQScl});
    number(TxbAQlog0, {DxfNumber::TxbAQlog0});
    number(TxbWLPitch, {DxfNumber::TxbWLPitch});
    ChkKhyoji->setChecked(s.ChkKhyoji != 0);

    number(TxbSDWid, {DxfNumber::TxbSDWid});
    // Exactly one option is checked when OptSakuzu is 0, 1 or 2; any other value leaves all three
    // unchecked.
    for (int i = 0; i < 3; ++i) OptSakuzu[i]->setChecked(s.OptSakuzu == i);
    CmbSDMax->setEditText(Q(model_.LoggingMaximumText()));
    ChkTaisu->setChecked(s.ChkTaisu != 0);
    // The four logging layers occupy slots 16 to 19, the same slots the TypeLayer(16 + i) binding
    // writes.
    for (int i = 0; i < 4; ++i) TxbSDLayer[i]->setText(Q(s.layer[16 + i]));
    for (int i = 0; i < kLoggingRows; ++i) row(sdRows_[i], s.logging[i], DxfTable::Logging, i, kDxfLoggingMarkItems);

    for (int i = 0; i < kWaterLevelRows; ++i) row(wlRows_[i], s.waterLevel[i], DxfTable::WaterLevel, i, kDxfLevelMarkItems);
}

// Every keystroke reaches the model. When TypeNumber returns a value, it is shown in TxbAQlog0.
// Show changes that field only if the text differs, and a change runs TxbAQlog0's own binding in
// turn.
void FrmMakeDXF::BindNumber(QLineEdit* field, DxfNumberField number) {
    connect(field, &QLineEdit::textChanged, this, [this, number](const QString& text) {
        if (auto threshold = model_.TypeNumber(number, S(text))) Show(TxbAQlog0, *threshold);
    });
}

// The model receives the item text, not its index. Switching a row's drawing may return an offset,
// which is then shown in the water-level diagram's offset field. The layer slot uses the same
// formula Fill reads from.
void FrmMakeDXF::BindRow(const TableRow& row, DxfTable table, int index) {
    connect(row.lineType, &QComboBox::currentTextChanged, this,
            [this, table, index](const QString& item) { model_.ChooseLineType(table, index, S(item)); });
    connect(row.colour, &QComboBox::currentTextChanged, this,
            [this, table, index](const QString& item) { model_.ChooseColour(table, index, S(item)); });
    if (row.mark)
        connect(row.mark, &QComboBox::currentTextChanged, this,
                [this, table, index](const QString& item) { model_.ChooseMark(table, index, S(item)); });
    connect(row.draw, &QCheckBox::toggled, this, [this, table, index](bool on) {
        if (auto offset = model_.SetDraw(table, index, on)) Show(TxbOffset[kWaterLevelDiagram], *offset);
    });
    if (row.layer) {
        const int slot = (table == DxfTable::WaterLevel ? 0 : 10) + index;
        connect(row.layer, &QLineEdit::textChanged, this,
                [this, slot](const QString& text) { model_.TypeLayer(slot, S(text)); });
    }
}

// Relies on Fill having filled numbers_; a field missing from that map gets no number binding.
void FrmMakeDXF::ConnectControls() {
    for (const auto& [field, number] : numbers_) BindNumber(field, number);
    for (int i = 0; i < kWaterLevelRows; ++i) BindRow(wlRows_[i], DxfTable::WaterLevel, i);
    for (int i = 0; i < kPermeabilityRows; ++i) BindRow(aqRows_[i], DxfTable::Permeability, i);
    for (int i = 0; i < kLoggingRows; ++i) BindRow(sdRows_[i], DxfTable::Logging, i);

    for (int i = 0; i < 3; ++i)
        connect(ChkDrawON[i], &QCheckBox::toggled, this, [this, i](bool on) { model_.SetDiagram(i, on); });
    for (int i = 1; i < kDxfLineTypes; ++i)
        connect(TxbLinePat[i], &QLineEdit::textChanged, this,
                [this, i](const QString& text) { model_.TypeLinePattern(i, S(text)); });
    for (int i = 0; i < 4; ++i)
        connect(TxbSDLayer[i], &QLineEdit::textChanged, this,
                [this, i](const QString& text) { model_.TypeLayer(16 + i, S(text)); });
    connect(ChkKhyoji, &QCheckBox::toggled, this, [this](bool on) { model_.SetShowCoefficients(on); });
    connect(ChkTaisu, &QCheckBox::toggled, this, [this](bool on) { model_.SetLogAxis(on); });
    for (int i = 0; i < 3; ++i) {
        // toggled fires both for the option being cleared and for the one being chosen; only the
        // chosen one updates the model. Its key table is rebuilt so that Enter follows the new
        // choice.
        connect(OptSakuzu[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            model_.SetValueKind(i);
            // Enter in the figure width leads to the chosen option.
            if (keyMoves_) keyMoves_->SetMoves(KeyTable());
        });
    }
    // editTextChanged passes each keystroke on; whether the typed maximum is accepted is decided
    // only when the list is left, in LeaveField.
    connect(CmbSDMax, &QComboBox::editTextChanged, this,
            [this](const QString& text) { model_.TypeLoggingMaximum(S(text)); });

    // Cancel goes through reject and so through done(), which decides whether anything is copied
    // back.
    connect(CmdFlRef, &QPushButton::clicked, this, &FrmMakeDXF::ExportDxfFile);
    connect(CmdCansel, &QPushButton::clicked, this, &QDialog::reject);
}

// Combos: a returned text means the entry was accepted and the normalized text is shown; no text
// means refused, and the model's held text is handed to refusal_. Number fields: a refused text is
// replaced by the text refusal_ returns, and that text is fed through TypeNumber and LeaveNumber
// so the model and the field agree. Fields outside numbers_ are ignored.
void FrmMakeDXF::LeaveField(QWidget* field) {
    if (field == CmbMax || field == CmbSDMax) {
        auto* box = static_cast<QComboBox*>(field);
        const auto shown = field == CmbMax ? model_.LeaveScaleText(S(box->currentText()))
                                           : model_.LeaveLoggingMaximum(S(box->currentText()));
        if (shown) {
            refusal_.Accepted(box->lineEdit());
            Show(box, *shown);
            return;
        }
        // What the box held stands again; the model still holds it.
        const QString held = Q(field == CmbMax ? model_.ScaleText() : model_.LoggingMaximumText());
        refusal_.Refuse(box->lineEdit(), held);
        Show(box, S(box->currentText()));
        return;
    }
    auto* edit = qobject_cast<QLineEdit*>(field);
    auto it = edit ? numbers_.find(edit) : numbers_.end();
    if (it == numbers_.end()) return;
    if (!DxfDialogModel::Refuses(it->second, S(edit->text()))) {
        refusal_.Accepted(edit);
        Show(edit, model_.LeaveNumber(it->second, S(edit->text())));
        return;
    }
    const QString previous = refusal_.Refuse(edit, Q(model_.NumberText(it->second)));
    model_.TypeNumber(it->second, S(previous));
    Show(edit, model_.LeaveNumber(it->second, S(previous)));
}

// A refusal is checked both before and after the focused number field is committed. The scale is
// then committed, so the file is written from the values as they are shown.
void FrmMakeDXF::ExportDxfFile() {
    // A refused correction (the button clicked away from it, or still typed
    // in the focused field) holds the export back once.
    if (refusal_.HoldsBack()) return;
    // qobject_cast yields null for anything that is not a line edit, and null is never a key in
    // numbers_.
    if (QWidget* focused = QApplication::focusWidget(); focused && numbers_.count(qobject_cast<QLineEdit*>(focused)))
        LeaveField(focused);
    if (refusal_.HoldsBack()) return;
    // The scale takes effect when its list is left; a command that does not
    // take the focus must not miss it.
    if (QApplication::focusWidget() == CmbMax || CmbMax->isAncestorOf(QApplication::focusWidget()))
        LeaveField(CmbMax);

    QString path;
    // Loops until a path is settled. Cancelling or an empty name ends the export; a path that does
    // not exist is taken at once. For an existing file, answering No to the overwrite or
    // write-protection question reopens the file dialog.
    while (true) {
        const auto chosen = dialogs_.SaveFileName(this, "名前を付けて保存", kSaveFilter,
                                                  DialogStartPath(kProposedName.toStdString(), survey_.surveyPath),
                                                  OverwriteQuestion::ByCaller);
        if (!chosen || chosen->isEmpty()) return;
        path = *chosen;
        std::error_code ec;
        // With an error code, exists returns false on failure, so a path that cannot be checked is
        // treated as new.
        if (!std::filesystem::exists(NativePath(S(path)), ec)) break;
        // A write-protected file gets the one question that says so.
        if (const QString question = WriteProtectedQuestion({NativePath(S(path))}); !question.isEmpty()) {
            if (dialogs_.AskYesNoDefaultNo(this, kMessageTitle, question)) break;
            continue;
        }
        if (dialogs_.AskYesNoDefaultNo(this, kMessageTitle, "ファイル " + path + " は既に存在します。\n\n上書きしますか。"))
            break;
    }
    // ExportDxf returns an error text on failure; the model is then not told of a written file.
    if (auto error = ExportDxf(NativePath(S(path)), survey_, settings_, model_.WorkingCopy())) {
        dialogs_.ShowError(this, kMessageTitle, "ファイル " + path + " を作成できません。\n\n" + Q(*error));
        return;
    }
    // Records the success in the model, which done() consults through CopyBackOnClose.
    model_.FileWritten();
    dialogs_.ShowMessage(this, kMessageTitle, path + " が作成されました。");
}

// Covers OK, Cancel and the window's close alike. Only when the model allows it is the working
// copy assigned to the program-wide record and the written flag set; otherwise the program's
// record is left untouched.
void FrmMakeDXF::done(int result) {
    if (model_.CopyBackOnClose()) {
        programWide_ = model_.WorkingCopy();
        dxfWritten_ = true;
    }
    QDialog::done(result);
}

void RunDxfExportCommand(QWidget* parent, Survey& survey, const Settings& settings, DxfSettings& programWide,
                         bool& dxfWritten, const std::filesystem::path& settingsFolder, DialogService& dialogs) {
    std::error_code ec;
    // An error while checking counts as the file not existing.
    const bool settingsFileExists = std::filesystem::exists(DxfSettingsFilePath(settingsFolder), ec);
    FrmMakeDXF dialog(survey, settings, programWide, dxfWritten, settingsFileExists, dialogs, parent);
    // Modal; the dialog lives on the stack and is destroyed when exec returns.
    dialog.exec();
}

}  // namespace qz
