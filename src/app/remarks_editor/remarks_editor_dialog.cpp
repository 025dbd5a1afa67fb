/*
 * Binds the remarks editor's controls to RemarksEditorModel. Depth boxes and the column width feed
 * the model on every text change, while the font size and comment are taken when their field is
 * left, through the hooks KeyMoveFilter calls. OK first treats the focused field as left, then has
 * the model write the entries. The constructor builds and connects the controls before filling
 * them, so the fills pass through the change handlers. It measures the window at a 30-mm column
 * before showing the real width, whose change handler then sizes the window from that measure.
 */
#include "app/remarks_editor/remarks_editor_dialog.h"
#include "app/common/widget_text.h"

#include "app/common/key_moves.h"
#include "render/painter_surface.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qz {
namespace {

// Control geometry is given in twips; the screen has 15 of them to a pixel.
int RemarksPx(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// 567 twips make a centimetre; the comment box is five centimetres plus 400 twips high, 3235 twips
// or 216 pixels after rounding.
constexpr double kCentimetreTwips = 567;
constexpr double kCommentBoxHeightTwips = kCentimetreTwips * 5 + 400;
// Space between the comment box's right edge and the ruler labels; it is added to the box width to
// place the ruler.
constexpr double kRulerGapTwips = 120;
// The box grows with the column up to this width; a wider column would push
// the window off the screen.
constexpr double kWidestShownColumn = 200;   // mm
// The comment box's face, drawn in its installed stand-in.
constexpr const char* kCommentFont = "ＭＳ Ｐゴシック";


QPushButton* Button(QWidget* parent, const char* text, const char* name) {
    auto* button = Named(new QPushButton(QString::fromUtf8(text), parent), name);
    // Enter moves between the fields; it never presses a button for them.
    button->setAutoDefault(false);
    return button;
}

// A right-aligned box of fixed width: 900 twips give the 60-pixel depth boxes, and 600 twips give
// the 40-pixel size and width boxes.
QLineEdit* NumberBox(QWidget* parent, const QString& name, int width) {
    auto* box = Named(new QLineEdit(parent), name);
    box->setFixedWidth(width);
    box->setAlignment(Qt::AlignRight);
    return box;
}

}  // namespace

FrmBikou::FrmBikou(Survey& survey, Settings& settings, QWidget* parent)
    : QDialog(parent), model_(survey, settings) {
    setObjectName("FrmBikou");
    setWindowTitle("備考欄の編集");
    PainterSurface::InstallFontSubstitutions();
    BuildControls();
    BuildKeyMoves();
    ConnectControls();

    // Filling the depth boxes runs their textChanged handlers, which hand the same texts back to
    // the model.
    for (int i = 0; i < kEntries; ++i) {
        TxtUpDp[i]->setText(Q(model_.UpperText(i)));
        TxtLoDp[i]->setText(Q(model_.LowerText(i)));
    }
    // Entry 1 starts checked, and ShowEntry shows the font size and comment of the model's current
    // entry.
    Opt1[0]->setChecked(true);
    ShowEntry();
    // The window's width with a 30-mm column; wider columns add to it.
    LayOutCommentArea(RemarksEditorModel::kStandardWidth);
    // Activating the layout first makes sizeHint reflect the comment area just laid out.
    layout()->activate();
    widthAt30_ = sizeHint().width();
    // Showing the width runs its change rule, which sizes the window.
    TxbKijiWid->setText(Q(model_.WidthShown()));
    // Checking a box whose state changes runs its toggled handler, which sets the same switch in
    // the model.
    ChkKiji->setChecked(model_.KijiSW());
    ChkStuck->setChecked(model_.KijiStuckSW());
}

FrmBikou::~FrmBikou() {
    // The hooks reach into this dialog; its fields lose the focus while they
    // are destroyed.
    delete keyMoves_;
}

void FrmBikou::BuildControls() {
    // Depths sit in a grid: the heading on row 0, the 上 and 下 captions on row 1, and entry i on
    // row i + 2 (radio, upper box, ｍ, lower box, ｍ); an empty stretching row below keeps the
    // entries at the top.
    auto* depths = new QGridLayout;
    auto* heading = new QLabel("区切り線(&D)", this);
    depths->addWidget(heading, 0, 0, 1, 5);
    depths->addWidget(new QLabel("上", this), 1, 1, Qt::AlignCenter);
    depths->addWidget(new QLabel("下", this), 1, 3, Qt::AlignCenter);
    for (int i = 0; i < kEntries; ++i) {
        Opt1[i] = Named(new QRadioButton(QString::number(i + 1), this), QString("Opt1_%1").arg(i));
        TxtUpDp[i] = NumberBox(this, QString("TxtUpDp_%1").arg(i), RemarksPx(900));
        TxtLoDp[i] = NumberBox(this, QString("TxtLoDp_%1").arg(i), RemarksPx(900));
        depths->addWidget(Opt1[i], i + 2, 0);
        depths->addWidget(TxtUpDp[i], i + 2, 1);
        depths->addWidget(new QLabel("ｍ", this), i + 2, 2);
        depths->addWidget(TxtLoDp[i], i + 2, 3);
        depths->addWidget(new QLabel("ｍ", this), i + 2, 4);
    }
    // The heading's mnemonic leads to the first upper depth box.
    heading->setBuddy(TxtUpDp[0]);
    depths->setRowStretch(kEntries + 2, 1);

    TxtPSize = NumberBox(this, "TxtPSize", RemarksPx(600));
    auto* sizeLabel = new QLabel("文字の大きさ(&S)", this);
    sizeLabel->setBuddy(TxtPSize);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(sizeLabel);
    sizeRow->addWidget(TxtPSize);
    sizeRow->addWidget(new QLabel("ポイント", this));
    sizeRow->addStretch(1);
    auto* comment = new QVBoxLayout;
    comment->addLayout(sizeRow);
    auto* commentLabel = new QLabel("コメント文(&T)", this);
    comment->addWidget(commentLabel);
    // The comment area has no layout of its own, so it is aligned left and keeps the fixed size
    // LayOutCommentArea gives it.
    comment->addWidget(BuildCommentArea(), 0, Qt::AlignLeft);
    commentLabel->setBuddy(TxtBikou);
    comment->addStretch(1);

    auto* upper = new QHBoxLayout;
    upper->addLayout(depths);
    upper->addSpacing(RemarksPx(200));
    upper->addLayout(comment);
    // A wider column widens only the comment box, never the depth lines.
    upper->addStretch(1);

    ChkKiji = Named(new QCheckBox("記事を表示", this), "ChkKiji");
    ChkStuck = Named(new QCheckBox("水頭分布図と重ねる", this), "ChkStuck");
    TxbKijiWid = NumberBox(this, "TxbKijiWid", RemarksPx(600));
    auto* widthLabel = new QLabel("備考欄の幅(&W)", this);
    widthLabel->setBuddy(TxbKijiWid);
    auto* switches = new QHBoxLayout;
    switches->addWidget(ChkKiji);
    switches->addWidget(ChkStuck);
    switches->addStretch(1);
    auto* widthRow = new QHBoxLayout;
    widthRow->addWidget(widthLabel);
    widthRow->addWidget(TxbKijiWid);
    widthRow->addWidget(new QLabel("mm", this));
    widthRow->addStretch(1);

    CmdClear = Button(this, "クリア(&C)", "CmdClear");
    CmdOK = Button(this, "OK(&O)", "CmdOK");
    CmdCancel = Button(this, "キャンセル(&X)", "CmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CmdClear);
    buttons->addStretch(1);
    buttons->addWidget(CmdOK);
    buttons->addWidget(CmdCancel);

    auto* all = new QVBoxLayout(this);
    all->addLayout(upper);
    all->addLayout(switches);
    all->addLayout(widthRow);
    all->addLayout(buttons);
}

QWidget* FrmBikou::BuildCommentArea() {
    // commentArea_ holds the comment box and six ruler labels, marking 0 to 5 cm, placed by hand
    // in LayOutCommentArea rather than by a layout.
    commentArea_ = new QWidget(this);
    TxtBikou = Named(new QPlainTextEdit(commentArea_), "TxtBikou");
    // With the scroll bar always shown, the width the text wraps in stays the same however long
    // the comment grows.
    TxtBikou->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtBikou->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab leaves the comment for the next control instead of typing a tab character.
    TxtBikou->setTabChangesFocus(true);
    const char* marks[] = {"- 0", "- 1", "- 2", "- 3", "- 4", "- 5cm"};
    for (int k = 0; k < 6; ++k) Label8[k] = Named(new QLabel(marks[k], commentArea_), QString("Label8_%1").arg(k));
    return commentArea_;
}

void FrmBikou::ConnectControls() {
    // Depth texts go to the model on each keystroke and are checked only on leaving; a typed width
    // resizes the window at once whenever the model takes it, and a width it refuses leaves the
    // window as it was.
    for (int i = 0; i < kEntries; ++i) {
        connect(TxtUpDp[i], &QLineEdit::textChanged, this,
                [this, i](const QString& text) { model_.TypeUpper(i, text.toStdString()); });
        connect(TxtLoDp[i], &QLineEdit::textChanged, this,
                [this, i](const QString& text) { model_.TypeLower(i, text.toStdString()); });
        connect(Opt1[i], &QRadioButton::clicked, this, [this, i] { ChooseEntry(i); });
    }
    connect(ChkKiji, &QCheckBox::toggled, this, [this](bool on) { model_.SetKijiSW(on); });
    connect(ChkStuck, &QCheckBox::toggled, this, [this](bool on) { model_.SetKijiStuckSW(on); });
    connect(TxbKijiWid, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (model_.TypeWidth(text.toStdString())) FollowWidth();
    });
    connect(CmdClear, &QPushButton::clicked, this, &FrmBikou::ClearEntries);
    connect(CmdOK, &QPushButton::clicked, this, &FrmBikou::Accept);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmBikou::CancelEdits);
}

