#pragma once
// The reasons and warnings of the boring exchange reader in Japanese, for the
// window's import (the command line prints them in English as they are).
// Element paths stay as the file names them; a reason of unknown shape goes
// on to the general file reasons.
#include <QString>

#include <string>

namespace qz {

QString JapaneseImportReason(const std::string& reason);

}  // namespace qz
