#include "app/main/recovery_copy.h"

#include "app/main/recovery_note.h"
#include "common/text_file.h"
#include "document/file_reference.h"
#include "document/strata_file.h"
#include "document/survey_file.h"
#include "platform/file_lock.h"
#include "platform/file_read.h"
#include "platform/output_file.h"
#include "platform/path_text.h"

#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <iostream>
#include <map>
#include <system_error>

namespace qz {

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr auto kQuietTime = 3s;      // written this long after the last change
constexpr auto kLongestWait = 60s;   // and at least this often while changes go on
constexpr const char* kKeptPrefix = "kept-";
constexpr const char* kNoteExtension = ".txt";
constexpr const char* kSurveyExtension = ".GWA";
constexpr const char* kStrataExtension = ".CLM";
constexpr const char* kTimeFormat = "yyyy-MM-ddTHH:mm:ss";

fs::path Beside(const fs::path& note, const char* extension) {
    fs::path path = note;
    return path.replace_extension(extension);
}

fs::path LockOf(const fs::path& note) {
    fs::path path = note;
    return path.replace_extension(".lock");
}

// The note as any input is read: a regular file only, of a bounded size,
// never waiting (a FIFO or a link to a device planted in the folder reads as
// nothing). Nothing when it cannot be read.
std::optional<std::map<std::string, std::string>> ReadNote(const fs::path& note) {
    auto bytes = ReadRegularFile(note, kMaxRecoveryNoteBytes);
    if (!std::holds_alternative<std::string>(bytes)) return std::nullopt;
    return ParseRecoveryNote(std::get<std::string>(bytes));
}

// Only a regular file of its own: never a link, a FIFO or a device.
bool IsPlainFile(const fs::directory_entry& entry) {
    std::error_code error;
    return entry.is_regular_file(error) && !entry.is_symlink(error);
}

void RemoveSet(const fs::path& note) {
    std::error_code ignored;
    for (const char* extension : {kSurveyExtension, kStrataExtension}) fs::remove(Beside(note, extension), ignored);
    fs::remove(note, ignored);
}

// A name of its own for each window: the time it opened and a random part,
// so that runs with the same process number never share one.
std::string NewCopyName() {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-").toStdString();
    for (int i = 0; i < 8; ++i) name += kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))];
    return name;
}

// A left copy that was recovered or kept aside needs its lock no more.
void ReleaseLeft(const LeftRecovery& left) {
    if (!left.lock || !left.lock->Held()) return;
    std::error_code ignored;
    fs::remove(LockOf(left.note), ignored);
    left.lock->Release();
}

}  // namespace

fs::path RecoveryCopy::Folder(const fs::path& settingsFolder) { return settingsFolder / "recovery"; }

RecoveryCopy::RecoveryCopy(fs::path settingsFolder, const Settings& settings, Unsaved unsaved, QObject* parent)
    : QObject(parent),
      folder_(Folder(settingsFolder)),
      settings_(settings),
      unsaved_(std::move(unsaved)),
      lock_(std::make_unique<FileLock>()) {
    std::error_code error;
    fs::create_directories(folder_, error);
    // The lock file is made new: a name that stands already belongs to
    // another window or to a copy left behind, and is never taken over.
    for (int tries = 0; tries < 10 && !lock_->Held(); ++tries) {
        id_ = NewCopyName();
        if (lock_->TryTake(LockOf(NotePath()), FileLock::Open::kCreateNew) == FileLock::Outcome::kTaken) break;
        lockFailure_ = lock_->Failure().empty() ? "the lock is held by another window" : lock_->Failure();
    }
    if (lock_->Held()) lockFailure_.clear();
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, [this] { Check(); });
    timer_->start();
}

RecoveryCopy::~RecoveryCopy() {
    Remove();
    if (lock_->Held()) {
        std::error_code ignored;
        fs::remove(LockOf(NotePath()), ignored);
        lock_->Release();
    }
}

fs::path RecoveryCopy::NotePath() const { return folder_ / PathFromUtf8(id_ + kNoteExtension); }

bool RecoveryCopy::Locked() const { return lock_->Held(); }

void RecoveryCopy::SetProblemShown(std::function<void(const std::string& reason)> shown) {
    problemShown_ = std::move(shown);
}

void RecoveryCopy::TellProblem(const std::string& reason) {
    if (problemTold_) return;
    problemTold_ = true;
    std::cerr << "quzerin: no recovery copy can be kept in " << Utf8FromPath(folder_) << ": " << reason << "\n";
    if (problemShown_) problemShown_(reason);
}

