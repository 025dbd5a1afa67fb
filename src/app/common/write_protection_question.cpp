/*
 * Builds the overwrite question for the write-protected files in a list and asks it with No as the
 * default. When no file is protected it answers true without showing a dialog.
 */
#include "app/common/write_protection_question.h"

#include "platform/output_file.h"
#include "platform/path_text.h"

namespace qz {

QString WriteProtectedQuestion(const std::vector<std::filesystem::path>& files) {
    QString names;
    for (const std::filesystem::path& file : files) {
        // Empty paths are skipped, and every name after the first starts on a new line.
        if (file.empty() || !IsWriteProtected(file)) continue;
        names += (names.isEmpty() ? "" : "\n") + QString::fromStdString(Utf8FromPath(file));
    }
    if (names.isEmpty()) return {};
    return "次のファイルは書き込み禁止です。\n\n" + names + "\n\n上書きしますか。";
}

bool MayReplaceWriteProtected(DialogService& dialogs, QWidget* parent, const QString& title,
                              const std::vector<std::filesystem::path>& files) {
    const QString question = WriteProtectedQuestion(files);
    return question.isEmpty() || dialogs.AskYesNoDefaultNo(parent, title, question);
}

}  // namespace qz