void FrmBikou::ShowEntry() {
    TxtPSize->setText(Q(model_.FontSizeShown()));
    // A size the box cannot show (0, negative, enormous) is kept as typed
    // for the chart; the box shows it within reason.
    QFont font(kCommentFont);
    font.setPointSizeF(std::clamp(static_cast<double>(model_.FontSize()), 1.0, 144.0));
    TxtBikou->setFont(font);
    TxtBikou->setPlainText(Q(model_.Text()));
}

void FrmBikou::ChooseEntry(int entry) {
    model_.Choose(entry);
    ShowEntry();
}

void FrmBikou::FollowWidth() {
    // A column over 200 mm is laid out as 200 mm.
    const double width = std::min(static_cast<double>(model_.Width()), kWidestShownColumn);
    LayOutCommentArea(width);
    layout()->activate();
    // Example: a 60-mm column adds WindowTwips(60) − WindowTwips(30) = 1695 twips, 113 pixels, to
    // the width measured at 30 mm; a column of 30 mm or less adds nothing. The height comes from
    // the size hint after the layout is refreshed.
    const double growth = RemarksEditorModel::WindowTwips(width) - RemarksEditorModel::WindowTwips(30);
    setFixedSize(widthAt30_ + RemarksPx(growth), sizeHint().height());
}

