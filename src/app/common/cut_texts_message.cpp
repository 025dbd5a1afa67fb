/*
 * Builds the messages for texts the readers cut. CutTextsMessage groups the warnings by file into
 * one Japanese box text, JapaneseFileWarning gives the one-line form, and TellCutTexts writes each
 * warning to standard error and then shows the box. Field reasons come from JapaneseReason, and
 * file names pass through ValidUtf8 before they are shown.
 */
#include "app/common/cut_texts_message.h"

#include "common/output_text.h"

#include "app/common/dialog_service.h"
#include "app/common/japanese_reason.h"

#include <algorithm>
#include <iostream>
#include <string>

namespace qz {

QString CutTextsMessage(const std::vector<FileWarning>& warnings) {
    // Grouped by file, the files in the order they were read.
    std::vector<std::string> files;
    // files keeps the order in which each file was first seen; a file with several warnings is
    // listed once.
    for (const FileWarning& warning : warnings)
        if (std::find(files.begin(), files.end(), warning.file) == files.end()) files.push_back(warning.file);
    QString text;
    for (const std::string& file : files) {
        // A blank line separates one file's block from the next; none comes before the first
        // block.
        if (!text.isEmpty()) text += "\n\n";
        text += "ファイル " + QString::fromStdString(ValidUtf8(file)) + " の長すぎる文字列を切り詰めました。\n";
        for (const FileWarning& warning : warnings)
            if (warning.file == file) text += "\n" + JapaneseReason(warning.warning);
    }
    return text;
}

QString JapaneseFileWarning(const FileWarning& warning) {
    return QString::fromStdString(ValidUtf8(warning.file)) + ": " + JapaneseReason(warning.warning);
}

void PrintCutTexts(const std::vector<FileWarning>& warnings) {
    for (const FileWarning& warning : warnings) std::cerr << "quzerin: warning: " << warning.Text() << "\n";
}

void TellCutTexts(DialogService& dialogs, QWidget* parent, const QString& caption,
                  const std::vector<FileWarning>& warnings) {
    // An empty list produces neither output on standard error nor a box.
    if (warnings.empty()) return;
    PrintCutTexts(warnings);
    dialogs.ShowWarning(parent, caption, CutTextsMessage(warnings));
}

}  // namespace qz
