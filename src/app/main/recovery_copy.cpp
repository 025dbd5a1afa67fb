#include "app/main/recovery_copy.h"

#include "common/text_file.h"
#include "document/strata_file.h"
#include "document/survey_file.h"
#include "platform/path_text.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <iterator>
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

std::unique_ptr<QLockFile> Lock(const fs::path& path) {
    auto lock = std::make_unique<QLockFile>(QString::fromStdString(Utf8FromPath(path)));
    // A window holds its lock for as long as it is open: only a run that is
    // gone leaves a lock that may be taken over.
    lock->setStaleLockTime(0);
    return lock;
}

// The note: one "key=value" line each (UTF-8, our own format).
std::map<std::string, std::string> ReadNote(const fs::path& note) {
    std::map<std::string, std::string> values;
    // The note is UTF-8 of our own, not a CP932 file of the program's formats.
    std::ifstream file(note, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (const std::string& line : SplitLines(bytes)) {
        const auto equals = line.find('=');
        if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

void RemoveSet(const fs::path& note) {
    std::error_code ignored;
    for (const char* extension : {kSurveyExtension, kStrataExtension}) fs::remove(Beside(note, extension), ignored);
    fs::remove(note, ignored);
}

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

}  // namespace

fs::path RecoveryCopy::Folder(const fs::path& settingsFolder) { return settingsFolder / "recovery"; }

RecoveryCopy::RecoveryCopy(fs::path settingsFolder, const Settings& settings, Unsaved unsaved, QObject* parent)
    : QObject(parent), folder_(Folder(settingsFolder)), settings_(settings), unsaved_(std::move(unsaved)) {
    static int windows = 0;
    id_ = std::to_string(QCoreApplication::applicationPid()) + "-" + std::to_string(++windows);
    std::error_code error;
    fs::create_directories(folder_, error);
    lock_ = Lock(folder_ / PathFromUtf8(id_ + ".lock"));
    lock_->tryLock(0);
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, [this] { Check(); });
    timer_->start();
}

RecoveryCopy::~RecoveryCopy() { Remove(); }

fs::path RecoveryCopy::NotePath() const { return folder_ / PathFromUtf8(id_ + kNoteExtension); }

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
    const fs::path note = NotePath();
    Survey copy = survey;
    // The strata travel in the copy's own strata file; the survey's own
    // reference is kept in the note.
    copy.strataFile.clear();
    std::optional<std::string> problem = WriteTextFileAtomically(Beside(note, kSurveyExtension), SurveyFileText(copy, settings_));
    if (!problem) problem = WriteTextFileAtomically(Beside(note, kStrataExtension), StrataFileText(survey.strata));
    if (!problem) {
        const std::string text =
            "path=" + OneLine(survey.surveyPath) + "\ntitle=" + OneLine(survey.surveyTitle) +
            "\nstrataFile=" + OneLine(survey.strataFile) +
            "\nstrataLoadedOrEdited=" + (survey.strataLoadedOrEdited ? "1" : "0") +
            "\nwritten=" + QDateTime::currentDateTime().toString(kTimeFormat).toStdString() + "\n";
        // The note is written last: a copy without it is incomplete.
        problem = WriteBytesAtomically(note, text);
    }
    static bool told = false;
    if (problem && !told) {
        told = true;
        std::cerr << "quzerin: the recovery copy cannot be written to " << Utf8FromPath(folder_) << ": " << *problem << "\n";
    }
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
        std::shared_ptr<QLockFile> lock = Lock(LockOf(note));
        if (!lock->tryLock(0)) continue;   // its window is still open
        auto values = ReadNote(note);
        LeftRecovery left;
        left.note = note;
        left.surveyPath = values["path"];
        left.surveyTitle = values["title"];
        left.written = QDateTime::fromString(QString::fromStdString(values["written"]), kTimeFormat);
        left.lock = std::move(lock);
        found.push_back(std::move(left));
    }
    std::sort(found.begin(), found.end(),
              [](const LeftRecovery& a, const LeftRecovery& b) { return a.written > b.written; });
    return found;
}

std::optional<std::string> RecoveryCopy::Read(const LeftRecovery& left, Survey& survey, const Settings& settings) {
    auto values = ReadNote(left.note);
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
    if (left.lock) left.lock->unlock();
}

std::vector<fs::path> RecoveryCopy::KeptNotes(const fs::path& settingsFolder) {
    std::vector<fs::path> kept;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(Folder(settingsFolder), error)) {
        const fs::path note = entry.path();
        if (note.extension() == kNoteExtension && Utf8FromPath(note.stem()).rfind(kKeptPrefix, 0) == 0) kept.push_back(note);
    }
    // The names begin with the time written: oldest first.
    std::sort(kept.begin(), kept.end());
    return kept;
}

bool RecoveryCopy::KeepAside(const LeftRecovery& left,
                             const std::function<bool(const QDateTime& oldest)>& mayDropOldest) {
    const fs::path folder = left.note.parent_path();
    const auto kept = KeptNotes(folder.parent_path());
    if (static_cast<int>(kept.size()) >= kKeptCopies) {
        const QDateTime oldest = QDateTime::fromString(QString::fromStdString(ReadNote(kept.front())["written"]), kTimeFormat);
        if (!mayDropOldest(oldest)) {
            left.lock->unlock();
            return false;
        }
        RemoveSet(kept.front());
    }
    const QDateTime written = left.written.isValid() ? left.written : QDateTime::currentDateTime();
    const std::string name = kKeptPrefix + written.toString("yyyyMMdd-HHmmss").toStdString() + "-" + Utf8FromPath(left.note.stem());
    std::error_code error;
    for (const char* extension : {kSurveyExtension, kStrataExtension})
        fs::rename(Beside(left.note, extension), folder / PathFromUtf8(name + extension), error);
    fs::rename(left.note, folder / PathFromUtf8(name + kNoteExtension), error);
    if (left.lock) left.lock->unlock();
    return true;
}

}  // namespace qz
