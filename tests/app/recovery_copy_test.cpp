// The recovery copy: written while changes are unsaved, offered after a run
// that was killed, restored as a changed survey under its own path, kept
// aside when declined, and never written over the user's own files.
#include "support/test_paths.h"
#include "app/main/recovery_copy.h"
#include "app/main/survey_history.h"
#include "document/file_reference.h"
#include "document/survey_file.h"

#include "dialog_test_support.h"
// GCC sees a maybe-uninitialised optional in the fixture's fake dialogs where there is none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "main_window_fixture.h"
#pragma GCC diagnostic pop

#include <QAction>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace qz {
namespace {

namespace fs = std::filesystem;

constexpr const char* kChildFolder = "QUZERIN_RECOVERY_CHILD_FOLDER";
constexpr const char* kChildSurvey = "QUZERIN_RECOVERY_CHILD_SURVEY";
constexpr const char* kQuestion = "前回、保存されずに終了したデータがあります。復元しますか？";

// The levels the killed run typed into lines 1 to 3 of the table (each
// above the bottom of its hole).
const QString kTypedLevels[] = {"1.11", "2.22", "3.33"};

std::vector<fs::path> Notes(const fs::path& settingsFolder, bool kept) {
    std::vector<fs::path> notes;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(RecoveryCopy::Folder(settingsFolder), error))
        if (entry.path().extension() == ".txt" && (entry.path().stem().string().rfind("kept-", 0) == 0) == kept)
            notes.push_back(entry.path());
    return notes;
}

// The run that is killed: started by the test below as a child process, it
// opens the survey, types, waits for its recovery copy and then for its end.
TEST(RecoveryChild, TypesIntoTheSurveyUntilKilled) {
    const char* folder = std::getenv(kChildFolder);
    const char* survey = std::getenv(kChildSurvey);
    if (!folder || !survey) GTEST_SKIP() << "run as a child process by RecoveryCopyTest";
    QZRmain window(folder, std::make_unique<FakeDialogs>());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.OpenSurveyFile(survey);
    test::DialogDriver driver(&window);
    driver.Type("bvno", "KB-1 追記");
    for (int line = 1; line <= 3; ++line) driver.Type(QString("Bwl_%1").arg(line), kTypedLevels[line - 1]);
    driver.Focus("Bday_4");
    driver.Click("CmdIns");
    for (auto [cell, text] : {std::pair{"Bmonth_4", "10"}, {"Bday_4", "9"}, {"Bcpdep_4", "8"}, {"Bbdep_4", "9.5"},
                              {"Bwl_4", "4.75"}})
        driver.Type(cell, text);
    // The last cell is still being typed in: the copy holds it all the same.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(window.recovery().NotePath()); }, 15000));
    QTest::qWait(120000);
}

class RecoveryCopyTest : public MainWindowTest {
protected:
    fs::path Settings() const { return folder.path().toStdString(); }
    void Run(const char* action) { window->findChild<QAction*>(action)->trigger(); }
    QTemporaryDir childOutput;

