#pragma once
// What a window says when files it read held texts longer than any box
// holds and the readers cut them: a warning box in Japanese naming each file
// and field, and one line each on standard error.
#include "common/file_warning.h"

#include <QString>

#include <vector>

class QWidget;

namespace qz {

class DialogService;

// The box's text: per file "ファイル FILE の長すぎる文字列を切り詰めました。"
// and the fields cut, in Japanese.
QString CutTextsMessage(const std::vector<FileWarning>& warnings);

// A warning in Japanese for the window's warning line: "FILE: FIELDが…".
QString JapaneseFileWarning(const FileWarning& warning);

// Shows CutTextsMessage in a warning box and writes each warning on standard
// error ("quzerin: warning: FILE: ..."); nothing when there are none.
void TellCutTexts(DialogService& dialogs, QWidget* parent, const QString& caption,
                  const std::vector<FileWarning>& warnings);

// The standard-error line of each warning, without a box.
void PrintCutTexts(const std::vector<FileWarning>& warnings);

}  // namespace qz
