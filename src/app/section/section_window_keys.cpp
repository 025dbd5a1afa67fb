// The Enter and arrow-key orders of the section window: down the settings
// from the title to the level, then into the list of boreholes.
#include "app/common/key_moves.h"
#include "app/section/section_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace qz {

void FrmSection::BuildKeyMoves() {
    const KeyMoves moves = {
        //  field           Enter           Down            Up              left  right  flags
        {TxtTitle,      TxtHorizontal, TxtHorizontal, nullptr,       {},   {},   0},
        {TxtHorizontal, TxtVertical,   TxtVertical,   TxtTitle,      {},   {},   0},
        {TxtVertical,   CmbLevel,      CmbLevel,      TxtHorizontal, {},   {},   0},
        {CmbLevel,      TxtDay,        TxtDay,        TxtVertical,   {},   {},   ArrowsNeedShift},
        {TxtDay,        CmbTime,       CmbTime,       CmbLevel,      {},   {},   0},
        {CmbTime,       GrdBoreholes,  GrdBoreholes,  TxtDay,        {},   {},   ArrowsNeedShift},
        // The list keeps its arrows for its rows and Enter for its cells.
        {GrdBoreholes,  nullptr,       nullptr,       CmbTime,       {},   {},   ArrowsNeedShift | EnterTyped},
    };
    keyMoves_ = new KeyMoveFilter(this, moves,
                                  {[this](QWidget* field, Qt::FocusReason) { refusal_.Entered(field); },
                                   [this](QWidget* field) { LeaveField(field); },
                                   {}});
}

}  // namespace qz
