/*
 * Builds the graph options dialog's four tabs and ties each control to a working-copy model
 * through the OptionFields table. The Form and Options helpers create the controls and register
 * each in controls_ under its object name, so the constructor, Fill and Left find them by name.
 * User edits reach model_ as they happen. Fill writes the model's values back to the controls with
 * filling_ set, so those changes are not written back to the model. OK commits the working copy to
 * Settings only when no refusal holds it back; RunGraphOptionsCommand then copies two settings to
 * the survey.
 */
#include "app/options/graph_options_dialog.h"
#include "app/common/widget_text.h"

#include "app/common/key_moves.h"
#include "app/options/graph_options_keys.h"
#include "document/survey.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qz {
namespace {

// Boxes that carry a unit are fixed at kOptionsNumberWidth, while plain text boxes are at least
// kTextWidth wide.
constexpr int kOptionsNumberWidth = 64;
constexpr int kTextWidth = 260;
// The interval colour box is typed into, filled and checked through its own model calls.
constexpr const char* kIntervalColour = "TxbTousui_10";


// Rows of label, control and unit on a grid, in the order they are added.
class Form {
public:
    // Column 3 stays empty and takes all spare width, so label and control keep their natural
    // widths at the left.
    Form(QWidget* parent, std::map<QString, QWidget*>& controls) : parent_(parent), controls_(controls) {
        grid_ = new QGridLayout;
        grid_->setColumnStretch(3, 1);
    }
    QGridLayout* grid() const { return grid_; }

    // With a unit, setFixedWidth overrides the minimum `width`, so every unit box is 64 px wide.
    QLineEdit* Text(const char* label, const char* name, const char* unit = nullptr, int width = kTextWidth) {
        auto* edit = new QLineEdit(parent_);
        edit->setMinimumWidth(width);
        if (unit) edit->setFixedWidth(kOptionsNumberWidth);
        Add(label, Register(edit, name), unit);
        return edit;
    }
    // Number only adds the unit label; whether the text is a number is checked when the field is
    // left (Left).
    QLineEdit* Number(const char* label, const char* name, const char* unit) { return Text(label, name, unit); }
    QComboBox* Colour(const char* label, const char* name) {
        auto* list = new QComboBox(parent_);
        // Items follow the order of kOptionColourNames, so a colour's index is its position there;
        // Fill selects by that index.
        for (const char* colour : kOptionColourNames) list->addItem(Q(colour));
        Add(label, Register(list, name), nullptr);
        return list;
    }
    // A check box carries its own label and spans the label, control and unit columns.
    QCheckBox* Switch(const char* label, const char* name) {
        auto* box = new QCheckBox(Q(label), parent_);
        grid_->addWidget(Register(box, name), row_++, 0, 1, 3);
        return box;
    }
    void Heading(const char* text) { grid_->addWidget(new QLabel(Q(text), parent_), row_++, 0, 1, 3); }
    void Widget(QWidget* widget) { grid_->addWidget(widget, row_++, 0, 1, 3); }
    void Stretch() { grid_->setRowStretch(row_++, 1); }

    // The object name is also the map key; registering the same name twice keeps only the later
    // widget.
    QWidget* Register(QWidget* widget, const char* name) {
        widget->setObjectName(name);
        controls_[Q(name)] = widget;
        return widget;
    }

private:
    // The caption is the control's buddy, so its & mnemonic moves the focus to the control. With a
    // unit, a row layout keeps the unit right next to the box, and its stretch takes the remaining
    // width.
    void Add(const char* label, QWidget* control, const char* unit) {
        auto* caption = new QLabel(Q(label), parent_);
        caption->setBuddy(control);
        grid_->addWidget(caption, row_, 0);
        if (unit) {
            auto* box = new QHBoxLayout;
            box->addWidget(control);
            box->addWidget(new QLabel(Q(unit), parent_));
            box->addStretch(1);
            grid_->addLayout(box, row_, 1, 1, 2);
        } else {
            grid_->addWidget(control, row_, 1, 1, 2);
        }
        ++row_;
    }

