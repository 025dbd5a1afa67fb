/*
 * Writes and reads the key=value lines of a recovery note, one key per line.
 */
#include "app/main/recovery_note.h"

#include "common/text_file.h"

#include <algorithm>

namespace qz {

std::map<std::string, std::string> ParseRecoveryNote(const std::string& bytes) {
    std::map<std::string, std::string> values;
    for (const std::string& line : SplitLines(bytes)) {
        const auto equals = line.find('=');
        // Only the first '=' splits, so "path=a=b" gives "path" the value "a=b".
        if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

std::string RecoveryNoteLine(const std::string& key, std::string value) {
    std::replace(value.begin(), value.end(), '\n', ' ');
    std::replace(value.begin(), value.end(), '\r', ' ');
    return key + "=" + value + "\n";
}

}  // namespace qz
