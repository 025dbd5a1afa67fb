// The recovery copy and the list of recent files under hostile or unlucky
// conditions: process numbers that repeat, links and FIFOs planted in the
// settings folder, endless files, a settings folder that cannot be written.
#include "app/main/recent_files.h"
#include "app/main/recovery_copy.h"

#include "dialog_test_support.h"
// GCC sees a maybe-uninitialised optional in the fixture's fake dialogs where there is none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "main_window_fixture.h"
#pragma GCC diagnostic pop

#include <QCoreApplication>
#include <QStatusBar>
#include <QSysInfo>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace qz {
namespace {

namespace fs = std::filesystem;

std::string FileBytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void PutFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class RecoveryUnderAttack : public ::testing::Test {
protected:
    RecoveryUnderAttack() { fs::create_directories(RecoveryCopy::Folder(settingsFolder)); }
    std::unique_ptr<RecoveryCopy> NewWindowCopy() {
        return std::make_unique<RecoveryCopy>(settingsFolder, settings, [this]() -> const Survey* { return &survey; });
    }
    fs::path Recovery() const { return RecoveryCopy::Folder(settingsFolder); }

    QTemporaryDir temporary;
    fs::path settingsFolder = temporary.path().toStdString();
    Settings settings;
    Survey survey;
};

TEST_F(RecoveryUnderAttack, ACopyLeftByADeadRunWithThisProcessNumberIsOfferedAndNeverOverwritten) {
    // What a window killed in a container leaves, where every run is pid 2
    // again: its copy under the number this run has now, and a lock file
    // that names this very process.
    const std::string pid = std::to_string(QCoreApplication::applicationPid());
    const fs::path note = Recovery() / (pid + "-1.txt");
    PutFile(note, "path=/site/KB-1.GWA\ntitle=KB-1\nwritten=2026-01-02T03:04:05\n");
    PutFile(Recovery() / (pid + "-1.GWA"), "the crashed run's survey");
    PutFile(Recovery() / (pid + "-1.CLM"), "the crashed run's strata");
    PutFile(Recovery() / (pid + "-1.lock"), pid + "\n" + QCoreApplication::applicationName().toStdString() + "\n" +
                                            QSysInfo::machineHostName().toStdString() + "\n");

    auto first = NewWindowCopy();
    auto second = NewWindowCopy();
    EXPECT_NE(first->NotePath(), second->NotePath()) << "two windows at once never share one copy";
    survey.bvno = "typed";
    first->Check(true);
    second->Check(true);
    EXPECT_EQ(FileBytesOf(Recovery() / (pid + "-1.GWA")), "the crashed run's survey");
    EXPECT_EQ(FileBytesOf(Recovery() / (pid + "-1.CLM")), "the crashed run's strata");

    const auto left = first->FindLeftBehind();
    ASSERT_EQ(left.size(), 1u) << "only the dead run's copy: the other window's is held by its lock";
    EXPECT_EQ(left[0].note, note);
    EXPECT_EQ(left[0].surveyPath, "/site/KB-1.GWA");
}

TEST_F(RecoveryUnderAttack, LinksPlantedUnderTheCopysNamesNeverLeadToTheUsersFiles) {
    auto copy = NewWindowCopy();
    const fs::path victim = fs::path(temporary.path().toStdString()) / "victim.GWA";
    PutFile(victim, "the user's survey");
    const fs::path note = copy->NotePath();
    for (const char* extension : {".GWA", ".CLM", ".txt"}) fs::create_symlink(victim, fs::path(note).replace_extension(extension));
    survey.bvno = "typed";
    copy->Check(true);
    EXPECT_EQ(FileBytesOf(victim), "the user's survey");
    for (const char* extension : {".GWA", ".CLM", ".txt"})
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(fs::path(note).replace_extension(extension)))) << extension;
}

TEST_F(RecoveryUnderAttack, FifosAndEndlessNotesAreNeitherWaitedForNorRead) {
    ASSERT_EQ(::mkfifo((Recovery() / "fifo.txt").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", Recovery() / "endless.txt");
    PutFile(Recovery() / "big.txt", std::string(1024 * 1024, 'x'));
    ASSERT_EQ(::mkfifo((Recovery() / "note.lock").c_str(), 0600), 0);
    PutFile(Recovery() / "note.txt", "path=/site/A.GWA\n");   // its lock is a FIFO: not a copy of ours
    auto copy = NewWindowCopy();
    EXPECT_TRUE(copy->FindLeftBehind().empty());

    RecentFiles recent(settingsFolder);
    for (bool fifo : {true, false}) {
        fs::remove(settingsFolder / RecentFiles::kFileName);
        if (fifo) ASSERT_EQ(::mkfifo((settingsFolder / RecentFiles::kFileName).c_str(), 0600), 0);
        else fs::create_symlink("/dev/zero", settingsFolder / RecentFiles::kFileName);
        EXPECT_TRUE(recent.Existing().empty());
    }
    // Adding replaces what stands there by a list of our own.
    const fs::path survey = fs::path(temporary.path().toStdString()) / "A.GWA";
    PutFile(survey, "");
    recent.Add(survey.string());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(settingsFolder / RecentFiles::kFileName)));
    EXPECT_EQ(recent.Existing(), std::vector<std::string>{survey.string()});
}

TEST(RecoveryCannotBeKept, TheWindowSaysSoOnceInItsStatusBar) {
    // A settings folder under a plain file can never be written, also by the
    // superuser the tests may run as.
    QTemporaryDir temporary;
    const fs::path blocker = fs::path(temporary.path().toStdString()) / "file";
    PutFile(blocker, "");
    QZRmain window(blocker / "settings", std::make_unique<FakeDialogs>());
    EXPECT_FALSE(window.recovery().Locked());
    test::DialogDriver driver(&window);
    window.show();
    driver.Type("bvno", "KB-9");
    driver.Focus("BVdep");
    window.recovery().Check(true);
    const QString message = window.statusBar()->currentMessage();
    EXPECT_TRUE(message.contains("復元データを残せません")) << message.toStdString();
    window.statusBar()->clearMessage();
    driver.Type("bvno", "KB-10");
    driver.Focus("BVdep");
    window.recovery().Check(true);
    EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty()) << "said once";
}

}  // namespace
}  // namespace qz
