/*
 * Builds the main window of the survey: the menus, a toolbar that mirrors some menu commands, a
 * left half of identity, test-file and graph-format fields, and a right half holding the drilling
 * table, its row buttons and the legend choice. The constructor first ties a history object, which
 * redisplays the document whenever it puts a state back, and a recovery copy, which commits
 * pending edits and asks for the survey only when history reports a change or a pending step.
 * Menus are built before the toolbar because each button forwards to a menu action, and both
 * halves before the field moves because the move table and tab chains point at their widgets. The
 * recent-file entries and kept recovery copies are rebuilt each time their menus open. The
 * destructor drops the key hooks and every child connection to the window before the central
 * widget goes.
 */
#include "app/main/main_window.h"
#include "app/common/widget_text.h"

#include "app/common/key_moves.h"

#include "app/main/drilling_table.h"
#include "app/help/help_window.h"
#include "app/main/main_window_lists.h"
#include "app/main/recovery_copy.h"
#include "app/common/file_dialog_start.h"
#include "platform/path_text.h"
#include "app/main/survey_history.h"
#include "app/main/toolbar_icons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace qz {

namespace {

// A width of 0 or below leaves the width to the layout; a positive one fixes it in pixels.
QLineEdit* Field(QWidget* parent, const char* name, int width = 0) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (width > 0) edit->setFixedWidth(width);
    return edit;
}

// With a buddy, the label's "&" access key moves the focus to that field; unit captions pass no
// buddy and only show text.
QLabel* FieldLabel(QWidget* parent, const char* text, QWidget* buddy = nullptr) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    if (buddy) label->setBuddy(buddy);
    return label;
}

// The height is one line spacing per text line, plus the frame on both sides, plus 8 px. For
// example, with a spacing of 16, a frame of 1 and 2 lines, that is 32 + 2 + 8 = 42. Boxes of two
// lines or fewer are held at exactly that height, and taller ones may grow. Tab leaves the box
// instead of typing a tab.
QPlainTextEdit* TextBox(QWidget* parent, const char* name, int lines) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setTabChangesFocus(true);
    const int lineHeight = box->fontMetrics().lineSpacing();
    box->setMinimumHeight(lineHeight * lines + 2 * box->frameWidth() + 8);
    if (lines <= 2) box->setMaximumHeight(box->minimumHeight());
    return box;
}

// The shared width of the number fields in the left half; the scale box is 30 px wider than this.
constexpr int kMainNumberWidth = 72;

}  // namespace

QZRmain::QZRmain(std::filesystem::path settingsFolder, std::unique_ptr<DialogService> dialogs, QWidget* parent)
    : QMainWindow(parent),
      settingsFolder_(std::move(settingsFolder)),
      dialogs_(std::move(dialogs)),
      recentFiles_(settingsFolder_) {
    setObjectName("QZRmain");
    // The file dialogs' folder is tied to LASTFOLDER.TXT inside the settings folder.
    KeepDialogFolderIn(QString::fromStdString(Utf8FromPath(settingsFolder_ / "LASTFOLDER.TXT")));
    // Whenever the history puts a state back, the window redisplays its own survey; the callback
    // ignores the arguments it receives.
    history_ = new SurveyHistory(survey_, settings_, [this](const Survey&, const Settings*) { ShowDocument(false); },
                                 this);
    // Text still standing in a field is committed first, so the copy sees it. A null result tells
    // the recovery copy there is nothing to keep, which is the case when history reports no change
    // and no pending step.
    recovery_ = new RecoveryCopy(settingsFolder_, settings_, [this]() -> const Survey* {
        CommitPendingEdits();
        return history_->Changed() || history_->Pending() ? &survey_ : nullptr;
    }, this);
    // The reason string is not shown; the message names the settings folder that could not be
    // written.
    recovery_->SetProblemShown([this](const std::string&) {
        statusBar()->showMessage(QString("復元データを残せません（設定フォルダー %1 に書き込めません）。こまめに保存してください。")
                                     .arg(QString::fromStdString(Utf8FromPath(settingsFolder_))));
    });
    // The toolbar reads actions_, so the menus must exist first.
    BuildMenus();
    BuildToolBar();

    auto* central = new QWidget(this);
    auto* halves = new QHBoxLayout(central);
    halves->addWidget(BuildLeftHalf(), 1);
    halves->addWidget(BuildRightHalf(), 1);
    setCentralWidget(central);

    // The move table and tab chains refer to fields made by the two Build*Half calls, so this must
    // come after them.
    BuildFieldMoves();
    ConnectFields();
    ConnectCommands();
    Start();
    setAcceptDrops(true);
    resize(1120, 780);
}