void RecoveryCopy::Check(bool now) {
    const Survey* survey = unsaved_();
    if (!survey) {
        if (!written_.empty()) Remove();
        seen_.clear();
        unwritten_ = false;
        return;
    }
    Survey copy = *survey;
    copy.strataFile.clear();
    const std::string content = SurveyFileText(copy, settings_) + '\0' + StrataFileText(survey->strata) + '\0' +
                                survey->surveyPath + '\0' + survey->surveyTitle + '\0' + survey->strataFile +
                                (survey->strataLoadedOrEdited ? "1" : "0");
    const auto time = std::chrono::steady_clock::now();
    if (content != seen_) {
        seen_ = content;
        lastChange_ = time;
        if (!unwritten_) firstUnwritten_ = time;
        unwritten_ = true;
    }
    if (content == written_) {
        unwritten_ = false;
        return;
    }
    if (now || time - lastChange_ >= kQuietTime || time - firstUnwritten_ >= kLongestWait) {
        Write(*survey);
        written_ = content;
        unwritten_ = false;
    }
}

void RecoveryCopy::Write(const Survey& survey) {
    // Without its lock a copy would look left behind to every other window.
    if (!lock_->Held()) {
        TellProblem(lockFailure_);
        return;
    }
    const fs::path note = NotePath();
    Survey copy = survey;
    // The strata travel in the copy's own strata file; the survey's own
    // reference is kept in the note.
    copy.strataFile.clear();
    // The copy's files are the program's own: written without following a
    // name, so that a link planted in the folder never leads to a user's file.
    auto writeText = [](const fs::path& path, const std::string& utf8) -> std::optional<std::string> {
        std::string bytes;
        if (auto reason = TextFileBytes(utf8, bytes)) return reason;
        return WriteOwnFileAtomically(path, bytes);
    };
    std::optional<std::string> problem = writeText(Beside(note, kSurveyExtension), SurveyFileText(copy, settings_));
    if (!problem) problem = writeText(Beside(note, kStrataExtension), StrataFileText(survey.strata));
    if (!problem) {
        const std::string text = RecoveryNoteLine("path", survey.surveyPath) +
                                 RecoveryNoteLine("title", survey.surveyTitle) +
                                 RecoveryNoteLine("strataFile", survey.strataFile) +
                                 RecoveryNoteLine("strataLoadedOrEdited", survey.strataLoadedOrEdited ? "1" : "0") +
                                 RecoveryNoteLine("written", QDateTime::currentDateTime().toString(kTimeFormat).toStdString());
        // The note is written last: a copy without it is incomplete.
        problem = WriteOwnFileAtomically(note, text);
    }
    if (problem) TellProblem(*problem);
}

void RecoveryCopy::Remove() {
    RemoveSet(NotePath());
    written_.clear();
}

std::vector<LeftRecovery> RecoveryCopy::FindLeftBehind() const {
    std::vector<LeftRecovery> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        const fs::path note = entry.path();
        const std::string stem = Utf8FromPath(note.stem());
        if (note.extension() != kNoteExtension || stem.rfind(kKeptPrefix, 0) == 0 || stem == id_) continue;
        if (!IsPlainFile(entry)) continue;
        auto lock = std::make_shared<FileLock>();
        // Held: its window is still open. Failed: not a lock of ours.
        if (lock->TryTake(LockOf(note), FileLock::Open::kExistingOrNew) != FileLock::Outcome::kTaken) continue;
        auto values = ReadNote(note);
        if (!values) {
            // Gone meanwhile (its window saved or closed), or no note of ours:
            // the lock file taken for it goes too.
            std::error_code ignored;
            fs::remove(LockOf(note), ignored);
            continue;
        }
        LeftRecovery left;
        left.note = note;
        left.surveyPath = (*values)["path"];
        left.surveyTitle = (*values)["title"];
        left.written = QDateTime::fromString(QString::fromStdString((*values)["written"]), kTimeFormat);
        left.lock = std::move(lock);
        found.push_back(std::move(left));
    }
    std::sort(found.begin(), found.end(),
              [](const LeftRecovery& a, const LeftRecovery& b) { return a.written > b.written; });
    return found;
}