void FrmBikou::LayOutCommentArea(double width) {
    const int labelHeight = Label8[0]->sizeHint().height();
    // The box starts half a label down, so that the "- 0" label, centred on the box's top edge, is
    // not cut off.
    const int top = labelHeight / 2;
    // At 30 mm the box is 1950 twips, 130 pixels; at 20 mm it is 1385 twips, 92 pixels.
    const int boxWidth = RemarksPx(RemarksEditorModel::CommentBoxTwips(width));
    // The ruler stands beside the box of a 30-mm column, and moves right
    // with a wider box; it keeps its place when the box narrows.
    const int rulerX = RemarksPx(RemarksEditorModel::CommentBoxTwips(std::max(width, 30.0)) + kRulerGapTwips);
    TxtBikou->setGeometry(0, top, boxWidth, RemarksPx(kCommentBoxHeightTwips));
    int rulerWidth = 0;
    // Label k is centred on the line k centimetres below the box's top, about 38 pixels per step;
    // the area is as wide as the ruler's position plus its widest label.
    for (int k = 0; k < 6; ++k) {
        Label8[k]->adjustSize();
        Label8[k]->move(rulerX, top + RemarksPx(kCentimetreTwips * k) - labelHeight / 2);
        rulerWidth = std::max(rulerWidth, Label8[k]->width());
    }
    commentArea_->setFixedSize(rulerX + rulerWidth, top + RemarksPx(kCommentBoxHeightTwips));
}

