// The main window's fields: what each stores as it changes, where Enter and
// the arrow keys take the focus, how each shows its value on leaving, and
// which buttons the field in use makes available.
#include "app/main/drilling_table.h"
#include "app/main/main_window.h"
#include "app/main/test_file_name.h"
#include "app/common/file_dialog_start.h"
#include "app/common/key_moves.h"
#include "app/main/survey_field_rules.h"
#include "app/main/survey_history.h"

#include "common/number_format.h"
#include "common/typed_number.h"
#include "document/file_reference.h"
#include "document/text_line_breaks.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>

namespace qz {

namespace {

QString Shown(double value, const char* picture) { return QString::fromStdString(FormatNumber(value, picture)); }
QString ShownSingle(float value, const char* picture) { return QString::fromStdString(FormatSingle(value, picture)); }

QString ToBox(const std::string& text) { return QString::fromStdString(FromFileLineBreaks(text)); }
std::string FromBox(const QString& text) { return text.toStdString(); }


}  // namespace

void QZRmain::Bind(QLineEdit* field, std::function<void(const QString&)> store) {
    connect(field, &QLineEdit::textChanged, this, store);
    connect(field, &QLineEdit::textChanged, this, &QZRmain::ShowChangeState);
    stores_[field] = std::move(store);
}

void QZRmain::Show(QLineEdit* field, const QString& text) {
    // The change rule runs even when the text stays the same, so that the
    // document holds exactly what the field shows.
    field->setText(text);
    stores_.at(field)(text);
}

void QZRmain::ConnectFields() {
    auto text = [this](QLineEdit* field, std::string Survey::*member) {
        Bind(field, [this, member](const QString& t) {
            survey_.*member = t.toStdString();
            survey_.dirty = true;
        });
    };
    auto upperText = [this](QLineEdit* field, std::string Survey::*member) {
        Bind(field, [this, member](const QString& t) {
            survey_.*member = t.toUpper().toStdString();
            survey_.dirty = true;
        });
    };
    // A text the field refuses stores nothing while it stands: leaving the
    // field brings back the value it holds.
    auto single = [this](QLineEdit* field, float Survey::*member) {
        Bind(field, [this, field, member](const QString& t) {
            const auto value = TypedValue(numberFields_.at(field), t.toStdString());
            if (!value) return;
            survey_.*member = static_cast<float>(*value);
            survey_.dirty = true;
        });
    };
    auto integer = [this](QLineEdit* field, int16_t Survey::*member) {
        Bind(field, [this, field, member](const QString& t) {
            const auto value = TypedValue(numberFields_.at(field), t.toStdString());
            if (!value) return;
            survey_.*member = RoundToInt16(*value);
            survey_.dirty = true;
        });
    };
    numberFields_ = {
        {BVdep_, SurveyNumberField::Depth},         {GLHigt_, SurveyNumberField::Depth},
        {LftMgn_, SurveyNumberField::WholeNumber},  {TxbKaifuWid_, SurveyNumberField::GraphWidth},
        {BtmMgn_, SurveyNumberField::BottomMargin}, {TimeMin_, SurveyNumberField::TimeMin},
        {TimeMax_, SurveyNumberField::TimeMax},
    };
    text(bvno_, &Survey::bvno);
    single(BVdep_, &Survey::BVdep);
    single(GLHigt_, &Survey::GLHigt);
    // The denominator is derived from the scale text when it is needed (start,
    // save, preview).
    connect(CmbScl_, &QComboBox::editTextChanged, this, [this](const QString& t) {
        survey_.scaleText = t.toStdString();
        survey_.dirty = true;
    });
    integer(LftMgn_, &Survey::LftMgn);
    integer(BtmMgn_, &Survey::BtmMgn);
    text(AqtPath_, &Survey::AqtPath);
    text(AqtFName_, &Survey::AqtFName);
    upperText(ExtTxt_, &Survey::ExtTxt);
    text(JFTpath_, &Survey::JFTpath);
    text(JFTFname_, &Survey::JFTFname);
    upperText(ExtJft_, &Survey::ExtJft);
    single(TimeMin_, &Survey::TimeMin);
    single(TimeMax_, &Survey::TimeMax);
    // The recovery-graph width is a setting, not part of the survey.
    Bind(TxbKaifuWid_, [this](const QString& t) {
        if (const auto value = TypedValue(SurveyNumberField::GraphWidth, t.toStdString()))
            settings_.KaifukuWid = RoundToInt16(*value);
    });
    connect(ZuBan1_, &QPlainTextEdit::textChanged, this, [this] {
        survey_.ZuBan1 = FromBox(ZuBan1_->toPlainText());
        survey_.dirty = true;
    });
    // The article is taken when the box is left (or a command needs it).
    connect(TxtKiji_, &QPlainTextEdit::textChanged, this, [this] {
        survey_.dirty = true;
        ShowChangeState();
    });
    connect(ZuBan1_, &QPlainTextEdit::textChanged, this, &QZRmain::ShowChangeState);
    connect(CmbScl_, &QComboBox::editTextChanged, this, &QZRmain::ShowChangeState);
    connect(table_, &DrillingTable::Typed, this, &QZRmain::ShowChangeState, Qt::QueuedConnection);
    connect(history_, &SurveyHistory::Moved, this, &QZRmain::ShowChangeState);

    connect(ChkTaisu_, &QCheckBox::toggled, this, [this](bool on) {
        survey_.ChkTaisu = on ? 1 : 0;
        survey_.dirty = true;
        // A logarithmic axis cannot start at 0 or below.
        if (on && survey_.TimeMin <= 0)
            Show(TimeMin_, "1.0");
        else if (!on && !displaying_)
            Show(TimeMin_, "0.0");
        RecordEdit();
    });
    for (int i = 0; i < 2; ++i)
        connect(OptMorS_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            survey_.OptMorS = static_cast<float>(i);
            survey_.dirty = true;
            RecordEdit();
        });
    for (int i = 0; i < 3; ++i)
        connect(OptHIchi_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            survey_.OptHIchi = static_cast<int16_t>(i);
            survey_.dirty = true;
            RecordEdit();
        });
    auto viewSwitch = [this](QCheckBox* box, int16_t Survey::*member) {
        connect(box, &QCheckBox::toggled, this, [this, member](bool on) {
            survey_.*member = on ? 1 : 0;
            survey_.dirty = true;
            RecordEdit();
        });
    };
    viewSwitch(Check1_, &Survey::Check1);
    viewSwitch(Check2_, &Survey::Check2);
    connect(ChkBikouran_, &QCheckBox::toggled, this, [this](bool on) {
        survey_.BikouranSW = settings_.BikouranSW = on ? 1 : 0;
        survey_.dirty = true;
        RecordEdit();
    });
    // Showing the head-distribution diagram is a view choice: it leaves the
    // survey unchanged.
    connect(ChkSuito_, &QCheckBox::toggled, this,
            [this](bool on) { survey_.WHeadSW = settings_.WHeadSW = on ? 1 : 0; });

    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             OptMorS_[0], OptMorS_[1], OptHIchi_[0], OptHIchi_[1], OptHIchi_[2], Check2_, ChkBikouran_, ChkTaisu_})
        connect(b, &QAbstractButton::clicked, this, &QZRmain::DisableTableAndReferenceButtons);

    connect(CmdFlRef_[0], &QPushButton::clicked, this, [this] { ChooseTestFile(0); });
    connect(CmdFlRef_[1], &QPushButton::clicked, this, [this] { ChooseTestFile(1); });
    connect(CmdIns_, &QPushButton::clicked, this, &QZRmain::InsertRow);
    connect(CmdDel_, &QPushButton::clicked, this, &QZRmain::DeleteRow);
    connect(table_, &DrillingTable::Edited, this, &QZRmain::RecordEdit);
    connect(table_, &DrillingTable::Refused, this, [this](const QString& why) { statusBar()->showMessage(why, 15000); });
    connect(table_, &DrillingTable::CellEntered, this, [this] {
        SetRowButtons(true);
        SetReferenceButtons(false, false);
    });
    DisableTableAndReferenceButtons();
}

