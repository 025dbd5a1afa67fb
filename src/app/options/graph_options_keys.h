#pragma once
// Where Enter and the arrow keys take the focus in FrmGrOption, tab by tab.
#include "app/common/key_moves.h"

#include <QString>

#include <functional>

namespace qz {

// `control` finds a control of the dialog by its object name.
KeyMoves GraphOptionsKeyMoves(const std::function<QWidget*(const QString&)>& control);

}  // namespace qz
