/*
 * Builds the logging settings dialog from a file row, three settings frames, a frame of run lines
 * and a button row. Each named control is registered under its object name in controls_, so the
 * key-move table can find it by that name. Every edit goes straight to LoggingSettingsModel. The
 * filling_ flag silences those handlers while Fill, FillRunLines and ShowPlotKindEffects write
 * model values back into the controls. Leaving a field asks the model for the value it keeps and
 * shows it. The key moves depend on which runs have labels, so they are built after the file is
 * read and built again when a chosen file is read.
 */
#include "app/logging_settings/logging_settings_dialog.h"
#include "app/common/widget_text.h"

#include "app/common/cut_texts_message.h"
#include "app/common/dialog_service.h"
#include "app/common/file_dialog_start.h"
#include "app/common/key_moves.h"
#include "app/logging_settings/curve_sample_picture.h"
#include "app/logging_settings/logging_settings_keys.h"
#include "app/main/main_window_lists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qz {
namespace {

// Control sizes are given in twips; the screen has 15 of them to a pixel.
constexpr int LoggingPx(int twips) { return twips / 15; }

// Description and pattern pairs separated by '|', with a closing '|'.
constexpr const char* kLoggingFileFilter = "地下水検層ファイル (*.SDT)|*.SDT|すべてのファイル (*.*)|*.*|";

// ("CmbMemori", 2) gives "CmbMemori_2"; the key-move table builds the same names to look controls
// up.
QString IndexedName(const char* name, int i) { return QString("%1_%2").arg(name).arg(i); }

// A fixed-width list holding the given items in order, the first item being index 0.
QComboBox* PickList(QWidget* parent, std::initializer_list<const char*> items, int width) {
    auto* list = new QComboBox(parent);
    for (const char* item : items) list->addItem(QString::fromUtf8(item));
    list->setFixedWidth(width);
    return list;
}

// Editable, but NoInsert keeps typed text out of the items, so the list always holds only its
// preset choices.
QComboBox* TypedList(QWidget* parent, std::initializer_list<const char*> items, int width) {
    QComboBox* list = PickList(parent, items, width);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    return list;
}

// Selects a matching item when there is one, then sets the edit text anyway, so a value missing
// from the list (say "3" in an interval box) still shows.
void SetText(QComboBox* list, const QString& text) {
    const int listed = list->findText(text);
    if (listed >= 0) list->setCurrentIndex(listed);
    list->setEditText(text);
}

}  // namespace

// Names the widget and records it under that name; a later widget with the same name replaces the
// earlier one in controls_.
template <typename T>
T* FrmSettei::Register(T* widget, const QString& name) {
    widget->setObjectName(name);
    controls_[name] = widget;
    return widget;
}

FrmSettei::FrmSettei(Survey& survey, DialogService& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), model_(survey) {
    setObjectName("FrmSettei");
    setWindowTitle("地下水検層書式設定");

    auto* settingsRow = new QHBoxLayout;
    settingsRow->addWidget(BuildPlotFrame());
    settingsRow->addWidget(BuildIntervalFrame());
    settingsRow->addWidget(BuildLegendFrame());
    settingsRow->addStretch(1);

    auto* ok = Register(new QPushButton("ＯＫ(&O)", this), "CmdOK");
    auto* cancel = Register(new QPushButton("キャンセル(&C)", this), "CmdCansel");
    // Neither button is auto-default, so Enter in a field does not press OK or Cancel and is left
    // to the key moves.
    for (QPushButton* b : {ok, cancel}) b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, &FrmSettei::OnOK);
    // Cancel drops the working copy only; the file name and log scale the model already wrote into
    // the survey stay.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* all = new QVBoxLayout(this);
    all->addWidget(BuildFileRow());
    all->addLayout(settingsRow);
    all->addWidget(BuildRunFrame());
    all->addLayout(buttons);

    ConnectControls();
    // Opening: the lists are filled, the named file read, the controls shown.
    SdtFname->setText(Q(model_.FileName()));
    // Opening reads without refilling the run lines here: errors and cut texts are reported, and
    // Fill below shows everything.
    ReadFile(false);
    Fill();
    // Built after the read, because Enter in a plot box goes on only to a run that has a label.
    BuildKeyMoves();
    // Fixed to the laid-out size, so the dialog cannot be resized.
    setFixedSize(sizeHint());
    SdtFname->setFocus(Qt::OtherFocusReason);
}

