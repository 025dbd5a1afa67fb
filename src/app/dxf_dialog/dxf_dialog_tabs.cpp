// The controls of FrmMakeDXF and their layout: four tabs, then the export and
// close buttons. Tables sit in scroll areas so that a small screen scrolls
// their rows instead of clipping them.
#include "app/dxf_dialog/dxf_dialog_lists.h"
#include "app/common/widget_text.h"
#include "app/dxf_dialog/dxf_export_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <span>

namespace qz {

namespace {

// Fixed pixel width of most number boxes; layer name boxes use kLayerWidth, and a few boxes pass
// their own width.
constexpr int kNumberWidth = 64;
constexpr int kLayerWidth = 88;

// For example Indexed("TxbGLX", 1) gives "TxbGLX_1"; widgets made in arrays get their object names
// this way.
QString Indexed(const char* name, int index) { return QString("%1_%2").arg(name).arg(index); }

QLineEdit* Box(QWidget* parent, const QString& name, int width) {
    auto* edit = Named(new QLineEdit(parent), name);
    if (width > 0) edit->setFixedWidth(width);
    return edit;
}

QComboBox* List(QWidget* parent, const QString& name, std::span<const char* const> items, bool editable) {
    auto* list = Named(new QComboBox(parent), name);
    for (const char* item : items) list->addItem(QString::fromUtf8(item));
    list->setEditable(editable);
    // NoInsert keeps a typed text out of the item list, so an editable list keeps exactly its
    // fixed items.
    if (editable) list->setInsertPolicy(QComboBox::NoInsert);
    // Sizes the list to its widest item; CmbMax and CmbSDMax replace this with a fixed width after
    // they are made.
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

QLabel* Label(QWidget* parent, const char* text, QWidget* buddy = nullptr) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    // With a buddy, the label's & mnemonic moves the focus to that widget, which is how each
    // caption's shortcut reaches its field.
    if (buddy) label->setBuddy(buddy);
    return label;
}

// A scroll area that asks for the whole height of its table: the dialog is
// as tall as its rows need, and only a smaller screen makes them scroll.
class TableArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // The content's hint plus a vertical scroll bar's width and the frame on each side. With the
    // NoFrame shape set by Scrolled, a 500×300 table and a 16-pixel bar ask for 516×300.
    QSize sizeHint() const override {
        const QSize content = widget() ? widget()->sizeHint() : QSize();
        return content + QSize(verticalScrollBar()->sizeHint().width() + 2 * frameWidth(), 2 * frameWidth());
    }
};

QScrollArea* Scrolled(QWidget* content, QGridLayout* grid) {
    // The rows keep together at the top when there is room to spare.
    grid->setRowStretch(grid->rowCount(), 1);
    auto* area = new TableArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the horizontal bar always off, this minimum is what keeps the columns from being
    // clipped. It is read after setWidget and setFrameShape, so the hint includes the content and
    // a frame of 0.
    area->setMinimumWidth(area->sizeHint().width());
    // The tab's own background shows through.
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return area;
}

// The headings of a table in row 0 of its grid, from column 1 on.
void Headings(QGridLayout* grid, QWidget* parent, std::initializer_list<const char*> headings, int firstColumn) {
    // Headings take consecutive columns from firstColumn; the logging table starts at kLineType
    // because its rows have no layer name column.
    int column = firstColumn;
    for (const char* heading : headings) {
        auto* label = Label(parent, heading);
        label->setAlignment(Qt::AlignCenter);
        grid->addWidget(label, 0, column++);
    }
}

// The table columns, shared by all three tables.
enum Column { kCaption, kLayerOrTime, kLineType, kColour, kWidth, kMark, kSize, kDraw };

// Columns come from the Column enum that all three tables share, and a row's null members are left
// out of the grid.
void PlaceRow(QGridLayout* grid, int line, QLabel* caption, const FrmMakeDXF::TableRow& row) {
    grid->addWidget(caption, line, kCaption);
    // The layer box and the time box share kLayerOrTime: layer rows fill it with the layer name,
    // logging series rows with their read-only time box.
    if (row.layer) grid->addWidget(row.layer, line, kLayerOrTime);
    if (row.label) grid->addWidget(row.label, line, kLayerOrTime);
    grid->addWidget(row.lineType, line, kLineType);
    grid->addWidget(row.colour, line, kColour);
    if (row.width) grid->addWidget(row.width, line, kWidth);
    if (row.mark) grid->addWidget(row.mark, line, kMark);
    if (row.size) grid->addWidget(row.size, line, kSize);
    grid->addWidget(row.draw, line, kDraw, Qt::AlignCenter);
}

// A row of the permeability or water-level table: layer, line type, colour,
// one number box (the width of rows 0 to 2, the size of rows 3 to 5), a
// mark list where the row draws a mark, and the draw box.
FrmMakeDXF::TableRow LayerRow(QWidget* parent, int i, const char* layer, const char* lineType, const char* colour,
                              const char* number, const QString& markName, const char* draw) {
    FrmMakeDXF::TableRow row;
    row.layer = Box(parent, Indexed(layer, i), kLayerWidth);
    row.lineType = List(parent, Indexed(lineType, i), kDxfLineTypeItems, false);
    row.colour = List(parent, Indexed(colour, i), kDxfColourItems, false);
    // Rows 0 to 2 keep this box as the width and later rows as the size; for i = 4 it lands in
    // row.size, which PlaceRow puts in the kSize column.
    QLineEdit* box = Box(parent, Indexed(number, i), kNumberWidth);
    (i < 3 ? row.width : row.size) = box;
    // An empty name means the row draws no mark, so row.mark stays null and PlaceRow skips that
    // cell.
    if (!markName.isEmpty()) row.mark = List(parent, markName, kDxfLevelMarkItems, false);
    row.draw = Named(new QCheckBox(parent), Indexed(draw, i));
    return row;
}

}  // namespace