    QWidget* parent_;
    std::map<QString, QWidget*>& controls_;
    QGridLayout* grid_;
    int row_ = 0;
};

// A frame of option buttons named `group`_0, `group`_1, ...
QGroupBox* Options(QWidget* parent, const char* title, const char* group, std::initializer_list<const char*> labels,
                   std::map<QString, QWidget*>& controls, QBoxLayout::Direction direction = QBoxLayout::LeftToRight) {
    auto* frame = new QGroupBox(Q(title), parent);
    auto* row = new QBoxLayout(direction, frame);
    // Buttons are numbered from 0 in label order, the same index the constructor and Fill use to
    // build names back.
    int i = 0;
    for (const char* label : labels) {
        auto* option = new QRadioButton(Q(label), frame);
        const QString name = QString("%1_%2").arg(group).arg(i++);
        option->setObjectName(name);
        controls[name] = option;
        row->addWidget(option);
    }
    // Only horizontal rows get a trailing stretch, which keeps the buttons packed to the left.
    if (direction == QBoxLayout::LeftToRight) row->addStretch(1);
    return frame;
}

// Each column gets an equal share of the page width.
QWidget* OptionsPage(QWidget* parent, std::initializer_list<QLayout*> columns) {
    auto* page = new QWidget(parent);
    auto* row = new QHBoxLayout(page);
    for (QLayout* column : columns) row->addLayout(column, 1);
    return page;
}

}  // namespace