QZRmain::~QZRmain() {
    // The fields lose the focus while they are destroyed; the hooks must not
    // reach a window that is already half gone.
    delete keyMoves_;
    // Nor may a cell or field that is left on the way commit into this
    // window's slots: the widgets go while the survey they write to is still
    // here, and no signal of theirs reaches the window any more.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
    delete takeCentralWidget();
}

QAction* QZRmain::MenuAction(QMenu* menu, const char* objectName, const char* text) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setObjectName(objectName);
    return action;
}

// Each action gets an object name so it can be found by name, and its handler is connected
// elsewhere through actions_.
void QZRmain::BuildMenus() {
    QMenu* file = menuBar()->addMenu("ファイル(&F)");
    actions_.newSurvey = MenuAction(file, "mnuNew", "新規作成(&N)");
    actions_.open = MenuAction(file, "mnuOpen", "開く(&O)");
    actions_.saveAs = MenuAction(file, "mnuSaveAs", "名前を付けて保存(&A)");
    actions_.save = MenuAction(file, "mnuSave", "上書き保存(&S)");
    file->addSeparator();
    actions_.importXml = MenuAction(file, "mnuImportXml", "ボーリング交換用データの読込(&X)...");
    // The submenu stays empty until it opens; ShowKeptCopies then fills it from the settings
    // folder.
    keptMenu_ = file->addMenu("保存されなかったデータを開く(&V)...");
    keptMenu_->setObjectName("mnuKept");
    connect(keptMenu_, &QMenu::aboutToShow, this, &QZRmain::ShowKeptCopies);
    file->addSeparator();
    actions_.section = MenuAction(file, "mnuSection", "断面図(&C)...");
    file->addSeparator();
    actions_.dxf = MenuAction(file, "mnuDxf", "ＤＸＦ出力(&D)");
    file->addSeparator();
    // Recent-file entries are inserted before this separator, so they sit between it and the
    // previous one, above Exit.
    recentEnd_ = file->addSeparator();
    fileMenu_ = file;
    connect(file, &QMenu::aboutToShow, this, &QZRmain::ShowRecentFiles);
    actions_.exit = MenuAction(file, "mnuExit", "終了(&Q)");
    actions_.newSurvey->setShortcut(QKeySequence::New);
    actions_.open->setShortcut(QKeySequence::Open);
    actions_.save->setShortcut(QKeySequence::Save);

    QMenu* print = menuBar()->addMenu("印刷(&P)");
    actions_.preview = MenuAction(print, "mnuPreview", "解析図(&A)");
    actions_.recordSheet = MenuAction(print, "mnuRecord", "測定記録(&S)");
    actions_.nUp = MenuAction(print, "mnuNup", "Ｎup印刷(&N)");
    print->addSeparator();
    actions_.printerSettings = MenuAction(print, "mnuPrSet", "プリンタ設定(&F)");

    QMenu* edit = menuBar()->addMenu("編集(&E)");
    actions_.undo = MenuAction(edit, "mnuUndo", "元に戻す(&U)");
    actions_.redo = MenuAction(edit, "mnuRedo", "やり直し(&Y)");
    // Redo answers to both Ctrl+Y and Ctrl+Shift+Z, and Undo only to Ctrl+Z.
    actions_.undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    actions_.redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addSeparator();
    actions_.strata = MenuAction(edit, "mnuStrata", "地層区分(&S)");
    actions_.remarks = MenuAction(edit, "mnuRemarks", "備考欄(&R)");
    actions_.logging = MenuAction(edit, "mnuLogging", "地下水検層データ(&D)");
    actions_.results = MenuAction(edit, "mnuResults", "試験結果一覧(&K)");
    QMenu* rows = edit->addMenu("掘削中水位(&W)...");
    actions_.insertRow = MenuAction(rows, "mnuInsRow", "行挿入(&I)");
    actions_.deleteRow = MenuAction(rows, "mnuDelRow", "行削除(&D)");
    edit->addSeparator();
    actions_.options = MenuAction(edit, "mnuOption", "オプション(&O)");

    QMenu* help = menuBar()->addMenu("ヘルプ(&H)");
    actions_.help = MenuAction(help, "mnuHelp", "使用方法(&R)");
    actions_.about = MenuAction(help, "mnuAbout", "バージョン情報(&V)");
}

