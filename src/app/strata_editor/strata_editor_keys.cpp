// Where Enter and the arrow keys take the focus in FrmClm.
#include "app/common/key_moves.h"
#include "app/strata_editor/strata_editor_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace qz {

void FrmClm::BuildKeyMoves() {
    auto next = [](int line) { return (line + 1) % kLines; };
    auto previous = [](int line) { return (line + kLines - 1) % kLines; };
    //   field             Enter              Down               Up
    KeyMoves moves = {
        {ClmFName,         SouDep[0],         SouDep[0],         OptFNOsel[0]},
    };
    for (int i = 0; i < kLines; ++i) {
        moves.push_back({SouDep[i],    Kubun[i],          SouDep[next(i)],   SouDep[previous(i)]});
        // The arrows stay with the name list: they pick a name.
        moves.push_back({Kubun[i],     SouDep[next(i)],   nullptr,           nullptr});
    }
    KeyMoveFilter::Hooks hooks;
    hooks.entered = [this](QWidget* field, Qt::FocusReason) {
        refusal_.Entered(field);
        Entered(field);
    };
    hooks.left = [this](QWidget* field) { Left(field); };
    keyMoves_ = new KeyMoveFilter(this, std::move(moves), std::move(hooks));
}

}  // namespace qz
