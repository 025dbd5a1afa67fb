#pragma once
// Where Enter and the arrow keys take the focus in FrmSettei.
#include "app/common/key_moves.h"

#include <QString>

#include <functional>

namespace qz {

class LoggingSettingsModel;

// `control` finds a control of the dialog by its object name. Enter in a
// plot box goes on to the next run line only when that run has a label, so
// the moves are made again whenever a logging file is read.
KeyMoves LoggingSettingsKeyMoves(const std::function<QWidget*(const QString&)>& control,
                                 const LoggingSettingsModel& model);

}  // namespace qz