// The previous entries are deleted and rebuilt each time the menu opens, from the files that
// Existing() returns. Access keys run 1 to 9 and then 0, so the tenth file gets 0 and an eleventh
// would get 1 again. A "&" in a path is doubled so that it is shown and not taken as an access
// key.
void QZRmain::ShowRecentFiles() {
    for (QAction* old : recentActions_) delete old;
    recentActions_.clear();
    const std::vector<std::string> files = recentFiles_.Existing();
    for (size_t i = 0; i < files.size(); ++i) {
        const QString path = QString::fromStdString(files[i]);
        const int key = static_cast<int>((i + 1) % 10);   // 1 to 9, then 0
        auto* action = new QAction(QString("&%1 %2").arg(key).arg(QString(path).replace("&", "&&")), fileMenu_);
        action->setObjectName(QString("mnuRecent_%1").arg(i + 1));
        connect(action, &QAction::triggered, this, [this, path] { OpenRecent(path); });
        fileMenu_->insertAction(recentEnd_, action);
        recentActions_.push_back(action);
    }
}

// The submenu is cleared and refilled on every opening. A copy with no survey path is listed under
// the new-survey title, followed by the time it was written. The lambda holds its own
// LeftRecovery, so the entry still works after the vector goes. With no copies, a single disabled
// entry says so.
void QZRmain::ShowKeptCopies() {
    keptMenu_->clear();
    const std::vector<LeftRecovery> kept = RecoveryCopy::KeptCopies(settingsFolder_);
    for (size_t i = 0; i < kept.size(); ++i) {
        const LeftRecovery& copy = kept[i];
        const QString name = copy.surveyPath.empty() ? QString::fromUtf8(kNewSurveyTitle)
                                                     : QString::fromStdString(copy.surveyPath);
        auto* action = keptMenu_->addAction(QString(name).replace("&", "&&") + "  " +
                                            copy.written.toString("yyyy/MM/dd HH:mm:ss"));
        action->setObjectName(QString("mnuKept_%1").arg(i + 1));
        connect(action, &QAction::triggered, this, [this, copy] { OpenKeptCopy(copy); });
    }
    if (kept.empty()) keptMenu_->addAction("（ありません）")->setEnabled(false);
}