// Each Build*Tab sets the widget members that KeyTable later reads, so the key table only holds
// these controls once this has run.
void FrmMakeDXF::BuildControls() {
    setWindowTitle("ＤＸＦファイルの作成");
    auto* column = new QVBoxLayout(this);
    tabs_ = Named(new QTabWidget(this), "SSTab1");
    tabs_->addTab(BuildGeneralTab(), "全体設定(&F)");
    tabs_->addTab(BuildPermeabilityTab(), "透水試験(&A)");
    tabs_->addTab(BuildLoggingTab(), "地下水検層(&L)");
    tabs_->addTab(BuildWaterLevelTab(), "掘削中水位(&B)");
    // Stretch 1 gives the tabs all the spare height, keeping the buttons at the bottom.
    column->addWidget(tabs_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    CmdFlRef = Named(new QPushButton("ＤＸＦ出力(&D)", this), "CmdFlRef");
    CmdCansel = Named(new QPushButton("閉じる(&C)", this), "CmdCansel");
    // Enter moves between fields; it must never press a button.
    for (QPushButton* button : {CmdFlRef, CmdCansel}) {
        // Auto-default is switched off as well, because in a dialog an auto-default button that
        // takes the focus would become the default and take Enter.
        button->setAutoDefault(false);
        button->setDefault(false);
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
}

QWidget* FrmMakeDXF::BuildGeneralTab() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);

    auto* top = new QGridLayout;
    CmbMax = List(page, "CmbMax", kDxfScaleItems, true);
    CmbMax->setFixedWidth(110);
    top->addWidget(Label(page, "作図スケール(&S)", CmbMax), 0, 0);
    top->addWidget(CmbMax, 0, 1);
    TxbHosei = Box(page, "TxbHosei", kNumberWidth);
    top->addWidget(Label(page, "全体補正値(&V)", TxbHosei), 1, 0);
    top->addWidget(TxbHosei, 1, 1);
    // Both boxes exist before their labels are made, so each label can take its box as buddy.
    for (int i = 0; i < 2; ++i) TxbGLX[i] = Box(page, Indexed("TxbGLX", i), kNumberWidth);
    top->addWidget(Label(page, "基準点座標(&X)", TxbGLX[0]), 2, 0);
    top->addWidget(TxbGLX[0], 2, 1);
    top->addWidget(Label(page, " (&Y)", TxbGLX[1]), 2, 2);
    top->addWidget(TxbGLX[1], 2, 3);
    // This note has no buddy, and the stretch in column 5 keeps the fields to the left.
    top->addWidget(Label(page, "( ×全体補正値)"), 2, 4);
    top->setColumnStretch(5, 1);
    column->addLayout(top);

    auto* diagrams = Named(new QGroupBox("出力する図", page), "Frame1");
    auto* grid = new QGridLayout(diagrams);
    grid->addWidget(Label(diagrams, "作図の有無"), 0, 0);
    const char* const captions[3] = {"透水試験結果(&Q)", "地下水検層図(&K)", "掘削中水位変化図(&W)"};
    for (int i = 0; i < 3; ++i) {
        ChkDrawON[i] = Named(new QCheckBox(QString::fromUtf8(captions[i]), diagrams), Indexed("ChkDrawON", i));
        TxbOffset[i] = Box(diagrams, Indexed("TxbOffset", i), kNumberWidth);
        grid->addWidget(ChkDrawON[i], i + 1, 0);
        grid->addWidget(TxbOffset[i], i + 1, 1);
        grid->addWidget(Label(diagrams, "mm相当"), i + 1, 2);
    }
    // The offset heading is placed after the loop because its buddy TxbOffset[0] only exists then.
    // It spans the box column and the unit column.
    grid->addWidget(Label(diagrams, "Ｘ方向オフセット(&O)", TxbOffset[0]), 0, 1, 1, 2);
    grid->setColumnStretch(3, 1);
    column->addWidget(diagrams);

    auto* patterns = Named(new QGroupBox("線のパターン", page), "Frame2");
    auto* patternGrid = new QGridLayout(patterns);
    // Entry 0 stays empty and the loop starts at 1: line type 0 gets no pattern box, so
    // TxbLinePat[0] is not made here, and type i sits on grid row i - 1.
    const char* const names[kDxfLineTypes] = {"", "破　　線(&H)", "点　　線(&T)", "一点鎖線(&I)", "二点鎖線(&N)"};
    for (int i = 1; i < kDxfLineTypes; ++i) {
        TxbLinePat[i] = Box(patterns, Indexed("TxbLinePat", i), 240);
        patternGrid->addWidget(Label(patterns, names[i], TxbLinePat[i]), i - 1, 0);
        patternGrid->addWidget(TxbLinePat[i], i - 1, 1);
    }
    patternGrid->setColumnStretch(2, 1);
    column->addWidget(patterns);
    column->addStretch(1);
    return page;
}