void QZRmain::ShowDocument(bool fromTop) {
    const bool wasDisplaying = displaying_;
    displaying_ = true;
    Show(bvno_, QString::fromStdString(survey_.bvno));
    Show(BVdep_, ShownSingle(survey_.BVdep, "0.00"));
    Show(GLHigt_, QString::fromStdString(FormatSingle(survey_.GLHigt)));
    const QString scale = QString::fromStdString(survey_.scaleText);
    if (const int listed = CmbScl_->findText(scale); listed >= 0)
        CmbScl_->setCurrentIndex(listed);
    else
        CmbScl_->setEditText(scale);
    Show(LftMgn_, Shown(survey_.LftMgn, "0"));
    Show(BtmMgn_, Shown(survey_.BtmMgn, "0"));
    Show(AqtPath_, QString::fromStdString(survey_.AqtPath));
    Show(AqtFName_, QString::fromStdString(survey_.AqtFName));
    Show(ExtTxt_, QString::fromStdString(survey_.ExtTxt));
    Show(JFTpath_, QString::fromStdString(survey_.JFTpath));
    Show(JFTFname_, QString::fromStdString(survey_.JFTFname));
    Show(ExtJft_, QString::fromStdString(survey_.ExtJft));
    Show(TimeMin_, ShownSingle(survey_.TimeMin, "0.0"));
    Show(TimeMax_, ShownSingle(survey_.TimeMax, "0.0"));
    ChkTaisu_->setChecked(survey_.ChkTaisu != 0);
    if (survey_.ChkTaisu != 0 && survey_.TimeMin <= 0) Show(TimeMin_, "1.0");
    OptMorS_[survey_.OptMorS != 0 ? 1 : 0]->setChecked(true);
    if (survey_.OptHIchi >= 0 && survey_.OptHIchi <= 2) {
        OptHIchi_[survey_.OptHIchi]->setChecked(true);
    } else {
        // A position the window does not know is shown as no choice.
        for (QRadioButton* option : OptHIchi_) {
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
    }
    Check1_->setChecked(survey_.Check1 != 0);
    Check2_->setChecked(survey_.Check2 != 0);
    ChkBikouran_->setChecked(survey_.BikouranSW != 0);
    ChkSuito_->setChecked(survey_.WHeadSW != 0);
    Show(TxbKaifuWid_, Shown(settings_.KaifukuWid, "0"));
    ZuBan1_->setPlainText(ToBox(survey_.ZuBan1));
    TxtKiji_->setPlainText(ToBox(survey_.TxtKiji));
    if (fromTop)
        table_->ShowFromTop();
    else
        table_->Display();
    displaying_ = wasDisplaying;
    ShowTitle();
}

void QZRmain::ShowTitle() {
    // Qt shows its changed mark where the title holds "[*]".
    setWindowTitle(QString::fromStdString(survey_.Caption()) + "[*]");
    ShowChangeState();
}

void QZRmain::ShowChangeState() {
    if (displaying_ || !history_) return;
    // What is typed but not yet a step counts as a change: undo takes it
    // back, and it ends what there was to redo.
    const bool typed = history_->Pending() || FromBox(TxtKiji_->toPlainText()) != survey_.TxtKiji;
    actions_.undo->setEnabled(history_->stack().canUndo() || typed);
    actions_.redo->setEnabled(history_->stack().canRedo() && !typed);
    setWindowModified(history_->Changed() || typed);
}

void QZRmain::ResetDocument() {
    importedFrom_.clear();
    survey_.Reset(settings_);
    ShowDocument();
    Show(GLHigt_, "0.00");   // a new survey shows its elevation in full
    history_->Restart(true);
}

void QZRmain::RecordEdit() {
    // A field left because a dialog opens over the window is recorded before
    // the dialog starts; what the dialog changes is recorded after it.
    if (displaying_ || inCommand_) return;
    CommitPendingEdits();
    history_->Record("入力");
}

void QZRmain::SetRowButtons(bool enabled) {
    for (QPushButton* b : {CmdIns_, CmdDel_}) b->setEnabled(enabled);
    for (QAction* a : {actions_.insertRow, actions_.deleteRow}) a->setEnabled(enabled);
}

void QZRmain::SetReferenceButtons(bool aqt, bool jft) {
    CmdFlRef_[0]->setEnabled(aqt);
    CmdFlRef_[1]->setEnabled(jft);
}

void QZRmain::DisableTableAndReferenceButtons() {
    SetRowButtons(false);
    SetReferenceButtons(false, false);
}

void QZRmain::EnterField(QWidget* field) {
    refusal_.Entered(field);
    if (field == CmbScl_) scaleEntered_ = CmbScl_->currentText();
    DisableTableAndReferenceButtons();
    SetReferenceButtons(field == AqtPath_ || field == AqtFName_, field == JFTpath_ || field == JFTFname_);
}

void QZRmain::LeaveField(QWidget* field) {
    ShowOnLeaving(field);
    RecordEdit();
}

void QZRmain::ShowOnLeaving(QWidget* field) {
    if (field == TxtKiji_) {
        survey_.TxtKiji = FromBox(TxtKiji_->toPlainText());
        return;
    }
    if (field == CmbScl_) {
        LeaveScaleBox();
        return;
    }
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (!edit) return;
    if (field == ExtTxt_ || field == ExtJft_) {
        edit->setText(edit->text().toUpper());
        return;
    }
    const auto it = numberFields_.find(edit);
    if (it == numberFields_.end()) return;
    const bool logAxis = ChkTaisu_->isChecked();
    if (const auto shown = ShownOnLeaving(it->second, edit->text().toStdString(), logAxis)) {
        refusal_.Accepted(edit);
        edit->setText(QString::fromStdString(*shown));
        return;
    }
    // The text is no number, or a value the chart cannot take: the field
    // shows again what it held when entered (its store takes that back).
    refusal_.Refuse(edit, QString::fromStdString(ShownOnLeaving(it->second, StoredText(edit), logAxis).value_or("")));
}

bool QZRmain::TitleLineBreak(QWidget* field, QKeyEvent* event) {
    // Shift+Enter or Ctrl+Enter in the title starts its second line.
    const auto modifiers = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (field != ZuBan1_ || !IsEnterKey(event->key()) || !modifiers) return false;
    ZuBan1_->insertPlainText("\n");
    return true;
}

void QZRmain::ChooseTestFile(int which) {
    static const char* const kFilters[2] = {
        "揚水試験ファイル (*.AQ*)|*.AQ*|定常法ファイル (*.CS*)|*.CS*|すべてのファイル (*.*)|*.*|",
        "湧水圧試験ファイル (*.JF*)|*.JF*|すべてのファイル (*.*)|*.*|"};
    QLineEdit* folder = which == 0 ? AqtPath_ : JFTpath_;
    QLineEdit* baseName = which == 0 ? AqtFName_ : JFTFname_;
    QLineEdit* extension = which == 0 ? ExtTxt_ : ExtJft_;
    // The dialog starts in the set's folder, a relative one taken from the survey's folder.
    const QString start = DialogStartPath(folder->text().toStdString(), survey_.surveyPath);
    const auto chosen = dialogs_->OpenFileName(this, "参照", QString::fromUtf8(kFilters[which]), start);
    if (!chosen) return;
    const auto parts = SplitTestFileName(*chosen);
    if (!parts) return;
    folder->setText(parts->folder);
    baseName->setText(parts->baseName);
    extension->setText(parts->extension);
    baseName->setFocus(Qt::OtherFocusReason);
}

void QZRmain::TakeScaleFromBox() {
    survey_.scaleText = CmbScl_->currentText().toStdString();
    survey_.TakeScaleFromText();
    settings_.Scale = survey_.scaleText;
    settings_.scaleDenominator = survey_.scaleDenominator;
}

void QZRmain::LeaveScaleBox() {
    // "１／２５０" and "250" are the scale 1/250; a text that is no scale
    // goes back to the scale the box held.
    const auto denominator = ParseTypedScale(CmbScl_->currentText().toStdString());
    if (denominator && RoundToInt16(*denominator) >= 1) {
        const QString scale = "1/" + QString::fromStdString(FormatNumber(*denominator, "0"));
        if (scale != CmbScl_->currentText()) {
            if (const int listed = CmbScl_->findText(scale); listed >= 0)
                CmbScl_->setCurrentIndex(listed);
            else
                CmbScl_->setEditText(scale);
        }
        return;
    }
    CmbScl_->setEditText(scaleEntered_);
    QApplication::beep();
    QTimer::singleShot(0, CmbScl_, [this] {
        CmbScl_->setFocus(Qt::OtherFocusReason);
        CmbScl_->lineEdit()->selectAll();
    });
}

std::string QZRmain::StoredText(QLineEdit* field) const {
    if (field == BVdep_) return FormatSingle(survey_.BVdep);
    if (field == GLHigt_) return FormatSingle(survey_.GLHigt);
    if (field == LftMgn_) return FormatNumber(survey_.LftMgn, "0");
    if (field == BtmMgn_) return FormatNumber(survey_.BtmMgn, "0");
    if (field == TimeMin_) return FormatSingle(survey_.TimeMin);
    if (field == TimeMax_) return FormatSingle(survey_.TimeMax);
    return FormatNumber(settings_.KaifukuWid, "0");
}

void QZRmain::CommitPendingEdits() {
    // A command chosen while the article is being typed must not miss it.
    survey_.TxtKiji = FromBox(TxtKiji_->toPlainText());
}

}  // namespace qz