// Each button is an action of its own whose key serves as its text, object name, icon key and
// data. Triggering it goes through the key map to the menu command, not to the button itself.
void QZRmain::BuildToolBar() {
    struct Button {
        const char* key;
        const char* toolTip;
        QAction* command;
        bool separatorAfter;
    };
    const Button buttons[] = {
        {"新規作成", "[ファイル]-[新規作成]", actions_.newSurvey, false},
        {"開く", "[ファイル]-[開く]", actions_.open, false},
        {"保存", "[ファイル]-[保存]", actions_.saveAs, false},
        {"上書保存", "[ファイル]-[上書保存]", actions_.save, false},
        {"DXF", "[ファイル]-[ＤＸＦ作成]", actions_.dxf, true},
        {"解析図", "[印刷]-[解析図]", actions_.preview, false},
        {"測定記録", "[印刷]-[測定記録]", actions_.recordSheet, false},
        {"Ｎup印刷", "[印刷]-[Ｎup印刷]", actions_.nUp, false},
        {"印刷設定", "[印刷]-[プリンタ設定]", actions_.printerSettings, true},
        {"地層区分", "[編集]-[地層区分]", actions_.strata, false},
        {"備考欄", "[編集]-[備考欄]", actions_.remarks, false},
        {"検層図", "[編集]-[地下水検層図]", actions_.logging, false},
        {"試験結果", "[編集]-[試験結果一覧]", actions_.results, false},
    };
    toolBar_ = addToolBar("ツールバー");
    toolBar_->setObjectName("Toolbar1");
    toolBar_->setMovable(false);
    toolBar_->setIconSize(QSize(32, 32));
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The map is shared so that the dispatch lambda, which outlives this function, keeps it alive.
    auto keys = std::make_shared<std::map<QString, QAction*>>();
    for (const Button& b : buttons) {
        const QString key = QString::fromUtf8(b.key);
        QAction* button = toolBar_->addAction(ToolbarIcon(key), key);
        button->setObjectName(key);
        button->setData(key);
        button->setToolTip(QString::fromUtf8(b.toolTip));
        (*keys)[key] = b.command;
        // A button is only as usable as the command it stands for.
        QAction* command = b.command;
        // The button follows the command's enabled state each time the command emits changed.
        connect(command, &QAction::changed, button, [button, command] { button->setEnabled(command->isEnabled()); });
        if (b.separatorAfter) toolBar_->addSeparator();
    }
    // Buttons are dispatched by their keys.
    connect(toolBar_, &QToolBar::actionTriggered, this, [keys](QAction* button) {
        // A key missing from the map, or a disabled command, makes the click do nothing.
        auto it = keys->find(button->data().toString());
        if (it != keys->end() && it->second->isEnabled()) it->second->trigger();
    });
}

