// Where Enter and the arrow keys take the focus in FrmBikou.
#include "app/common/key_moves.h"
#include "app/remarks_editor/remarks_editor_dialog.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace qz {

void FrmBikou::BuildKeyMoves() {
    // Down and Up wrap round the entries: Down from the last line goes to the first, and Up from
    // entry 0 goes to (0 + kEntries − 1) % kEntries, the last.
    auto next = [](int line) { return (line + 1) % kEntries; };
    auto previous = [](int line) { return (line + kEntries - 1) % kEntries; };
    KeyMoves moves;
    for (int i = 0; i < kEntries; ++i) {
        //               field        Enter        Down              Up
        moves.push_back({Opt1[i],     TxtUpDp[i],  Opt1[next(i)],    Opt1[previous(i)]});
        moves.push_back({TxtUpDp[i],  TxtLoDp[i],  TxtUpDp[next(i)], TxtUpDp[previous(i)]});
        moves.push_back({TxtLoDp[i],  TxtBikou,    TxtLoDp[next(i)], TxtLoDp[previous(i)]});
    }
    // Enter in the size box goes on to the comment; it has no Down or Up move.
    moves.push_back({TxtPSize,        TxtBikou,    nullptr,          nullptr});
    // The comment takes line breaks.
    moves.push_back({TxtBikou,        nullptr,     nullptr,          nullptr, nullptr, nullptr, EnterTyped});
    moves.push_back({TxbKijiWid,      nullptr,     nullptr,          nullptr});

    KeyMoveFilter::Hooks hooks;
    // The refusal learns of each entered field before the dialog reacts to it.
    hooks.entered = [this](QWidget* field, Qt::FocusReason) {
        refusal_.Entered(field);
        Entered(field);
    };
    hooks.left = [this](QWidget* field) { Left(field); };
    // The filter is deleted in the destructor.
    keyMoves_ = new KeyMoveFilter(this, std::move(moves), std::move(hooks));
}

}  // namespace qz
