#pragma once
// The recovery copy: while the survey holds changes that are not saved, a
// copy of it (survey file, strata file and a note of where it belongs) stands
// in the settings folder's "recovery" folder, rewritten a few seconds after
// the last change and at least every minute while changes go on. The user's
// own files are never written here, nor through a link planted in the folder.
// Each window names its copy by the time and a random part and holds an
// operating-system lock on it (FileLock), which the system lets go of when
// the process ends however it ends: a copy whose lock is free was left by a
// run that ended without saving, whatever process numbers the runs had.
#include "document/survey.h"
#include "settings/settings.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTimer;

namespace qz {

class FileLock;

// A copy left behind by an earlier run.
struct LeftRecovery {
    std::filesystem::path note;   // the note file; the survey and strata files stand beside it
    std::string surveyPath;       // where the survey belongs (empty: never saved)
    std::string surveyTitle;
    QDateTime written;
    std::shared_ptr<FileLock> lock;   // held while the copy is being offered
};

class RecoveryCopy : public QObject {
public:
    // `unsaved` gives the survey when it holds changes not saved, else nothing.
    using Unsaved = std::function<const Survey*()>;

    RecoveryCopy(std::filesystem::path settingsFolder, const Settings& settings, Unsaved unsaved,
                 QObject* parent = nullptr);
    ~RecoveryCopy() override;

    static std::filesystem::path Folder(const std::filesystem::path& settingsFolder);

    // Looks at the survey: writes the copy when it has been still for a few
    // seconds (or changes have gone on for a minute), removes it when nothing
    // is unsaved. `now` writes at once.
    void Check(bool now = false);
    // Removes this window's copy (a normal exit).
    void Remove();
    // Where this window's copy is written.
    std::filesystem::path NotePath() const;
    // Whether this window holds the lock of its copy: without it no copy is
    // kept (another window would take it for one left behind).
    bool Locked() const;
    // Called once when no copy can be kept (a settings folder that cannot be
    // written): the window shows `reason` (English, one line) in its own words.
    void SetProblemShown(std::function<void(const std::string& reason)> shown);

    // Copies left by runs that ended without saving, newest first; each is
    // locked for this window until it is dropped.
    std::vector<LeftRecovery> FindLeftBehind() const;
    // Reads a left copy into `survey` (reset first): the survey with its
    // strata, its path and title as they were. Returns the reason on failure.
    static std::optional<std::string> Read(const LeftRecovery& left, Survey& survey, const Settings& settings);
    // Removes a left copy (it was recovered).
    static void Discard(const LeftRecovery& left);
    // Keeps a left copy aside under a dated name. At most kKeptCopies are
    // kept: when they are all taken, `mayDropOldest` is asked whether the
    // oldest may go; if not, the copy stays where it is (offered again).
    // The kept survey file names every file the survey refers to as it was
    // found from the survey's own folder, and its strata file beside it, so
    // that it can be drawn and its tests read where it lies.
    static constexpr int kKeptCopies = 5;
    static bool KeepAside(const LeftRecovery& left, const Settings& settings,
                          const std::function<bool(const QDateTime& oldest)>& mayDropOldest);
    static std::vector<std::filesystem::path> KeptNotes(const std::filesystem::path& settingsFolder);
    // The copies kept aside, newest first, as Read takes them.
    static std::vector<LeftRecovery> KeptCopies(const std::filesystem::path& settingsFolder);

private:
    static void ResolveKeptReferences(const std::filesystem::path& keptNote, const Settings& settings);
    void Write(const Survey& survey);
    void TellProblem(const std::string& reason);

    std::filesystem::path folder_;
    const Settings& settings_;
    Unsaved unsaved_;
    std::string id_;
    std::unique_ptr<FileLock> lock_;
    std::string lockFailure_;
    std::function<void(const std::string&)> problemShown_;
    bool problemTold_ = false;
    QTimer* timer_ = nullptr;
    std::string seen_, written_;
    std::chrono::steady_clock::time_point lastChange_{}, firstUnwritten_{};
    bool unwritten_ = false;
};

}  // namespace qz