// Each field is created with the half as its parent, so the layouts only place it; bvno spans the
// six columns to the right of its caption.
QWidget* QZRmain::BuildLeftHalf() {
    auto* half = new QWidget(this);
    auto* column = new QVBoxLayout(half);
    column->setContentsMargins(0, 0, 0, 0);

    auto* identity = new QGridLayout;
    bvno_ = Field(half, "bvno");
    identity->addWidget(FieldLabel(half, "ボーリング番号(&N)", bvno_), 0, 0);
    identity->addWidget(bvno_, 0, 1, 1, 6);
    // A number field between its caption and its unit, two to a row; the
    // caption of the second one stands against its field.
    auto numberField = [&](QLineEdit*& field, const char* name, const char* caption, const char* unit, int row,
                           int column) {
        // The caption sits at column, the field at column + 1 and the unit at column + 2, so the
        // second field of a row starts at column 3.
        field = Field(half, name, kMainNumberWidth);
        identity->addWidget(FieldLabel(half, caption, field), row, column,
                            column > 0 ? Qt::AlignRight : Qt::Alignment());
        identity->addWidget(field, row, column + 1);
        identity->addWidget(FieldLabel(half, unit), row, column + 2);
    };
    numberField(BVdep_, "BVdep", "掘削深さ", "ｍ", 1, 0);
    numberField(GLHigt_, "GLHigt", "孔口標高", "ｍ", 1, 3);
    CmbScl_ = Named(new QComboBox(half), "CmbScl");
    // The scale can be typed, but NoInsert keeps a typed scale out of the list.
    CmbScl_->setEditable(true);
    CmbScl_->setInsertPolicy(QComboBox::NoInsert);
    for (const char* scale : kScaleList) CmbScl_->addItem(QString::fromUtf8(scale));
    CmbScl_->setFixedWidth(kMainNumberWidth + 30);
    identity->addWidget(FieldLabel(half, "図の縮尺(&D)", CmbScl_), 2, 0);
    identity->addWidget(CmbScl_, 2, 1, 1, 2);
    numberField(LftMgn_, "LftMgn", "マージン:左(&L)", "mm", 3, 0);
    numberField(BtmMgn_, "BtmMgn", "下", "mm", 3, 3);
    identity->setColumnStretch(6, 1);
    column->addLayout(identity);

    // Both test-file groups share one layout. The path row carries the reference button, and the
    // name row shows the name, the fixed text "+ 00." and a 56 px extension field. `which` picks
    // the CmdFlRef_ slot and its object name. The grid is returned so that the caller can add rows
    // below.
    auto testGroup = [&](const char* title, int which, const char* refText, const char* pathText, const char* pathName,
                         const char* nameName, const char* extName, QLineEdit*& path, QLineEdit*& name,
                         QLineEdit*& ext) {
        auto* group = new QGroupBox(QString::fromUtf8(title), half);
        auto* grid = new QGridLayout(group);
        CmdFlRef_[which] = Named(new QPushButton(QString::fromUtf8(refText), group), which == 0 ? "CmdFlRef_0" : "CmdFlRef_1");
        path = Field(group, pathName);
        name = Field(group, nameName);
        ext = Field(group, extName, 56);
        grid->addWidget(FieldLabel(group, pathText, path), 0, 0);
        grid->addWidget(path, 0, 1, 1, 3);
        grid->addWidget(CmdFlRef_[which], 0, 4);
        grid->addWidget(FieldLabel(group, "ファイル名", name), 1, 0);
        grid->addWidget(name, 1, 1);
        grid->addWidget(FieldLabel(group, "+ 00."), 1, 2);
        grid->addWidget(ext, 1, 3);
        grid->setColumnStretch(1, 1);
        return std::pair{group, grid};
    };
    auto [aqtGroup, aqtGrid] = testGroup("揚水試験データファイル", 0, "参照(&R)", "パス(&A)", "AqtPath", "AqtFName",
                                         "ExtTxt", AqtPath_, AqtFName_, ExtTxt_);
    Check1_ = Named(new QCheckBox("注水試験描画しない(&U)", aqtGroup), "Check1");
    // Row 2 of the pumping-test group exists only for this check box, under the name and extension
    // columns.
    aqtGrid->addWidget(Check1_, 2, 1, 1, 4);
    column->addWidget(aqtGroup);
    auto [jftGroup, jftGrid] = testGroup("湧水圧試験データファイル", 1, "参照(&G)", "パス(&J)", "JFTpath", "JFTFname",
                                         "ExtJft", JFTpath_, JFTFname_, ExtJft_);
    (void)jftGrid;
    column->addWidget(jftGroup);

    auto* recovery = new QGroupBox("回復水位グラフ書式", half);
    auto* recoveryGrid = new QGridLayout(recovery);
    ChkTaisu_ = Named(new QCheckBox("対数目盛(&C)", recovery), "ChkTaisu");
    recoveryGrid->addWidget(ChkTaisu_, 0, 0, 1, 2);
    auto* unit = new QGroupBox("時間軸の単位", recovery);
    auto* unitRow = new QHBoxLayout(unit);
    // OptMorS_[0] stands for minutes and [1] for seconds; they share the unit group, so only one
    // can be on.
    OptMorS_[0] = Named(new QRadioButton("分(&M)", unit), "OptMorS_0");
    OptMorS_[1] = Named(new QRadioButton("秒(&S)", unit), "OptMorS_1");
    unitRow->addWidget(OptMorS_[0]);
    unitRow->addWidget(OptMorS_[1]);
    recoveryGrid->addWidget(unit, 0, 2, 1, 4);
    TimeMin_ = Field(recovery, "TimeMin", kMainNumberWidth);
    TimeMax_ = Field(recovery, "TimeMax", kMainNumberWidth);
    recoveryGrid->addWidget(FieldLabel(recovery, "最小値", TimeMin_), 1, 0);
    recoveryGrid->addWidget(TimeMin_, 1, 1);
    recoveryGrid->addWidget(FieldLabel(recovery, "～最大値(&T)", TimeMax_), 1, 2);
    recoveryGrid->addWidget(TimeMax_, 1, 3);
    TxbKaifuWid_ = Field(recovery, "TxbKaifuWid", 56);
    recoveryGrid->addWidget(FieldLabel(recovery, "幅", TxbKaifuWid_), 1, 4, Qt::AlignRight);
    auto* widthRow = new QHBoxLayout;
    widthRow->addWidget(TxbKaifuWid_);
    widthRow->addWidget(FieldLabel(recovery, "mm"));
    recoveryGrid->addLayout(widthRow, 1, 5);
    recoveryGrid->setColumnStretch(6, 1);
    column->addWidget(recovery);

    auto* switches = new QHBoxLayout;
    ChkSuito_ = Named(new QCheckBox("水頭分布図を表示(&V)", half), "ChkSuito");
    ChkBikouran_ = Named(new QCheckBox("備考欄を表示(&B)", half), "ChkBikouran");
    switches->addWidget(ChkSuito_);
    switches->addWidget(ChkBikouran_);
    switches->addStretch(1);
    column->addLayout(switches);

    TxtKiji_ = TextBox(half, "TxtKiji", 4);
    column->addWidget(FieldLabel(half, "記事(&X)", TxtKiji_));
    column->addWidget(TxtKiji_, 1);
    return half;
}

