#pragma once
// Where a file dialog starts. A reference the survey holds may be relative:
// it is taken from the survey's folder, so the dialog shows the file the
// survey names, never one in the folder the program was started from. A
// survey that has no file yet starts in the folder last chosen in a file
// dialog, else in the user's documents folder (the home folder when there
// is none).
#include <QString>

#include <string>

namespace qz {

// The folder relative references start from for a survey at `surveyPath`
// ("" when it has no file yet).
QString DialogFolder(const std::string& surveyPath);

// The path a dialog proposes for `reference` (a file or folder, "\" or "/",
// absolute, relative or empty): an empty one is the folder itself.
QString DialogStartPath(const std::string& reference, const std::string& surveyPath);

// Where a file made from a survey (or a composition file) is proposed: in its
// folder under its name with `extension` ("KB-1.pdf"); without a file, as
// `fallbackName` in the folder a new survey's dialogs start in.
QString OutputStartPath(const std::string& sourcePath, const QString& extension, const QString& fallbackName);

// The platform's dialogs remember the folder of every file chosen.
void RememberDialogFolder(const QString& chosenFile);
// Keeps the folder last chosen in `file` (in the settings folder, beside
// the settings, not in them), so that the next run starts there: takes the
// folder it holds now and writes every later one to it.
void KeepDialogFolderIn(const QString& file);
// Forgets it again (tests).
void ForgetDialogFolder();

}  // namespace qz