FrmSettei::~FrmSettei() {
    // The fields lose the focus while they are destroyed; the hooks must not
    // reach a dialog that is already half gone.
    delete keyMoves_;
}

QWidget* FrmSettei::BuildFileRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    SdtFname = Register(new QLineEdit(row), "SdtFname");
    auto* label = new QLabel("地下水検層ファイル(&F)", row);
    // The label's &F mnemonic moves the focus to the file box.
    label->setBuddy(SdtFname);
    CmdFlRef = Register(new QPushButton("参照(&R)", row), "CmdFlRef");
    CmdFlRef->setAutoDefault(false);
    layout->addWidget(label);
    layout->addWidget(SdtFname, 1);
    layout->addWidget(CmdFlRef);
    return row;
}

QWidget* FrmSettei::BuildPlotFrame() {
    auto* frame = new QGroupBox("作図値(&V)", this);
    auto* grid = new QGridLayout(frame);
    const char* const kinds[] = {"変化量", "測定値", "回復率"};
    for (int i = 0; i < 3; ++i) {
        // The button's index is the plot kind passed to ChoosePlotKind: 0, 1 or 2.
        OptSakuzu[i] = Register(new QRadioButton(QString::fromUtf8(kinds[i]), frame), IndexedName("OptSakuzu", i));
        grid->addWidget(OptSakuzu[i], i, 0);
    }
    // LoggingPx(1100) is 1100 / 15 = 73 pixels, since integer division drops the remainder.
    CmbMax = Register(TypedList(frame, {"自動", "1", "2", "5", "10", "20", "50"}, LoggingPx(1100)), "CmbMax");
    Label10 = Register(new QLabel(frame), "Label10");
    // Shows the unit the model reports, which is the recovery unit while the recovery rate is
    // plotted.
    Label10->setMinimumWidth(LoggingPx(900));
    ChkTaisu = Register(new QCheckBox("対数目盛(&L)", frame), "ChkTaisu");
    auto* maxRow = new QHBoxLayout;
    maxRow->addWidget(new QLabel("最大値", frame));
    maxRow->addWidget(CmbMax);
    maxRow->addWidget(Label10);
    grid->addLayout(maxRow, 0, 1);
    grid->addWidget(ChkTaisu, 1, 1);
    return frame;
}

QWidget* FrmSettei::BuildIntervalFrame() {
    auto* frame = new QGroupBox("深度目盛間隔(&D)", this);
    auto* grid = new QGridLayout(frame);
    const char* const names[] = {"主目盛線", "補助目盛線", "目盛値"};
    for (int i = 0; i < 3; ++i) {
        // Index 0 is the main grid, 1 the auxiliary grid and 2 the depth labels; LeaveInterval
        // rounds 0 and 2 to whole metres but not 1.
        CmbMemori[i] = Register(TypedList(frame, {"1", "2", "5", "10", "20", "50", "100"}, LoggingPx(1000)),
                                IndexedName("CmbMemori", i));
        grid->addWidget(new QLabel(QString::fromUtf8(names[i]), frame), i, 0);
        grid->addWidget(CmbMemori[i], i, 1);
        grid->addWidget(new QLabel("ｍ毎", frame), i, 2);
    }
    return frame;
}

QWidget* FrmSettei::BuildLegendFrame() {
    auto* frame = new QGroupBox("凡例位置(&L)", this);
    auto* grid = new QGridLayout(frame);
    const char* const places[] = {"左上", "右上", "左下", "右下", "なし"};
    for (int i = 0; i < 5; ++i) {
        // i / 2 and i % 2 place 0 and 1 in row 0, 2 and 3 in row 1, and 4 alone at row 2, column
        // 0.
        OptHanrei[i] = Register(new QRadioButton(QString::fromUtf8(places[i]), frame), IndexedName("OptHanrei", i));
        // Upper and lower side by side, "なし" below them.
        grid->addWidget(OptHanrei[i], i / 2, i % 2);
    }
    return frame;
}

