#pragma once
// The program's own pictures for the toolbar buttons and the program icon,
// drawn rather than shipped as files.
#include <QIcon>
#include <QString>

namespace qz {

// The picture of the toolbar button with this key ("新規作成", "開く", ...).
QIcon ToolbarIcon(const QString& key);

// A borehole with its water level.
QIcon ApplicationIcon();

}  // namespace qz