QWidget* QZRmain::BuildRightHalf() {
    auto* half = new QWidget(this);
    auto* column = new QVBoxLayout(half);
    column->setContentsMargins(0, 0, 0, 0);

    auto* frame = new QGroupBox("掘削深さと水位（ＧＬ－ｍ表示）", half);
    auto* frameColumn = new QVBoxLayout(frame);
    table_ = new DrillingTable(survey_, frame);
    frameColumn->addWidget(table_);

    auto* below = new QHBoxLayout;
    auto* buttons = new QVBoxLayout;
    auto* rowButtons = new QHBoxLayout;
    CmdIns_ = Named(new QPushButton("行挿入(&I)", frame), "CmdIns");
    CmdDel_ = Named(new QPushButton("行削除(&K)", frame), "CmdDel");
    rowButtons->addWidget(CmdIns_);
    rowButtons->addWidget(CmdDel_);
    buttons->addLayout(rowButtons);
    Check2_ = Named(new QCheckBox("作業後描画しない(&Y)", frame), "Check2");
    buttons->addWidget(Check2_);
    buttons->addStretch(1);
    below->addLayout(buttons);
    auto* legend = new QGroupBox("凡例の表示", frame);
    auto* legendRow = new QHBoxLayout(legend);
    // The array index and the on-screen order differ: index 1 is lower left, 2 is lower right and
    // 0 is none, and they are laid out as 1, 2, 0.
    OptHIchi_[1] = Named(new QRadioButton("左下(&1)", legend), "OptHIchi_1");
    OptHIchi_[2] = Named(new QRadioButton("右下(&2)", legend), "OptHIchi_2");
    OptHIchi_[0] = Named(new QRadioButton("表示しない(&3)", legend), "OptHIchi_0");
    for (int i : {1, 2, 0}) legendRow->addWidget(OptHIchi_[i]);
    below->addWidget(legend);
    frameColumn->addLayout(below);
    column->addWidget(frame);

    // A two-line box, so TextBox fixes its height.
    ZuBan1_ = TextBox(half, "ZuBan1", 2);
    column->addWidget(FieldLabel(half, "図名(&Z)", ZuBan1_));
    column->addWidget(ZuBan1_);
    column->addStretch(1);
    return half;
}