QWidget* FrmSettei::BuildRunFrame() {
    auto* frame = new QGroupBox("線種、記号と色(&M)", this);
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(2);
    const char* const heads[] = {"線種", "色", "太さ", "記号", "ポイント", "作図"};
    // Headings sit over columns 3 to 8; the number, label and sample columns have none.
    for (int c = 0; c < 6; ++c) grid->addWidget(new QLabel(QString::fromUtf8(heads[c]), frame), 0, 3 + c, Qt::AlignCenter);
    // One grid row per run, at row i + 1 below the headings.
    for (int i = 0; i < kLoggingCurveRows; ++i) {
        RunLine& line = lines_[i];
        auto* number = Register(new QLabel(QString::number(i + 1), frame), IndexedName("LblNo", i));
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        line.TxtJikan = Register(new QLineEdit(frame), IndexedName("TxtJikan", i));
        // The run label can neither be typed in nor focused, and its background takes the window
        // colour so it reads as a label.
        line.TxtJikan->setReadOnly(true);
        line.TxtJikan->setFocusPolicy(Qt::NoFocus);
        line.TxtJikan->setFixedWidth(LoggingPx(1500));
        QPalette grey = line.TxtJikan->palette();
        grey.setColor(QPalette::Base, grey.color(QPalette::Window));
        line.TxtJikan->setPalette(grey);
        // The picture names itself PicSampl_i, so it goes into controls_ directly instead of
        // through Register.
        line.PicSampl = new CurveSamplePicture(model_, i, frame);
        // 585 / 15 = 39 doubled gives 78 pixels wide; 270 / 15 = 18 times 3 / 2 gives 27 high.
        line.PicSampl->setFixedSize(LoggingPx(585) * 2, LoggingPx(270) * 3 / 2);
        controls_[line.PicSampl->objectName()] = line.PicSampl;
        line.CmbSensyu = Register(new QComboBox(frame), IndexedName("CmbSensyu", i));
        // FillRunLines selects line type t as item t, while ChooseLineType reads the number from
        // the chosen item's first character.
        for (int t = 0; t < kLoggingLineTypes; ++t) line.CmbSensyu->addItem(QString::fromUtf8(kLineTypeNames[t]));
        line.CmbColor = Register(new QComboBox(frame), IndexedName("CmbColor", i));
        // As with line types, colour c is item c on filling, and ChooseColour reads the number
        // from the item's first two characters.
        for (const char* colour : kColourNames) line.CmbColor->addItem(QString::fromUtf8(colour));
        line.TxtFutosa = Register(new QLineEdit(frame), IndexedName("TxtFutosa", i));
        line.TxtFutosa->setFixedWidth(LoggingPx(600));
        line.CmbMark = Register(new QComboBox(frame), IndexedName("CmbMark", i));
        // Marks are matched by text, not by index, both when filling and when choosing.
        for (const char* mark : kLoggingMarks) line.CmbMark->addItem(QString::fromUtf8(mark));
        line.TxtOkisa = Register(new QLineEdit(frame), IndexedName("TxtOkisa", i));
        line.TxtOkisa->setFixedWidth(LoggingPx(700));
        line.ChkSakuzu = Register(new QCheckBox(frame), IndexedName("ChkSakuzu", i));

        const int row = i + 1;
        grid->addWidget(number, row, 0);
        grid->addWidget(line.TxtJikan, row, 1);
        grid->addWidget(line.PicSampl, row, 2);
        grid->addWidget(line.CmbSensyu, row, 3);
        grid->addWidget(line.CmbColor, row, 4);
        grid->addWidget(line.TxtFutosa, row, 5);
        grid->addWidget(line.CmbMark, row, 6);
        grid->addWidget(line.TxtOkisa, row, 7);
        grid->addWidget(line.ChkSakuzu, row, 8, Qt::AlignCenter);
    }
    return frame;
}