QWidget* FrmMakeDXF::BuildPermeabilityTab() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);

    auto* table = new QWidget;
    auto* grid = new QGridLayout(table);
    Headings(grid, table, {"画層名", "線種", "色", "線の幅", "記号", "大きさ", "作図"}, kLayerOrTime);
    const char* const captions[kPermeabilityRows] = {"グラフ枠(&G)", "揚 水 量(&P)", "注 水 量(&I)",
                                                     "回復水位(&R)", "文字、数値(&V)", "湧水圧試験(&J)"};
    for (int i = 0; i < kPermeabilityRows; ++i) {
        // Only the recovery-level and kJftTest rows draw a mark, each with its own list name;
        // other rows pass an empty name and get no list.
        const QString mark = i == kRecoveryLevel ? "CmbAQMark" : i == kJftTest ? "CmbJFMark" : "";
        aqRows_[i] = LayerRow(table, i, "TxbAQLayer", "CmbAQSensyu", "CmbAQColor", "TxtAQOkisa", mark, "ChkAQSakuzu");
        PlaceRow(grid, i + 1, Label(table, captions[i], aqRows_[i].layer), aqRows_[i]);
    }
    grid->setColumnStretch(kDraw + 1, 1);
    // emplace_back returns the stored pointer. The same area therefore goes both to tableAreas_,
    // where the focus hook scrolls reached fields into view, and into the page.
    column->addWidget(tableAreas_.emplace_back(Scrolled(table, grid)));

    auto* below = new QGridLayout;
    TxbAQScl = Box(page, "TxbAQScl", kNumberWidth);
    below->addWidget(Label(page, "揚水量(&Q)", TxbAQScl), 0, 0);
    below->addWidget(TxbAQScl, 0, 1);
    below->addWidget(Label(page, "(l/min) =　10mm相当"), 0, 2);
    TxbAQlog0 = Box(page, "TxbAQlog0", kNumberWidth);
    below->addWidget(TxbAQlog0, 1, 1);
    below->addWidget(Label(page, "(ｌ/min)以上は対数表示(&T)", TxbAQlog0), 1, 2);
    TxbWLPitch = Box(page, "TxbWLPitch", kNumberWidth);
    below->addWidget(Label(page, "回復水位間隔(&E)", TxbWLPitch), 2, 0);
    below->addWidget(TxbWLPitch, 2, 1);
    below->addWidget(Label(page, "mm相当"), 2, 2);
    ChkKhyoji = Named(new QCheckBox("透水係数を表示する(&K)", page), "ChkKhyoji");
    below->addWidget(ChkKhyoji, 3, 0, 1, 3);
    below->setColumnStretch(3, 1);
    column->addLayout(below);
    // Unlike the other two table tabs, this table gets no stretch, so the spare height goes below
    // the fields.
    column->addStretch(1);
    return page;
}

