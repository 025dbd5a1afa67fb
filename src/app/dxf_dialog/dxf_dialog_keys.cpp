// Where Enter and the arrow keys take the focus in FrmMakeDXF, as tables of
// moves for the shared KeyMoveFilter.
//
// The general tab and the fields around the tables are listed one by one.
// The three tables follow one rule, built from their rows below: Enter goes
// left to right across the fields a row has and from its draw box to the
// first field of the next row; Down and Up go to the same field of the next or
// previous row that has one; Shift+Left and Shift+Right (plain arrows in check
// boxes) go to the neighbour in the row. Lists take their arrows only with
// Shift, since plain arrows pick their items. Where a key has nowhere to go
// it keeps the focus where it is: a key that moves never changes a value.
// After the rows come the exceptions the behaviour names.
#include "app/dxf_dialog/dxf_export_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>

#include <algorithm>

namespace qz {

namespace {

// The fields of one row in fixed columns, nullptr where the row has none.
using KeyRow = std::vector<QWidget*>;

// A layer table's one number box is the same field in every row, whether it
// holds the row's width or its size; the logging rows have both.
KeyRow RowFields(const FrmMakeDXF::TableRow& r) {
    if (r.layer) return {r.layer, r.lineType, r.colour, r.mark, r.width ? r.width : r.size, r.draw};
    return {r.lineType, r.colour, r.width, r.mark, r.size, r.draw};
}

unsigned FlagsOf(QWidget* field) {
    if (qobject_cast<QComboBox*>(field)) return ArrowsNeedShift;
    if (qobject_cast<QAbstractButton*>(field)) return SidewaysWithoutShift;
    return 0;
}

// The moves of a table; `wrap`: the last row leads on to the first.
KeyMoves TableMoves(const std::vector<KeyRow>& rows, bool wrap) {
    const int count = static_cast<int>(rows.size());
    auto inColumn = [&](int row, int column, int step) -> QWidget* {
        for (int r = row + step, seen = 1; seen < count; r += step, ++seen) {
            if (wrap) r = (r + count) % count;
            if (r < 0 || r >= count) return nullptr;
            if (rows[r][column]) return rows[r][column];
        }
        return nullptr;
    };
    auto inRow = [](const KeyRow& row, int column, int step) -> QWidget* {
        for (int c = column + step; c >= 0 && c < static_cast<int>(row.size()); c += step)
            if (row[c]) return row[c];
        return nullptr;
    };
    KeyMoves moves;
    for (int r = 0; r < count; ++r) {
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            QWidget* field = rows[r][c];
            if (!field) continue;
            KeyMove m{field};
            m.enter = inRow(rows[r], c, 1);
            if (!m.enter && (r + 1 < count || wrap)) m.enter = inRow(rows[(r + 1) % count], -1, 1);
            m.down = inColumn(r, c, 1);
            m.up = inColumn(r, c, -1);
            m.left = inRow(rows[r], c, -1);
            m.right = inRow(rows[r], c, 1);
            for (QWidget** target : {&m.down, &m.up, &m.left, &m.right})
                if (!*target) *target = field;
            m.flags = FlagsOf(field);
            moves.push_back(m);
        }
    }
    return moves;
}

KeyMove& MoveOf(KeyMoves& moves, QWidget* field) {
    return *std::find_if(moves.begin(), moves.end(), [field](const KeyMove& m) { return m.field == field; });
}

}  // namespace