QWidget* FrmSettei::Control(const QString& name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

void FrmSettei::ConnectControls() {
    // textEdited fires only for the user's typing; a file set in code is passed to the model by
    // ChooseFile itself.
    connect(SdtFname, &QLineEdit::textEdited, this, [this](const QString& t) { model_.TypeFileName(t.toStdString()); });
    connect(CmdFlRef, &QPushButton::clicked, this, &FrmSettei::ChooseFile);
    for (int i = 0; i < 3; ++i)
        connect(OptSakuzu[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on || filling_) return;
            model_.ChoosePlotKind(i);
            // The model may have cleared plot boxes, turned the log scale off and set the maximum,
            // and these are shown at once.
            ShowPlotKindEffects();
        });
    // editTextChanged also fires for text set in code, so the guard stops Fill's writes from
    // coming back as typing.
    connect(CmbMax, &QComboBox::editTextChanged, this, [this](const QString& t) {
        if (!filling_) model_.TypeMaximum(t.toStdString());
    });
    connect(ChkTaisu, &QCheckBox::toggled, this, [this](bool on) {
        if (!filling_) model_.SetLogScale(on);
    });
    for (int i = 0; i < 3; ++i)
        connect(CmbMemori[i], &QComboBox::editTextChanged, this, [this, i](const QString& t) {
            if (!filling_) model_.TypeInterval(i, t.toStdString());
        });
    for (int i = 0; i < 5; ++i)
        connect(OptHanrei[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !filling_) model_.ChooseLegendPosition(i);
        });
    for (int i = 0; i < kLoggingCurveRows; ++i) {
        RunLine& line = lines_[i];
        // Every change of the line redraws its sample from what the line shows.
        auto changed = [this, i](auto store) {
            // store is a pointer to a model member taking the run and the new text.
            return [this, i, store](const QString& t) {
                if (filling_) return;
                (model_.*store)(i, t.toStdString());
                lines_[i].PicSampl->update();
            };
        };
        // currentTextChanged also fires for setCurrentIndex in FillRunLines, which the filling_
        // guard shuts out.
        connect(line.CmbSensyu, &QComboBox::currentTextChanged, this, changed(&LoggingSettingsModel::ChooseLineType));
        connect(line.CmbColor, &QComboBox::currentTextChanged, this, changed(&LoggingSettingsModel::ChooseColour));
        connect(line.CmbMark, &QComboBox::currentTextChanged, this, changed(&LoggingSettingsModel::ChooseMark));
        connect(line.TxtFutosa, &QLineEdit::textEdited, this, changed(&LoggingSettingsModel::TypeWidth));
        connect(line.TxtOkisa, &QLineEdit::textEdited, this, changed(&LoggingSettingsModel::TypeMarkSize));
        // The plot box changes only the model; the sample is not redrawn for it.
        connect(line.ChkSakuzu, &QCheckBox::toggled, this, [this, i](bool on) {
            if (!filling_) model_.SetPlot(i, on);
        });
    }
}

// The lookup goes through controls_, so a name without a control gives nullptr. A second call only
// replaces the table of the existing filter and keeps its hooks.
void FrmSettei::BuildKeyMoves() {
    auto lookup = [this](const QString& name) { return Control(name); };
    if (keyMoves_) {
        keyMoves_->SetMoves(LoggingSettingsKeyMoves(lookup, model_));
        return;
    }
    KeyMoveFilter::Hooks hooks;
    hooks.entered = [this](QWidget* field, Qt::FocusReason) { Entered(field); };
    hooks.left = [this](QWidget* field) { Left(field); };
    // The filter is created once and deleted in the destructor.
    keyMoves_ = new KeyMoveFilter(this, LoggingSettingsKeyMoves(lookup, model_), std::move(hooks));
}

// A plot kind or legend position outside its range leaves the radio buttons as they were. filling_
// is cleared before FillRunLines, which sets and clears it itself.
void FrmSettei::Fill() {
    filling_ = true;
    const LoggingDisplay& w = model_.WorkingCopy();
    if (w.plotKind >= 0 && w.plotKind <= 2) OptSakuzu[w.plotKind]->setChecked(true);
    SetText(CmbMax, Q(model_.MaximumText()));
    Label10->setText(Q(model_.UnitLabel()));
    for (int i = 0; i < 3; ++i) SetText(CmbMemori[i], Q(model_.IntervalText(i)));
    if (w.legendPosition >= 0 && w.legendPosition <= 4) OptHanrei[w.legendPosition]->setChecked(true);
    ChkTaisu->setChecked(model_.LogScale());
    filling_ = false;
    FillRunLines();
}

void FrmSettei::FillRunLines() {
    filling_ = true;
    for (int i = 0; i < kLoggingCurveRows; ++i) {
        RunLine& line = lines_[i];
        const LoggingCurveRow& curve = model_.Curve(i);
        // A value the lists do not hold shows as no choice and is kept.
        line.CmbSensyu->setCurrentIndex(curve.lineType >= 0 && curve.lineType < kLoggingLineTypes ? curve.lineType : -1);
        // A colour index at or past the number of colour names selects nothing.
        const int colours = static_cast<int>(std::size(kColourNames));
        line.CmbColor->setCurrentIndex(curve.colour >= 0 && curve.colour < colours ? curve.colour : -1);
        line.TxtFutosa->setText(Q(model_.WidthText(i)));
        line.ChkSakuzu->setChecked(curve.plot != 0);
        // findText gives -1 for a mark the list does not hold, which shows no choice.
        line.CmbMark->setCurrentIndex(line.CmbMark->findText(Q(curve.mark)));
        line.TxtOkisa->setText(Q(model_.MarkSizeText(i)));
        line.TxtJikan->setText(Q(model_.RunLabel(i)));
        line.PicSampl->update();
    }
    filling_ = false;
}