// Rows read field, Enter, Down, Up. The extension fields ExtTxt_ and ExtJft_ are targets of no
// row, so Enter and Down from the name fields skip them, and they are reached by Tab or the mouse.
// From TxbKaifuWid_, Enter goes into the first month cell of the table and Down to ChkBikouran_.
// ZuBan1_ has only an Enter move, back to bvno.
void QZRmain::BuildFieldMoves() {
    QWidget* firstMonth = table_->Cell(0, DrillingTable::Month);
    //   field          Enter          Down           Up
    KeyMoves moves = {
        {bvno_,         BVdep_,        BVdep_,        AqtFName_},
        {BVdep_,        GLHigt_,       GLHigt_,       bvno_},
        {GLHigt_,       CmbScl_,       CmbScl_,       BVdep_},
        // In the scale box the arrows pick a scale; with Shift they move on.
        {CmbScl_,       LftMgn_,       LftMgn_,       GLHigt_, nullptr, nullptr, ArrowsNeedShift},
        {LftMgn_,       BtmMgn_,       BtmMgn_,       CmbScl_},
        {BtmMgn_,       AqtPath_,      AqtPath_,      LftMgn_},
        {AqtPath_,      AqtFName_,     AqtFName_,     BtmMgn_},
        {AqtFName_,     JFTpath_,      JFTpath_,      AqtPath_},
        {ExtTxt_,       JFTpath_,      JFTpath_,      AqtFName_},
        {JFTpath_,      JFTFname_,     JFTFname_,     AqtFName_},
        {JFTFname_,     ChkTaisu_,     ChkTaisu_,     JFTpath_},
        {ExtJft_,       ChkTaisu_,     ChkTaisu_,     JFTFname_},
        {ChkTaisu_,     nullptr,       TimeMin_,      JFTFname_, nullptr, OptMorS_[0], SidewaysWithoutShift},
        {TimeMin_,      TimeMax_,      TimeMax_,      ChkTaisu_},
        {TimeMax_,      TxbKaifuWid_,  TxbKaifuWid_,  TimeMin_},
        {TxbKaifuWid_,  firstMonth,    ChkBikouran_,  TimeMax_},
        {ZuBan1_,       bvno_,         nullptr,       nullptr},
        // The article takes line breaks.
        {TxtKiji_,      nullptr,       nullptr,       nullptr, nullptr, nullptr, EnterTyped},
    };
    // Entering and leaving any listed field runs EnterField and LeaveField, and each key event in
    // one is first offered to TitleLineBreak.
    KeyMoveFilter::Hooks hooks;
    hooks.entered = [this](QWidget* field, Qt::FocusReason) { EnterField(field); };
    hooks.left = [this](QWidget* field) { LeaveField(field); };
    hooks.key = [this](QWidget* field, QKeyEvent* event) { return TitleLineBreak(field, event); };
    keyMoves_ = new KeyMoveFilter(this, std::move(moves), std::move(hooks));

    // Tab follows the layout, top to bottom, left half first.
    QWidget* const order[] = {bvno_,     BVdep_,    GLHigt_,    CmbScl_,      LftMgn_,      BtmMgn_,
                              AqtPath_,  AqtFName_, ExtTxt_,    CmdFlRef_[0], Check1_,      JFTpath_,
                              JFTFname_, ExtJft_,   CmdFlRef_[1], ChkTaisu_,  OptMorS_[0],  OptMorS_[1],
                              TimeMin_,  TimeMax_,  TxbKaifuWid_, ChkSuito_,  ChkBikouran_, TxtKiji_,
                              firstMonth};
    // Each widget is chained to the next, so the left half runs top to bottom and the first chain
    // ends at the first month cell.
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    QWidget* lastCell = table_->Cell(DrillingTable::kLines - 1, DrillingTable::Level);
    // The second chain starts at the last level cell and runs through the row buttons and the
    // legend buttons in their on-screen order to the drawing title. The table cells between the
    // first month cell and this one belong to neither chain.
    QWidget* const tail[] = {lastCell, CmdIns_, CmdDel_, Check2_, OptHIchi_[1], OptHIchi_[2], OptHIchi_[0], ZuBan1_};
    for (size_t i = 0; i + 1 < std::size(tail); ++i) setTabOrder(tail[i], tail[i + 1]);
}

}  // namespace qz
