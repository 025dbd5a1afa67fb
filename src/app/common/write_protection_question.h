#pragma once
// A write-protected file is replaced only when the user says so: the window
// asks first, as the command line wants --force.
#include "app/common/dialog_service.h"

#include <QString>

#include <filesystem>
#include <vector>

class QWidget;

namespace qz {

// The question for the files among `files` that are write-protected ("ファイル
// X は書き込み禁止です。…"), or an empty text when none is.
QString WriteProtectedQuestion(const std::vector<std::filesystem::path>& files);

// True when the files may be written: none is write-protected, or the user
// answered Yes (No is the default button).
bool MayReplaceWriteProtected(DialogService& dialogs, QWidget* parent, const QString& title,
                              const std::vector<std::filesystem::path>& files);

}  // namespace qz
