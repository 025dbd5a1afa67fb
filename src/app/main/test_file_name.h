#pragma once
// A chosen test-data file split into the three fields that name its set:
// folder, base name and extension ("C:\data\B1-07.AQT" gives "C:\data\",
// "B1-" and "AQT"). The last six characters of the file name are the test
// number, "." and a three-letter extension.
#include <QString>

#include <optional>

namespace qz {

struct TestFileName {
    QString folder;      // with its trailing separator, or empty
    QString baseName;
    QString extension;   // upper case
};

// Nothing when the file name is shorter than six characters.
std::optional<TestFileName> SplitTestFileName(const QString& fullName);

}  // namespace qz