KeyMoves FrmMakeDXF::KeyTable() const {
    const auto& pat = TxbLinePat;
    const auto& opt = OptSakuzu;
    const unsigned box = SidewaysWithoutShift, list = ArrowsNeedShift, pattern = NoSelectOnEntry;
    QWidget* const chosenOption = opt[std::clamp<int>(model_.WorkingCopy().OptSakuzu, 0, 2)];
    QWidget* const firstLoggingRow = sdRows_[0].lineType;

    // General tab.
    //   field          Enter          Down           Up             Left           Right          flags
    KeyMoves moves = {
        {CmbMax,        TxbHosei,      TxbHosei,      pat[4],        nullptr,       nullptr,       list},
        {TxbHosei,      TxbGLX[0],     TxbGLX[0],     CmbMax},
        {TxbGLX[0],     TxbGLX[1],     ChkDrawON[0],  TxbHosei,      nullptr,       TxbGLX[1]},
        {TxbGLX[1],     ChkDrawON[0],  TxbOffset[0],  TxbHosei,      TxbGLX[0],     nullptr},
        {ChkDrawON[0],  TxbOffset[0],  ChkDrawON[1],  TxbGLX[0],     ChkDrawON[0],  TxbOffset[0],  box},
        {TxbOffset[0],  ChkDrawON[1],  TxbOffset[1],  TxbGLX[1],     ChkDrawON[0],  nullptr},
        {ChkDrawON[1],  TxbOffset[1],  ChkDrawON[2],  ChkDrawON[0],  ChkDrawON[1],  TxbOffset[1],  box},
        {TxbOffset[1],  ChkDrawON[2],  TxbOffset[2],  TxbOffset[0],  ChkDrawON[1],  nullptr},
        {ChkDrawON[2],  TxbOffset[2],  pat[1],        ChkDrawON[1],  ChkDrawON[2],  TxbOffset[2],  box},
        {TxbOffset[2],  pat[1],        pat[1],        TxbOffset[1],  ChkDrawON[2],  nullptr},
        {pat[1],        pat[2],        pat[2],        TxbOffset[2],  nullptr,       nullptr,       pattern},
        {pat[2],        pat[3],        pat[3],        pat[1],        nullptr,       nullptr,       pattern},
        {pat[3],        pat[4],        pat[4],        pat[2],        nullptr,       nullptr,       pattern},
        {pat[4],        CmbMax,        CmbMax,        pat[3],        nullptr,       nullptr,       pattern},

    // Permeability tab, below the table: Enter keeps the focus in the pitch.
        {TxbAQScl,      TxbAQlog0,     TxbAQlog0,     aqRows_[5].size},
        {TxbAQlog0,     TxbWLPitch,    TxbWLPitch,    TxbAQScl},
        {TxbWLPitch,    nullptr,       ChkKhyoji,     TxbAQlog0},
        {ChkKhyoji,     nullptr,       ChkKhyoji,     TxbWLPitch,    ChkKhyoji,     ChkKhyoji,     box},

    // Logging tab, above the table. Enter in the width leads to the chosen option.
        {TxbSDWid,      chosenOption,  opt[0],        TxbSDWid},
        {opt[0],        CmbSDMax,      opt[1],        TxbSDWid,      opt[0],        opt[1],        box},
        {opt[1],        CmbSDMax,      opt[2],        opt[0],        opt[0],        opt[2],        box},
        {opt[2],        TxbSDLayer[0], CmbSDMax,      opt[1],        opt[1],        opt[2],        box},
        {CmbSDMax,      TxbSDLayer[0], ChkTaisu,      opt[2],        nullptr,       nullptr,       list},
        {ChkTaisu,      TxbSDLayer[0], TxbSDLayer[0], CmbSDMax,      ChkTaisu,      ChkTaisu,      box},
        {TxbSDLayer[0], TxbSDLayer[1], TxbSDLayer[1], ChkTaisu,      nullptr,       TxbSDLayer[1]},
        {TxbSDLayer[1], TxbSDLayer[2], TxbSDLayer[2], TxbSDLayer[0], TxbSDLayer[0], nullptr},
        {TxbSDLayer[2], TxbSDLayer[3], TxbSDLayer[3], TxbSDLayer[1], nullptr,       TxbSDLayer[3]},
        {TxbSDLayer[3], firstLoggingRow, firstLoggingRow, TxbSDLayer[2], TxbSDLayer[2], nullptr},
    };

    auto addTable = [&moves](const auto& rows, bool wrap) {
        std::vector<KeyRow> fields;
        for (const TableRow& row : rows) fields.push_back(RowFields(row));
        KeyMoves table = TableMoves(fields, wrap);
        moves.insert(moves.end(), table.begin(), table.end());
    };
    addTable(aqRows_, false);
    addTable(sdRows_, false);
    addTable(wlRows_, true);

    // The exceptions.
    MoveOf(moves, aqRows_[kJftTest].colour).enter = nullptr;   // keeps the focus
    MoveOf(moves, aqRows_[kJftTest].draw).enter = TxbAQScl;
    for (int i = 0; i < kLoggingRows; ++i)
        MoveOf(moves, sdRows_[i].draw).enter =
            i + 1 < kLoggingRows ? static_cast<QWidget*>(sdRows_[i + 1].draw) : TxbSDWid;
    return moves;
}

void FrmMakeDXF::BuildKeyMoves() {
    KeyMoveFilter::Hooks hooks;
    // A row that the keys reach is scrolled into view.
    hooks.entered = [this](QWidget* field, Qt::FocusReason) {
        refusal_.Entered(field);
        for (QScrollArea* area : tableAreas_)
            if (area->widget()->isAncestorOf(field)) area->ensureWidgetVisible(field);
    };
    hooks.left = [this](QWidget* field) { LeaveField(field); };
    keyMoves_ = new KeyMoveFilter(this, KeyTable(), std::move(hooks));
}

}  // namespace qz