    // Runs the child above on a copy of the example and kills it with
    // SIGKILL once its recovery copy stands.
    void TypeAndKill(const QString& survey) {
        setenv(kChildFolder, folder.path().toLocal8Bit().constData(), 1);
        setenv(kChildSurvey, survey.toLocal8Bit().constData(), 1);
        std::string filter = "--gtest_filter=RecoveryChild.*";
        char* argv[] = {const_cast<char*>("app_tests"), filter.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string output = (fs::path(childOutput.path().toStdString()) / "child.txt").string();
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        // The child starts in a folder that exists, whatever earlier tests left as this one's.
        posix_spawn_file_actions_addchdir_np(&actions, childOutput.path().toLocal8Bit().constData());
        pid_t child = 0;
        const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        unsetenv(kChildFolder);
        unsetenv(kChildSurvey);
        ASSERT_EQ(spawned, 0);
        const bool written = QTest::qWaitFor([&] { return !Notes(Settings(), false).empty(); }, 30000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        QFile said(QString::fromStdString(output));
        said.open(QIODevice::ReadOnly);
        ASSERT_TRUE(written) << "the child wrote no recovery copy:\n" << said.readAll().toStdString();
        ASSERT_TRUE(WIFSIGNALED(status));
    }
};

struct FileState {
    QByteArray bytes;
    QDateTime modified;
    bool operator==(const FileState&) const = default;
};
FileState StateOf(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return {file.readAll(), QFileInfo(path).lastModified()};
}

TEST_F(RecoveryCopyTest, AKilledRunIsOfferedAndYesBringsBackEveryTypedRowWithoutWritingTheUsersFiles) {
    QTemporaryDir data;
    const QString survey = data.filePath("KB-1.GWA");
    const QString strata = data.filePath("KB-1.CLM");
    ASSERT_TRUE(QFile::copy(QString(QUZERIN_EXAMPLES) + "/KB-1.GWA", survey));
    ASSERT_TRUE(QFile::copy(QString(QUZERIN_EXAMPLES) + "/KB-1.CLM", strata));
    const FileState surveyBefore = StateOf(survey), strataBefore = StateOf(strata);

    TypeAndKill(survey);

    dialogs->questionAnswers.push_back(true);
    EXPECT_TRUE(window->OfferRecovery());
    ASSERT_FALSE(dialogs->asked.empty());
    EXPECT_EQ(dialogs->asked[0].kind, "question");
    EXPECT_TRUE(dialogs->asked[0].text.startsWith(kQuestion)) << dialogs->asked[0].text.toStdString();
    EXPECT_TRUE(dialogs->asked[0].text.contains(survey));
    EXPECT_EQ(Text("bvno"), "KB-1 追記");
    for (int line = 1; line <= 3; ++line) EXPECT_EQ(Text(Cell("Bwl", line)), kTypedLevels[line - 1]) << line;
    EXPECT_EQ(window->survey().rows[4], (DrillingRow{10, 9, 0, 8, 9.5f, 4.75f}));
    EXPECT_EQ(window->survey().strata[1].name, "粘性土") << "the strata come back with the survey";
    EXPECT_EQ(window->survey().surveyPath, survey.toStdString());
    EXPECT_TRUE(window->survey().dirty);
    EXPECT_TRUE(window->history().Changed());

    EXPECT_EQ(StateOf(survey), surveyBefore) << "the survey file is never written by the recovery";
    EXPECT_EQ(StateOf(strata), strataBefore);
    EXPECT_EQ(QDir(data.path()).entryList(QDir::Files).size(), 2) << "nothing is written beside the survey";
    // The copy recovered is gone; this window's own copy stands for the survey now.
    EXPECT_EQ(Notes(Settings(), false), std::vector<fs::path>{window->recovery().NotePath()});

    // A second window finds nothing to offer: the copy is this window's.
    QZRmain other(Settings(), std::make_unique<FakeDialogs>());
    EXPECT_FALSE(other.OfferRecovery());

    // Saving removes the copy.
    Run("mnuSave");
    window->recovery().Check();
    EXPECT_TRUE(Notes(Settings(), false).empty());
    EXPECT_NE(StateOf(survey).bytes, surveyBefore.bytes);
}

TEST_F(RecoveryCopyTest, NoKeepsTheCopyAsideAtMostFiveAndAsksBeforeDroppingOne) {
    // Copies left behind, each as a killed window leaves it: files without a lock holder.
    auto leaveCopy = [&](int n) {
        Type("bvno", QString("B-%1").arg(n));
        window->recovery().Check(true);
        const fs::path note = window->recovery().NotePath();
        for (const char* extension : {".txt", ".GWA", ".CLM"})
            fs::copy_file(fs::path(note).replace_extension(extension),
                          note.parent_path() / ("left-" + std::to_string(n) + extension));
    };
    for (int n = 0; n < 7; ++n) {
        leaveCopy(n);
        dialogs->questionAnswers.push_back(false);   // no recovery
        if (n >= 5) dialogs->questionAnswers.push_back(n == 5);   // drop the oldest kept copy?
        EXPECT_FALSE(window->OfferRecovery());
    }
    EXPECT_EQ(Notes(Settings(), true).size(), 5u);
    // The seventh was not given room: it stays, offered again next time.
    auto left = window->recovery().FindLeftBehind();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].note.filename(), "left-6.txt");
    const auto& asked = dialogs->asked;
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const FakeDialogs::Asked& a) {
        return a.text.contains("5 件まで");
    }));
}

