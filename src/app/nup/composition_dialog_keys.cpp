// The key orders of FrmMatomete. Enter runs along a slot's row and on to the
// next slot; Down and Up stay in their column; Shift with Right and Left step
// through the columns, from the last box of a slot to the first of the next.
// Slot 7 wraps to slot 0 both ways.
#include "app/common/key_moves.h"
#include "app/nup/composition_dialog.h"

#include <QLineEdit>

namespace qz {

void FrmMatomete::BuildKeyMoves() {
    KeyMoves moves;
    for (int i = 0; i < kCompositionSlots; ++i) {
        const int next = (i + 1) % kCompositionSlots;
        const int prev = (i + kCompositionSlots - 1) % kCompositionSlots;
        const KeyMoves row = {
            //  field         Enter          Down               Up                 Shift+Left      Shift+Right
            {TxtX[i],       TxtY[i],       TxtX[next],        TxtX[prev],        TxbRgIchi[prev], TxtY[i]},
            {TxtY[i],       TxtFiles[i],   TxtY[next],        TxtY[prev],        TxtX[i],         TxtFiles[i]},
            {TxtFiles[i],   TxbRgIchi[i],  TxtFiles[next],    TxtFiles[prev],    TxtY[i],         TxbRgIchi[i]},
            {TxbRgIchi[i],  TxtX[next],    TxbRgIchi[next],   TxbRgIchi[prev],   TxtFiles[i],     TxtX[next]},
        };
        moves.insert(moves.end(), row.begin(), row.end());
    }
    KeyMoveFilter::Hooks hooks;
    hooks.left = [this](QWidget* field) { LeaveBox(field); };
    keyMoves_ = new KeyMoveFilter(this, std::move(moves), std::move(hooks));
}

}  // namespace qz