QWidget* FrmMakeDXF::BuildLoggingTab() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);

    auto* top = new QHBoxLayout;
    TxbSDWid = Box(page, "TxbSDWid", kNumberWidth);
    top->addWidget(Label(page, "図の幅(&W)", TxbSDWid));
    top->addWidget(TxbSDWid);
    top->addWidget(Label(page, "mm相当"));
    top->addStretch(1);
    column->addLayout(top);

    auto* frames = new QHBoxLayout;
    // The three options share this group box as parent, which makes them exclusive with one
    // another as Qt radio buttons.
    auto* values = Named(new QGroupBox("作図値", page), "Frame3");
    auto* valueGrid = new QGridLayout(values);
    const char* const kinds[3] = {"変化量(&V)", "測定値(&M)", "回復率(&R)"};
    for (int i = 0; i < 3; ++i) {
        OptSakuzu[i] = Named(new QRadioButton(QString::fromUtf8(kinds[i]), values), Indexed("OptSakuzu", i));
        valueGrid->addWidget(OptSakuzu[i], 0, i);
    }
    CmbSDMax = List(values, "CmbSDMax", kDxfLoggingMaximumItems, true);
    CmbSDMax->setFixedWidth(96);
    valueGrid->addWidget(Label(values, "最大値(&X)", CmbSDMax), 1, 0);
    valueGrid->addWidget(CmbSDMax, 1, 1);
    valueGrid->addWidget(Label(values, "kΩcm"), 1, 2);
    ChkTaisu = Named(new QCheckBox("対数目盛(&T)", values), "ChkTaisu");
    valueGrid->addWidget(ChkTaisu, 2, 0, 1, 3);
    frames->addWidget(values);

    auto* layers = Named(new QGroupBox("描画レイヤ", page), "Frame4");
    auto* layerGrid = new QGridLayout(layers);
    const char* const layerCaptions[4] = {"変化図(&H)", "記　号(&K)", "文　字(&J)", "枠　線(&Y)"};
    for (int i = 0; i < 4; ++i) {
        TxbSDLayer[i] = Box(layers, Indexed("TxbSDLayer", i), kLayerWidth);
        // Two per grid row: i = 3 puts the label in row 1, column 2, and the box in column 3.
        layerGrid->addWidget(Label(layers, layerCaptions[i], TxbSDLayer[i]), i / 2, (i % 2) * 2);
        layerGrid->addWidget(TxbSDLayer[i], i / 2, (i % 2) * 2 + 1);
    }
    frames->addWidget(layers);
    frames->addStretch(1);
    column->addLayout(frames);

    auto* table = new QWidget;
    auto* grid = new QGridLayout(table);
    Headings(grid, table, {"線種", "色", "幅", "記号", "大きさ", "作図"}, kLineType);
    // The text row's caption keeps its opening bracket: "'" there would show
    // as part of the caption.
    const char* const captions[kLoggingRows] = {"(&1)", "(&2)", "(&3)", "(&4)", "(&5)", "(&6)", "(&7)", "(&8)",
                                                "(&9)", "(1&0)", "文　　　字(&N)", "枠、目盛り線(&S)"};
    // Rows before kLoggingTextRow are series rows with a time box, width and mark. The text row
    // has a size only, and later rows have just line type, colour and draw box.
    for (int i = 0; i < kLoggingRows; ++i) {
        TableRow& row = sdRows_[i];
        if (i < kLoggingTextRow) {
            row.label = Box(table, Indexed("TxtJikan", i), 72);
            // The time box only displays a label. Read-only and NoFocus keep both keys and clicks
            // out of it, and RowFields leaves it out of the key table too.
            row.label->setReadOnly(true);
            row.label->setFocusPolicy(Qt::NoFocus);
        }
        row.lineType = List(table, Indexed("CmbSDLTyp", i), kDxfLineTypeItems, false);
        row.colour = List(table, Indexed("CmbSDLCol", i), kDxfColourItems, false);
        if (i < kLoggingTextRow) {
            row.width = Box(table, Indexed("TxbSdLWid", i), kNumberWidth);
            row.mark = List(table, Indexed("CmbSDMark", i), kDxfLoggingMarkItems, false);
        }
        if (i <= kLoggingTextRow) row.size = Box(table, Indexed("TxbSDMSz", i), kNumberWidth);
        row.draw = Named(new QCheckBox(table), Indexed("ChkSDSkz", i));
        // Logging rows have no layer box, so the caption's mnemonic goes to the line type list.
        PlaceRow(grid, i + 1, Label(table, captions[i], row.lineType), row);
    }
    grid->setColumnStretch(kDraw + 1, 1);
    // Stretch 1 lets this table take the page's spare height, within which its rows scroll on a
    // small screen.
    column->addWidget(tableAreas_.emplace_back(Scrolled(table, grid)), 1);
    return page;
}