// After a plot kind change the model may have cleared the first two runs' plot flags, turned the
// log scale off and set the maximum to 1; only these controls are refreshed.
void FrmSettei::ShowPlotKindEffects() {
    filling_ = true;
    for (int i = 0; i < kLoggingCurveRows; ++i) lines_[i].ChkSakuzu->setChecked(model_.Curve(i).plot != 0);
    ChkTaisu->setChecked(model_.LogScale());
    SetText(CmbMax, Q(model_.MaximumText()));
    Label10->setText(Q(model_.UnitLabel()));
    filling_ = false;
}

// chosen is false on opening, where Fill follows anyway; true after the file dialog, where the run
// lines, unit and key moves are refreshed here.
void FrmSettei::ReadFile(bool chosen) {
    const LoggingFileRead read = model_.ReadNamedFile();
    if (!read.error.empty()) {
        dialogs_.ShowError(this, windowTitle(),
                           "地下水検層ファイル " + SdtFname->text() + " を読めません。\n\n" + Q(read.error));
        return;
    }
    TellCutTexts(dialogs_, this, windowTitle(), read.cutTexts);
    // An empty name or a path that is no regular file gives neither an error nor a read, and
    // passes without a message.
    if (!read.read || !chosen) return;
    FillRunLines();
    Label10->setText(Q(model_.UnitLabel()));
    BuildKeyMoves();
    SdtFname->setFocus(Qt::OtherFocusReason);
}

void FrmSettei::ChooseFile() {
    // A relative name counts from the survey's folder, as the chart reads it.
    const QString start = DialogStartPath(SdtFname->text().toStdString(), model_.SurveyPath());
    const auto chosen = dialogs_.OpenFileName(this, "参照", QString::fromUtf8(kLoggingFileFilter), start);
    // Cancelling the file dialog leaves the name and the model as they were.
    if (!chosen) return;
    // setText does not raise textEdited, so the model is told of the name on the next line.
    SdtFname->setText(*chosen);
    model_.TypeFileName(chosen->toStdString());
    ReadFile(true);
}

// Only the file box reacts on entry.
void FrmSettei::Entered(QWidget* field) {
    if (field != SdtFname) return;
    CmdFlRef->setEnabled(true);
    // The line edit selects its text itself when entered with Tab; the caret
    // goes to the end after that.
    QTimer::singleShot(0, SdtFname, [edit = SdtFname] { edit->end(false); });
}

// Each field being left is reset to the value the model keeps. For example, 0.04 typed as the
// maximum becomes 0, and the box then shows the automatic text.
void FrmSettei::Left(QWidget* field) {
    for (int i = 0; i < 3; ++i)
        if (field == CmbMemori[i]) SetText(CmbMemori[i], Q(model_.LeaveInterval(i, CmbMemori[i]->currentText().toStdString())));
    if (field == CmbMax) SetText(CmbMax, Q(model_.LeaveMaximum(CmbMax->currentText().toStdString())));
    for (int i = 0; i < kLoggingCurveRows; ++i) {
        RunLine& line = lines_[i];
        if (field == line.TxtFutosa) line.TxtFutosa->setText(Q(model_.LeaveWidth(i, line.TxtFutosa->text().toStdString())));
        if (field == line.TxtOkisa) line.TxtOkisa->setText(Q(model_.LeaveMarkSize(i, line.TxtOkisa->text().toStdString())));
        // A changed width or mark size redraws that run's sample.
        if (field == line.TxtFutosa || field == line.TxtOkisa) line.PicSampl->update();
    }
}

// The working copy goes into the survey only here, before the dialog is accepted.
void FrmSettei::OnOK() {
    model_.Commit();
    accept();
}

// The dialog runs modally on the stack, and its result is read before it is destroyed.
bool RunLoggingSettingsCommand(QWidget* parent, Survey& survey, DialogService& dialogs) {
    FrmSettei dialog(survey, dialogs, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace qz
