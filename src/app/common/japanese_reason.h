#pragma once
// The reasons the core gives for a file it cannot read or write are English
// (the command line prints them as they are); the windows show them in
// Japanese. Known phrasings are translated whole, field names included; a
// reason of unknown shape is shown after a Japanese lead-in rather than lost.
#include <QString>

#include <string>

namespace qz {

QString JapaneseReason(const std::string& reason);

}  // namespace qz