// The tabs are built before the connection loop, so controls_ already holds every control that
// OptionFields names.
FrmGrOption::FrmGrOption(Settings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings), model_(settings) {
    setObjectName("FrmGrOption");
    setWindowTitle("グラフオプション");

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("SSTab1");
    tabs_->addTab(BuildGeneralTab(), "全般(&W)");
    tabs_->addTab(BuildPermeabilityTab(), "透水試験(&A)");
    tabs_->addTab(BuildDrillingTab(), "掘削中水位(&B)");
    tabs_->addTab(BuildLoggingTab(), "地下水検層(&S)");

    auto* defaults = new QPushButton("初期値に戻す(&D)", this);
    defaults->setObjectName("CmdInitialize");
    auto* ok = new QPushButton("ＯＫ(&O)", this);
    ok->setObjectName("CmdOK");
    auto* cancel = new QPushButton("キャンセル(&Q)", this);
    cancel->setObjectName("CmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(defaults);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    for (QPushButton* b : {defaults, ok, cancel}) b->setAutoDefault(false);

    auto* all = new QVBoxLayout(this);
    all->addWidget(tabs_);
    all->addLayout(buttons);

    // Every control stores what the user does in the working copy.
    for (const OptionField& field : OptionFields()) {
        // The lambdas keep a pointer to the table entry, so that entry must stay valid for the
        // dialog's life.
        const OptionField* f = &field;
        // textEdited fires only on user typing, not on setText, so Fill needs no filling_ guard
        // for line edits. Combo boxes, check boxes and option buttons also signal on programmatic
        // changes, so those handlers skip while filling_ is set.
        if (auto* edit = qobject_cast<QLineEdit*>(Control(field.control))) {
            connect(edit, &QLineEdit::textEdited, this, [this, f](const QString& t) { model_.Type(*f, t.toStdString()); });
        } else if (auto* list = qobject_cast<QComboBox*>(Control(field.control))) {
            connect(list, &QComboBox::currentTextChanged, this, [this, f](const QString& t) {
                if (!filling_) model_.Type(*f, t.toStdString());
            });
        } else if (auto* box = qobject_cast<QCheckBox*>(Control(field.control))) {
            connect(box, &QCheckBox::toggled, this, [this, f](bool on) {
                if (!filling_) model_.Choose(*f, on ? 1 : 0);
            });
        } else {
            // Connects group_0, group_1 and so on until a name is not found: Control then gives
            // nullptr, and qobject_cast of nullptr ends the loop.
            for (int i = 0; auto* option = qobject_cast<QRadioButton*>(Control(QString("%1_%2").arg(field.control).arg(i)));
                 ++i)
                connect(option, &QRadioButton::toggled, this, [this, f, i](bool on) {
                    // toggled fires for the button turned off as well, so only the button turned
                    // on reports its index.
                    if (!on || filling_) return;
                    model_.Choose(*f, i);
                    // The unit text follows the discharge shown at once.
                    if (std::string_view(f->control) == "OptQunit")
                        static_cast<QLineEdit*>(Control("TxbTousui_3"))->setText(QString::fromStdString(model_.WorkingCopy().Tani1));
                });
        }
    }
    // static_cast needs the interval colour box to exist, which BuildPermeabilityTab ensures.
    auto* interval = static_cast<QLineEdit*>(Control(kIntervalColour));
    connect(interval, &QLineEdit::textEdited, this, [this](const QString& t) { model_.TypeIntervalColour(t.toStdString()); });

    // After the factory values are restored, Fill shows them in every control.
    connect(defaults, &QPushButton::clicked, this, [this] {
        model_.RestoreFactoryDefaults();
        Fill();
    });
    connect(ok, &QPushButton::clicked, this, &FrmGrOption::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Key moves are built after every control is registered, because GraphOptionsKeyMoves looks
    // the controls up by name.
    BuildKeyMoves();
    Fill();
    tabs_->setCurrentIndex(0);
    // A fixed size taken from the finished layout keeps the dialog from being resized.
    setFixedSize(sizeHint());
    Control("TxbLineWidth_0")->setFocus(Qt::OtherFocusReason);
}

FrmGrOption::~FrmGrOption() {
    // The fields lose the focus while they are destroyed; the hooks must not
    // reach a dialog that is already half gone.
    delete keyMoves_;
}

// Left column of general fields, plus a right column whose group box is pushed to the top by a
// stretch.
QWidget* FrmGrOption::BuildGeneralTab() {
    auto* page = new QWidget(tabs_);
    Form left(page, controls_);
    left.Text("起動時図名(&N)", "TxbLineWidth_0");
    left.Number("図の細線の太さ(&V)", "TxbLineWidth_1", "ピクセル");
    left.Number("太線の太さ(&F)", "TxbLineWidth_2", "ピクセル");
    left.Text("地層区分名称(&C)", "TxbLineWidth_3");
    left.Text("備考欄名称(&R)", "TxbLineWidth_4");
    left.Switch("記事欄に水頭分布図を重ねる(&E)", "ChkKijiStack");
    left.Stretch();

    auto* frame = new QGroupBox("水頭分布図", page);
    Form head(frame, controls_);
    head.Text("分布図タイトル(&T)", "TxbLineWidth_5");
    head.Number("分布図の幅(&H)", "TxbLineWidth_6", "mm");
    head.Number("図の深度方向ピッチ(&P)", "TxbLineWidth_7", "ｍ");
    head.Colour("上昇水位の色(&J)", "CmbLineColor_0");
    head.Colour("下降水位の色(&K)", "CmbLineColor_1");
    head.Heading("＜　凡　　例　＞");
    head.Text("上昇水位の名称(&U)", "TxbLineWidth_8");
    head.Text("下降水位の名称(&L)", "TxbLineWidth_9");
    head.Text("計算位置の名称(&M)", "TxbLineWidth_10");
    // The frame's grid is set only after it has been filled; until then the Form's grid has no
    // owner.
    frame->setLayout(head.grid());

    auto* right = new QVBoxLayout;
    right->addWidget(frame);
    right->addStretch(1);
    auto* row = new QHBoxLayout(page);
    row->addLayout(left.grid(), 1);
    row->addLayout(right, 1);
    return page;
}

// The discharge unit box sits inside the discharge option frame, under its two buttons.
QWidget* FrmGrOption::BuildPermeabilityTab() {
    auto* page = new QWidget(tabs_);
    Form left(page, controls_);
    left.Text("透水試験タイトル(&N)", "TxbTousui_0");
    left.Text("透水試験名称(&1)", "TxbTousui_1");
    left.Text("透水試験記号(&R)", "TxbTousui_2");
    QGroupBox* discharge = Options(page, "揚水量単位", "OptQunit", {"測定揚水量", "区間１ｍ換算揚水量"}, controls_,
                                   QBoxLayout::TopToBottom);
    Form unit(discharge, controls_);
    unit.Text("単位", "TxbTousui_3");
    // This cast holds because Options gave the frame a QBoxLayout.
    static_cast<QBoxLayout*>(discharge->layout())->addLayout(unit.grid());
    left.Widget(discharge);
    left.Widget(Options(page, "透水係数単位", "OptKUnit", {"cm/s (&C)", "m/s (&M)"}, controls_));
    left.Text("揚水記号(&E)", "TxbTousui_4");
    left.Text("注水記号(&F)", "TxbTousui_5");
    left.Text("定常法名称１(&L)", "TxbTousui_11");
    left.Text("定常法名称２(&H)", "TxbTousui_12");
    left.Stretch();

    Form right(page, controls_);
    right.Text("透水試験名称(&2)", "TxbTousui_6");
    right.Text("透水試験名称(&3)", "TxbTousui_7");
    right.Colour("回復曲線の色(&I)", "CmbLineColor_2");
    right.Number("太さ（名称２，４共通）(&T)", "TxbTousui_13", "ピクセル");
    right.Widget(Options(page, "データに揚水試験の計算法が指定されていないとき", "OptKeisan",
                         {"回復式(&K)", "簡易Jacob(&J)"}, controls_));
    right.Text("透水試験名称(&4)", "TxbTousui_8");
    right.Text("透水試験名称(&5)", "TxbTousui_9");
    right.Colour("回復曲線の色(&G)", "CmbLineColor_3");
    // The interval colour box is narrower than other text boxes and has no unit.
    right.Text("試験区間の色（&R,G,B)", kIntervalColour, nullptr, 120);
    right.Stretch();
    return OptionsPage(page, {left.grid(), right.grid()});
}

QWidget* FrmGrOption::BuildDrillingTab() {
    auto* page = new QWidget(tabs_);
    Form left(page, controls_);
    left.Text("図の名称(&N)", "TxbKussaku_0");
    left.Text("作業前名称(&Y)", "TxbKussaku_1");
    left.Text("作業後名称(&U)", "TxbKussaku_2");
    left.Number("枠幅最小値（透水試験あり）(&H)", "TxbKussaku_3", "mm");
    left.Number("（透水試験なし）(&J)", "TxbKussaku_4", "mm");
    left.Text("水位なし時表示(&E)", "TxbKussaku_5");
    left.Text("データなし時表示(&R)", "TxbKussaku_6");
    left.Colour("作業後水位記号の色(&C)", "CmbWLColor_0");
    left.Colour("作業前水位記号の色(&V)", "CmbWLColor_1");
    left.Colour("保孔区間の線　　色(&T)", "CmbWLColor_2");
    left.Number("太さ(&I)", "TxbKussaku_7", "ピクセル");
    left.Colour("裸孔区間の線　　色(&G)", "CmbWLColor_3");
    left.Number("太さ(&K)", "TxbKussaku_8", "ピクセル");
    left.Stretch();

    auto* frame = new QGroupBox("凡例", page);
    Form legend(frame, controls_);
    legend.Switch("凡例を右側に表示する時余裕幅をとる(&L)", "ChkWLLegd_0");
    legend.Number("余裕幅(&M)", "TxbKussaku_14", "mm");
    legend.Switch("凡例に枠線をつける(&F)", "ChkWLLegd_1");
    legend.Text("凡例タイトル文字(&1)", "TxbKussaku_9");
    legend.Text("文字(&2)", "TxbKussaku_10");
    legend.Text("文字(&3)", "TxbKussaku_11");
    legend.Text("文字(&4)", "TxbKussaku_12");
    legend.Text("文字(&5)", "TxbKussaku_13");
    frame->setLayout(legend.grid());
    auto* right = new QVBoxLayout;
    right->addWidget(frame);
    right->addStretch(1);
    return OptionsPage(page, {left.grid(), right});
}

QWidget* FrmGrOption::BuildLoggingTab() {
    auto* page = new QWidget(tabs_);
    Form form(page, controls_);
    form.Text("表示値文字１(&Y)", "TxbKenso_0");
    form.Text("タイトル文字１(&U)", "TxbKenso_1");
    form.Text("表示値文字２(&H)", "TxbKenso_2");
    form.Text("タイトル文字２(J)", "TxbKenso_3");
    form.Text("表示値文字３(&N)", "TxbKenso_4");
    form.Text("タイトル文字３(&M)", "TxbKenso_5");
    form.Stretch();
    return OptionsPage(page, {form.grid()});
}

// Gives nullptr for a name never registered. Callers that use static_cast instead of qobject_cast
// expect the name to exist.
QWidget* FrmGrOption::Control(const QString& name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

// Leaving a control runs Left on it, and entering one tells refusal_, which then knows where a
// later refusal applies.
void FrmGrOption::BuildKeyMoves() {
    KeyMoveFilter::Hooks hooks;
    hooks.left = [this](QWidget* control) { Left(control); };
    hooks.entered = [this](QWidget* control, Qt::FocusReason) { refusal_.Entered(control); };
    keyMoves_ = new KeyMoveFilter(this, GraphOptionsKeyMoves([this](const QString& name) { return Control(name); }),
                                  std::move(hooks));
}

// filling_ stays set while the loop runs, so the signals it triggers are not written back as user
// choices.
void FrmGrOption::Fill() {
    filling_ = true;
    for (const OptionField& field : OptionFields()) {
        const QString shown = QString::fromStdString(model_.Shown(field));
        if (auto* edit = qobject_cast<QLineEdit*>(Control(field.control))) {
            edit->setText(shown);
        } else if (auto* list = qobject_cast<QComboBox*>(Control(field.control))) {
            list->setCurrentIndex(model_.Index(field));
        } else if (auto* box = qobject_cast<QCheckBox*>(Control(field.control))) {
            box->setChecked(model_.Index(field) != 0);
        } else {
            // Q-Unit 1 selects the second option and anything else the first;
            // the others select by the value as index.
            int index = model_.Index(field);
            // For example, a stored value of 2 checks OptQunit_0. If no button has the computed
            // index, no button is checked by this call.
            if (std::string_view(field.control) == "OptQunit") index = index == 1 ? 1 : 0;
            if (auto* option = qobject_cast<QRadioButton*>(Control(QString("%1_%2").arg(field.control).arg(index))))
                option->setChecked(true);
        }
    }
    // The interval colour box is filled from the model's own text for it, after the field table.
    static_cast<QLineEdit*>(Control(kIntervalColour))->setText(QString::fromStdString(model_.IntervalColourText()));
    filling_ = false;
}

// Only line edits are checked: the interval colour box through its own model call, and table
// fields only when they are Number fields; text fields pass unchecked.
void FrmGrOption::Left(QWidget* control) {
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (!edit) return;
    if (control->objectName() == kIntervalColour) {
        // When accepted, the box shows the model's form of the colour; otherwise refusal_ is given
        // the model's current text to fall back to.
        if (auto shown = model_.LeaveIntervalColour(edit->text().toStdString())) {
            edit->setText(QString::fromStdString(*shown));
            refusal_.Accepted(edit);
        } else {
            refusal_.Refuse(edit, QString::fromStdString(model_.IntervalColourText()));
        }
    } else if (const OptionField* field = FindOptionField(control->objectName().toStdString())) {
        if (field->kind != OptionKind::Number) return;
        if (auto shown = model_.Leave(*field, edit->text().toStdString())) {
            edit->setText(QString::fromStdString(*shown));
            refusal_.Accepted(edit);
            return;
        }
        // After a refusal, the text Refuse returns is passed through Leave again, so the box shows
        // it as the model would format it. If that text is refused too, the box shows the model's
        // current value.
        const QString previous = refusal_.Refuse(edit, QString::fromStdString(model_.Shown(*field)));
        edit->setText(QString::fromStdString(model_.Leave(*field, previous.toStdString()).value_or(model_.Shown(*field))));
    }
}

// Clicking OK can move the focus onto the button; reaching OK by its mnemonic leaves the focus in
// the field, which has then not been left yet.
void FrmGrOption::OnOK() {
    // A refusal just made (OK clicked away from the field) or one of the
    // value still in the focused field holds OK back once.
    if (refusal_.HoldsBack()) return;
    // Checks the focused field now. Left ignores anything that is not a line edit, so the OK
    // button itself passes through.
    if (QWidget* focused = focusWidget()) Left(focused);
    if (refusal_.HoldsBack()) return;
    // Settings change only here; cancelling or closing the dialog leaves them untouched.
    model_.CommitTo(settings_);
    accept();
}

// A cancelled dialog changes nothing. On OK, the stack switch and the calculation method are
// copied from the settings to the survey.
void RunGraphOptionsCommand(QWidget* parent, Settings& settings, Survey& survey) {
    FrmGrOption dialog(settings, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    survey.KijiStuckSW = settings.KijiStuckSW;
    survey.KeisanShiki = settings.KeisanShiki;
}

}  // namespace qz
