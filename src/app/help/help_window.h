#pragma once
// FrmHelp: the usage text qzrreadme.txt beside the main window (not modal).
#include <QDialog>

#include <filesystem>
#include <vector>

class QPlainTextEdit;

namespace qz {

inline constexpr const char* kApplicationTitle = "Quzerin";
inline constexpr const char* kUsageTextFile = "qzrreadme.txt";

class FrmHelp : public QDialog {
    Q_OBJECT
public:
    // Shows the usage text of the first of `folders` that holds one.
    explicit FrmHelp(const std::vector<std::filesystem::path>& folders, QWidget* parent = nullptr);

    // The usage text, each line followed by a line break; or the notice that
    // it is missing.
    static QString UsageText(const std::vector<std::filesystem::path>& folders);

    // Where the program looks for its usage text: the settings folder, the
    // program's folder, the installed data folder and the source tree.
    static std::vector<std::filesystem::path> UsageTextFolders(const std::filesystem::path& settingsFolder);

private:
    QPlainTextEdit* TxbHelpStr_;
};

}  // namespace qz