TEST_F(RecoveryCopyTest, AKeptCopyFindsTheFilesOfTheSurveysFolder) {
    const fs::path examples = fs::canonical(QUZERIN_EXAMPLES);
    window->OpenSurveyFile(QString::fromStdString((examples / "KB-1.GWA").string()));
    Type("bvno", "KB-1 追記");
    window->recovery().Check(true);
    const fs::path note = window->recovery().NotePath();
    for (const char* extension : {".txt", ".GWA", ".CLM"})
        fs::copy_file(fs::path(note).replace_extension(extension), note.parent_path() / (std::string("left") + extension));
    dialogs->questionAnswers.push_back(false);
    EXPECT_FALSE(window->OfferRecovery());
    const auto kept = Notes(Settings(), true);
    ASSERT_EQ(kept.size(), 1u);
    const fs::path keptSurvey = fs::path(kept[0]).replace_extension(".GWA");
    qz::Settings settings;
    Survey survey;
    survey.Reset(settings);
    ASSERT_FALSE(ReadSurveyFile(keptSurvey, survey, settings));
    EXPECT_EQ(survey.bvno, "KB-1 追記");
    // The tests and the logging file of the survey's folder, the strata kept with the copy.
    EXPECT_EQ(fs::weakly_canonical(ResolveReference(survey.AqtPath, keptSurvey.string())), examples);
    EXPECT_TRUE(fs::exists(ResolveReference(survey.AqtPath, keptSurvey.string()) / (survey.AqtFName + "00.AQT")));
    EXPECT_TRUE(fs::exists(ResolveReference(survey.JFTpath, keptSurvey.string()) / (survey.JFTFname + "00.JFE")));
    EXPECT_EQ(fs::weakly_canonical(ResolveReference(survey.loggingFile, keptSurvey.string())), examples / "KB-1.SDT");
    EXPECT_EQ(ResolveReference(survey.strataFile, keptSurvey.string()), fs::path(kept[0]).replace_extension(".CLM"));
    EXPECT_EQ(survey.strata[1].name, "粘性土");

    // The File menu offers it by survey and time, and opens it as Yes at the question does.
    auto* menu = window->findChild<QMenu*>("mnuKept");
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    auto* offered = window->findChild<QAction*>("mnuKept_1");
    ASSERT_NE(offered, nullptr);
    EXPECT_TRUE(offered->text().contains(QString::fromStdString((examples / "KB-1.GWA").string())))
        << offered->text().toStdString();
    dialogs->questionAnswers.push_back(true);   // the changes typed here may go
    offered->trigger();
    EXPECT_EQ(Text("bvno"), "KB-1 追記");
    const Survey& opened = window->survey();
    EXPECT_EQ(opened.surveyPath, (examples / "KB-1.GWA").string());
    EXPECT_TRUE(opened.dirty);
    EXPECT_TRUE(fs::exists(ResolveReference(opened.AqtPath, opened.surveyPath) / (opened.AqtFName + "00.AQT")));
    EXPECT_EQ(opened.strata[1].name, "粘性土");
    EXPECT_TRUE(Notes(Settings(), true).empty()) << "the copy opened is the window's own now";
}

TEST_F(RecoveryCopyTest, TheCopyFollowsUnsavedChangesOnly) {
    const fs::path note = window->recovery().NotePath();
    window->recovery().Check(true);
    EXPECT_FALSE(fs::exists(note)) << "nothing unsaved, no copy";
    Type("bvno", "KB-5");
    window->recovery().Check();
    EXPECT_FALSE(fs::exists(note)) << "written only once the typing has paused";
    EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(note); }, 6000));
    Leave();
    Run("mnuUndo");
    window->recovery().Check();
    EXPECT_FALSE(fs::exists(note)) << "undone to the saved state";
    Type("bvno", "KB-6");
    window->recovery().Check(true);
    EXPECT_TRUE(fs::exists(note));
    dialogs->questionAnswers.push_back(true);
    window->close();
    EXPECT_FALSE(fs::exists(note)) << "a normal exit removes it";
}

}  // namespace
}  // namespace qz