std::optional<std::string> RecoveryCopy::Read(const LeftRecovery& left, Survey& survey, const Settings& settings) {
    auto note = ReadNote(left.note);
    if (!note) return Utf8FromPath(left.note) + ": the note of the copy cannot be read";
    auto& values = *note;
    if (auto error = ReadSurveyFile(Beside(left.note, kSurveyExtension), survey, settings)) return error->reason;
    StrataList strata{};
    auto strataRead = ReadStrataFile(Beside(left.note, kStrataExtension), strata);
    if (auto* error = std::get_if<ReadError>(&strataRead)) return error->reason;
    survey.strata = strata;
    survey.strataFile = values["strataFile"];
    survey.strataLoadedOrEdited = values["strataLoadedOrEdited"] == "1";
    survey.surveyPath = values["path"];
    survey.surveyTitle = values["path"].empty() ? std::string(kNewSurveyTitle) : values["path"];
    return std::nullopt;
}

void RecoveryCopy::Discard(const LeftRecovery& left) {
    RemoveSet(left.note);
    ReleaseLeft(left);
}

void RecoveryCopy::ResolveKeptReferences(const fs::path& keptNote, const Settings& settings) {
    // The copy was written in the recovery folder: its relative references
    // would be looked for there, and its strata stand in its own file.
    LeftRecovery kept;
    kept.note = keptNote;
    Survey survey;
    survey.Reset(settings);
    if (Read(kept, survey, settings)) return;
    const fs::path surveyFile = Beside(keptNote, kSurveyExtension);
    MoveReferences(survey, Utf8FromPath(surveyFile));
    survey.strataFile = Utf8FromPath(Beside(keptNote, kStrataExtension));
    std::string bytes;
    if (TextFileBytes(SurveyFileText(survey, settings), bytes)) return;
    if (auto problem = WriteOwnFileAtomically(surveyFile, bytes))
        std::cerr << "quzerin: " << Utf8FromPath(surveyFile) << ": " << *problem << "\n";
}

std::vector<fs::path> RecoveryCopy::KeptNotes(const fs::path& settingsFolder) {
    std::vector<fs::path> kept;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(Folder(settingsFolder), error)) {
        const fs::path note = entry.path();
        if (note.extension() == kNoteExtension && Utf8FromPath(note.stem()).rfind(kKeptPrefix, 0) == 0 &&
            IsPlainFile(entry))
            kept.push_back(note);
    }
    // The names begin with the time written: oldest first.
    std::sort(kept.begin(), kept.end());
    return kept;
}

std::vector<LeftRecovery> RecoveryCopy::KeptCopies(const fs::path& settingsFolder) {
    std::vector<LeftRecovery> kept;
    for (const fs::path& note : KeptNotes(settingsFolder)) {
        auto values = ReadNote(note);
        if (!values) continue;
        LeftRecovery copy;
        copy.note = note;
        copy.surveyPath = (*values)["path"];
        copy.surveyTitle = (*values)["title"];
        copy.written = QDateTime::fromString(QString::fromStdString((*values)["written"]), kTimeFormat);
        kept.push_back(std::move(copy));
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

bool RecoveryCopy::KeepAside(const LeftRecovery& left, const Settings& settings,
                             const std::function<bool(const QDateTime& oldest)>& mayDropOldest) {
    const fs::path folder = left.note.parent_path();
    const auto kept = KeptNotes(folder.parent_path());
    if (static_cast<int>(kept.size()) >= kKeptCopies) {
        const auto oldestNote = ReadNote(kept.front());
        const QDateTime oldest =
            oldestNote && oldestNote->count("written")
                ? QDateTime::fromString(QString::fromStdString(oldestNote->at("written")), kTimeFormat)
                : QDateTime();
        if (!mayDropOldest(oldest)) {
            if (left.lock) left.lock->Release();
            return false;
        }
        RemoveSet(kept.front());
    }
    const QDateTime written = left.written.isValid() ? left.written : QDateTime::currentDateTime();
    const std::string name = kKeptPrefix + written.toString("yyyyMMdd-HHmmss").toStdString() + "-" + Utf8FromPath(left.note.stem());
    std::error_code error;
    for (const char* extension : {kSurveyExtension, kStrataExtension})
        fs::rename(Beside(left.note, extension), folder / PathFromUtf8(name + extension), error);
    const fs::path keptNote = folder / PathFromUtf8(name + kNoteExtension);
    fs::rename(left.note, keptNote, error);
    ReleaseLeft(left);
    ResolveKeptReferences(keptNote, settings);
    return true;
}

}  // namespace qz
