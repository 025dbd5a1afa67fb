/*
 * Keeps the folder last chosen in a dialog in a process-wide static, optionally mirrored in a
 * file, and works out from it and the survey's own path where each dialog starts. Choices are
 * written to the file only after KeepDialogFolderIn has named it; before that, or after
 * ForgetDialogFolder, the folder lives only in memory.
 */
#include "app/common/file_dialog_start.h"

#include "common/text_file.h"
#include "document/file_reference.h"
#include "platform/path_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace qz {
namespace {

QString& LastFolder() {
    // These are function-local statics shared by every caller and created on first use.
    static QString folder;
    return folder;
}

QString& LastFolderFile() {
    static QString file;
    return file;
}

}  // namespace

QString DialogFolder(const std::string& surveyPath) {
    if (!surveyPath.empty())
        return QFileInfo(QString::fromStdString(Utf8FromPath(NativePath(surveyPath)))).absolutePath();
    if (!LastFolder().isEmpty()) return LastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The order is the survey's folder, then the last chosen folder, then the documents folder if
    // it exists as a folder, and finally the home folder.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString DialogStartPath(const std::string& reference, const std::string& surveyPath) {
    const QString folder = DialogFolder(surveyPath);
    if (reference.empty()) return folder;
    // The reference is resolved as a survey lying in that folder would resolve it.
    const std::string base = QDir(folder).filePath("_").toStdString();
    return QString::fromStdString(Utf8FromPath(ResolveReference(reference, base).lexically_normal()));
}

QString OutputStartPath(const std::string& sourcePath, const QString& extension, const QString& fallbackName) {
    if (sourcePath.empty()) return QDir(DialogFolder("")).filePath(fallbackName);
    const QFileInfo source(QString::fromStdString(Utf8FromPath(PathFromUtf8(sourcePath))));
    // completeBaseName drops only the last suffix, so "KB-1.dat" with extension "pdf" becomes
    // "KB-1.pdf" in the same folder.
    return source.dir().filePath(source.completeBaseName() + "." + extension);
}

void RememberDialogFolder(const QString& chosenFile) {
    if (chosenFile.isEmpty()) return;
    LastFolder() = QFileInfo(chosenFile).absolutePath();
    if (LastFolderFile().isEmpty()) return;
    // Only a convenience: a folder that cannot be kept costs the next run its start there.
    QSaveFile file(LastFolderFile());
    if (file.open(QIODevice::WriteOnly)) {
        file.write(LastFolder().toUtf8() + "\n");
        file.commit();
    }
}

void KeepDialogFolderIn(const QString& fileName) {
    LastFolderFile() = fileName;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return;
    // At most 64 KiB are read, and a stored folder that no longer exists is ignored, keeping the
    // current one.
    const QString folder = QString::fromUtf8(file.read(64 * 1024)).trimmed();
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) LastFolder() = folder;
}

void ForgetDialogFolder() {
    LastFolder().clear();
    LastFolderFile().clear();
}

}  // namespace qz