QWidget* FrmMakeDXF::BuildWaterLevelTab() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* table = new QWidget;
    auto* grid = new QGridLayout(table);
    Headings(grid, table, {"画層名", "線種", "色", "線の幅", "記号", "大きさ", "作図"}, kLayerOrTime);
    const char* const captions[kWaterLevelRows] = {"柱状図枠(&W)", "保孔区間(&K)", "裸孔区間(&N)",
                                                   "前 水 位(&Z)", "後 水 位(&G)", "文　　字(&M)"};
    for (int i = 0; i < kWaterLevelRows; ++i) {
        // Only the before-work and after-work level rows draw a mark; their list names carry the
        // row index, unlike the permeability tab's fixed names.
        const bool level = i == kBeforeWorkLevel || i == kAfterWorkLevel;
        wlRows_[i] = LayerRow(table, i, "TxbLayer", "CmbSensyu", "CmbColor", "TxtOkisa",
                              level ? Indexed("CmbMark", i) : QString(), "ChkSakuzu");
        PlaceRow(grid, i + 1, Label(table, captions[i], wlRows_[i].layer), wlRows_[i]);
    }
    grid->setColumnStretch(kDraw + 1, 1);
    column->addWidget(tableAreas_.emplace_back(Scrolled(table, grid)), 1);
    return page;
}

void FrmMakeDXF::FitScreen() {
    // Within the screen's free area; the tables scroll when it is smaller
    // than they need.
    QSize size = sizeHint().expandedTo(QSize(640, 0));
    if (QScreen* screen = this->screen()) {
        const QRect free = screen->availableGeometry();
        // For example a hint of 600×900 becomes 640×900 and, on a free area of 1280×800, is
        // bounded to 640×752.
        size = size.boundedTo(QSize(free.width() - 16, free.height() - 48));
        setMaximumSize(free.size());
    }
    resize(size);
}

}  // namespace qz
