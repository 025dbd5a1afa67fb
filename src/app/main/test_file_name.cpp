/*
 * Splits a full test-data path at its last separator of either kind, then cuts the fixed-length
 * test number and extension off the end of the file name.
 */
#include "app/main/test_file_name.h"

namespace qz {

std::optional<TestFileName> SplitTestFileName(const QString& fullName) {
    // Paths from survey files use "\", paths from this platform's dialogs "/".
    const qsizetype slash = std::max(fullName.lastIndexOf('\\'), fullName.lastIndexOf('/'));
    const QString fileName = fullName.mid(slash + 1);
    constexpr int kNumberAndExtension = 6;   // "07" "." "AQT"
    if (fileName.size() < kNumberAndExtension) return std::nullopt;
    TestFileName parts;
    parts.folder = slash >= 0 ? fullName.left(slash + 1) : QString();
    parts.baseName = fileName.left(fileName.size() - kNumberAndExtension);
    const qsizetype dot = fileName.lastIndexOf('.');
    // The extension is read after the last dot, apart from the six-character cut, so it is empty
    // when the file name holds no dot.
    parts.extension = dot >= 0 ? fileName.mid(dot + 1).toUpper() : QString();
    return parts;
}

}  // namespace qz