// Returns the entry whose upper or lower depth box is `field`, or -1 for any other field.
int FrmBikou::EntryOfDepthBox(const QWidget* field) const {
    for (int i = 0; i < kEntries; ++i)
        if (field == TxtUpDp[i] || field == TxtLoDp[i]) return i;
    return -1;
}

void FrmBikou::Entered(QWidget* field) {
    // Entering either depth box of an entry chooses that entry and checks its radio button, so the
    // size and comment shown belong to the line being edited.
    if (int entry = EntryOfDepthBox(field); entry >= 0) {
        Opt1[entry]->setChecked(true);
        ChooseEntry(entry);
        return;
    }
    // A radio button chooses its entry on entering only when it is already checked.
    for (int i = 0; i < kEntries; ++i)
        if (field == Opt1[i] && Opt1[i]->isChecked()) return ChooseEntry(i);
    if (field == TxtBikou) {
        // A font size just typed applies; the caret starts at the top.
        ShowEntry();
        TxtBikou->moveCursor(QTextCursor::Start);
    }
}

void FrmBikou::Left(QWidget* field) {
    // Depth texts are rewritten in their two-decimal form, e.g. "1.5" becomes "1.50" and an empty
    // box "0.00"; a text that is no number is refused with "0.00" as the value in effect.
    if (int entry = EntryOfDepthBox(field); entry >= 0) {
        auto* box = static_cast<QLineEdit*>(field);
        if (auto shown = RemarksEditorModel::DepthOnLeaving(box->text().toStdString())) {
            refusal_.Accepted(box);
            box->setText(Q(*shown));
        } else {
            refusal_.Refuse(box, "0.00");
        }
    } else if (field == TxtPSize) {
        if (model_.LeaveFontSize(TxtPSize->text().toStdString())) {
            refusal_.Accepted(TxtPSize);
        } else {
            // A refused size is replaced by what the refusal hands back, given the size shown now,
            // and that text is taken into the model in its place.
            model_.LeaveFontSize(refusal_.Refuse(TxtPSize, Q(model_.FontSizeShown())).toStdString());
        }
    } else if (field == TxtBikou) {
        model_.LeaveComment(TxtBikou->toPlainText().toStdString());
    } else if (field == TxbKijiWid) {
        // A width below the narrowest becomes the standard width, and a width typed in another
        // form shows in its ASCII form; the new text runs the change handler, which resizes the
        // window.
        if (auto shown = RemarksEditorModel::WidthOnLeaving(TxbKijiWid->text().toStdString()))
            TxbKijiWid->setText(Q(*shown));
    }
}

void FrmBikou::ClearEntries() {
    // Clearing resets the entries in the model and the boxes only; the width and switches stay,
    // and the focus goes back to the first upper depth box.
    model_.Clear();
    for (int i = 0; i < kEntries; ++i) {
        TxtUpDp[i]->setText(Q(model_.UpperText(i)));
        TxtLoDp[i]->setText(Q(model_.LowerText(i)));
    }
    ShowEntry();
    KeyMoveFilter::MoveTo(TxtUpDp[0]);
}

void FrmBikou::Accept() {
    // A refusal just made, or one of what is typed in the field in use (which
    // counts as if it had been left), holds OK back once.
    if (refusal_.HoldsBack()) return;
    // Treating the focused field as left takes a size or comment typed but not yet left, and may
    // itself refuse a text.
    if (QWidget* field = focusWidget()) Left(field);
    if (refusal_.HoldsBack()) return;
    // Only here do the entries reach the survey.
    model_.Accept();
    accept();
}

void FrmBikou::CancelEdits() {
    // The model puts back the width and switches it changed at once; the entries are dropped
    // because they never left the model.
    model_.Cancel();
    reject();
}

}  // namespace qz
