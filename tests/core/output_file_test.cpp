// The one output routine: regular files replaced whole, devices and FIFOs
// written in place, links followed and kept, unwritable folders refused,
// nothing left behind by a killed write, names of any legal length.
#include "common/text_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

// Most cases here are of POSIX files: permission bits, FIFOs, symbolic
// links, other users, a writer killed by a signal. A Windows build runs the
// others (docs/windows.md).
#ifndef _WIN32
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <optional>
#include <set>
#include <thread>

namespace qz {
namespace {

using test::NamesIn;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

#ifndef _WIN32
mode_t ModeOf(const std::filesystem::path& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode;
}

// The size of the file that process `pid` holds open under `folder`, once it
// holds one (an unnamed file shows as "folder/#inode (deleted)").
std::optional<std::uintmax_t> SizeOfFileBeingWritten(pid_t pid, const std::filesystem::path& folder,
                                                     const std::filesystem::path& target) {
    std::error_code ec;
    const std::filesystem::path fds = "/proc/" + std::to_string(pid) + "/fd";
    for (std::filesystem::directory_iterator it(fds, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code linkError;
        const std::string opened = std::filesystem::read_symlink(it->path(), linkError).string();
        if (linkError || opened.rfind(folder.string() + "/", 0) != 0 || opened == target.string()) continue;
        struct stat st {};
        if (::stat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) return static_cast<std::uintmax_t>(st.st_size);
    }
    return std::nullopt;
}

TEST(OutputFile, RegularFileIsReplacedKeepingItsPermissionBits) {
    TempFolder folder;
    const auto file = folder / "survey.GWA";
    WriteBytes(file, "old");
    ::chmod(file.c_str(), 0640);
    ASSERT_FALSE(WriteBytesAtomically(file, "new"));
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(ModeOf(file) & 07777, 0640u);
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(OutputFile, FifoIsWrittenInPlaceForTheProcessReadingIt) {
    TempFolder folder;
    const auto fifo = folder / "out.GWA";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] { received = ReadBytes(fifo); });
    auto error = WriteBytesAtomically(fifo, "through the pipe\r\n");
    reader.join();
    EXPECT_FALSE(error) << *error;
    EXPECT_EQ(received, "through the pipe\r\n");
    EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
}

TEST(OutputFile, SymbolicLinkIsKeptAndItsTargetReplaced) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "real");
    std::filesystem::create_directories(folder / "links");
    const auto target = folder / "real" / "chart.DXF";
    WriteBytes(target, "old");
    ::chmod(target.c_str(), 0604);
    // A relative link counts from its own folder; a chain is followed to its end.
    std::filesystem::create_symlink("../real/chart.DXF", folder / "links" / "first");
    std::filesystem::create_symlink("first", folder / "links" / "second");
    ASSERT_FALSE(WriteBytesAtomically(folder / "links" / "second", "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "links" / "second"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "links" / "first"));
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_EQ(ModeOf(target) & 07777, 0604u);

    // A link to a file not yet there makes the file.
    std::filesystem::create_symlink("made.GWA", folder / "dangling");
    ASSERT_FALSE(WriteBytesAtomically(folder / "dangling", "made"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "dangling"));
    EXPECT_EQ(ReadBytes(folder / "made.GWA"), "made");
}

TEST(OutputFile, FolderAsTargetAndLinkLoopsFailWithAReason) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "sub");
    auto error = WriteBytesAtomically(folder / "sub", "x");
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "is a folder");
    std::filesystem::create_symlink("loop", folder / "loop");
    EXPECT_TRUE(WriteBytesAtomically(folder / "loop", "x"));
}

// Run as a user that may not write the folder (root may write anywhere).
TEST(OutputFile, UnwritableFolderFailsAndLeavesTheOldFileWhole) {
    TempFolder folder;
    const auto locked = folder / "locked";
    std::filesystem::create_directories(locked);
    const auto file = locked / "survey.GWA";
    WriteBytes(file, "old content");
    ::chmod(file.c_str(), 0666);
    ::chmod(locked.c_str(), 0555);
    ::chmod(folder.path().c_str(), 0755);

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::getuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) ::_exit(3);
        }
        auto error = WriteBytesAtomically(file, "new content");
        if (!error) ::_exit(1);
        ::_exit(error->find("cannot create a file in the folder") != std::string::npos ? 0 : 2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(locked.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: written, 2: other reason, 3: could not drop privileges";
    EXPECT_EQ(ReadBytes(file), "old content");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(locked), {}), 1);
}

// A write killed part-way (a cancelled export, an ended login) leaves the old
// file whole and nothing else: the new contents had no name yet.
TEST(OutputFile, KilledWriteLeavesOnlyTheOldTarget) {
    TempFolder folder;
    const auto target = folder / "chart.bmp";
    WriteBytes(target, "old");
    const std::filesystem::path real = std::filesystem::canonical(folder.path());
    constexpr size_t kSize = size_t{256} << 20;
    bool killedMidWrite = false;
    // The child is killed once its new file holds some but not half of the
    // bytes; a run that got past half before it was seen is tried again.
    for (int attempt = 0; attempt < 5 && !killedMidWrite; ++attempt) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const std::string bytes(kSize, 'x');
            ::_exit(WriteBytesAtomically(target, bytes) ? 1 : 0);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            const auto size = SizeOfFileBeingWritten(child, real, real / "chart.bmp");
            if (size && *size > 0 && *size < kSize / 2) {
                ::kill(child, SIGKILL);
                killedMidWrite = true;
                break;
            }
            int status = 0;
            if (::waitpid(child, &status, WNOHANG) == child) {
                child = -1;
                break;
            }
        }
        if (child > 0) {
            if (!killedMidWrite) ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        if (!killedMidWrite) WriteBytes(target, "old");
    }
    ASSERT_TRUE(killedMidWrite) << "the write was never caught part-way";
    EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"chart.bmp"});
    EXPECT_EQ(ReadBytes(target), "old");
}
#endif  // !_WIN32

// What a killed write of the same target left goes with the next write; a
// file of another pattern, of another target, a fresh one or someone else's stays.
TEST(OutputFile, StaleTemporaryFilesOfTheTargetAreRemovedAndNothingElse) {
    TempFolder folder;
    const auto target = folder / "survey.GWA";
    WriteBytes(target, "old");
    const std::string own = TemporaryNamePrefix(target);
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    struct Case {
        std::string name;
        bool old;
        bool stays;
    };
    std::vector<Case> cases = {
        {own + "Ab12Cd", true, false},
        {own + "Zz0099", true, false},
        {own + "Ab12Ce", false, true},                                  // a write in progress, maybe
        {".survey.GWA.Ab12Cd", true, true},                             // not the writer's pattern
        {TemporaryNamePrefix(folder / "other.GWA") + "Ab12Cd", true, true},   // another target's
        {own + "Ab12C", true, true},                                    // one character short
        {own + "Ab12Cd.bak", true, true},
        {own + "Ab-2Cd", true, true},
    };
    for (const Case& c : cases) {
        WriteBytes(folder / c.name, "left");
        if (c.old) std::filesystem::last_write_time(folder / c.name, hourAgo);
    }
    // Only files: a folder of the pattern stays too. (MinGW's library cannot
    // date a folder back: on Windows the folder is a fresh one.)
    std::filesystem::create_directory(folder / (own + "Folder"));
#ifndef _WIN32
    std::filesystem::last_write_time(folder / (own + "Folder"), hourAgo);
#endif
    // Someone else's file stays (only the superuser can make one here).
#ifndef _WIN32
    const passwd* nobody = ::getpwnam("nobody");
    const bool othersFile = ::geteuid() == 0 && nobody;
#else
    const bool othersFile = false;
#endif
    if (othersFile) {
#ifndef _WIN32
        WriteBytes(folder / (own + "NoBody"), "theirs");
        ASSERT_EQ(::chown((folder / (own + "NoBody")).c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        std::filesystem::last_write_time(folder / (own + "NoBody"), hourAgo);
#endif
    }

    ASSERT_FALSE(WriteBytesAtomically(target, "new"));
    EXPECT_EQ(ReadBytes(target), "new");
    for (const Case& c : cases) EXPECT_EQ(std::filesystem::exists(folder / c.name), c.stays) << c.name;
    EXPECT_TRUE(std::filesystem::is_directory(folder / (own + "Folder")));
    if (othersFile) {
        EXPECT_TRUE(std::filesystem::exists(folder / (own + "NoBody")));
    }
}

// File names may take 255 bytes: the temporary name does not grow with the target's.
TEST(OutputFile, NameOfTheLongestLegalLengthIsWrittenAndReplaced) {
    TempFolder folder;
    std::string name;
    while (name.size() + 3 <= 251) name += "地";   // 83 characters of 3 bytes
    name += "XX.GWA";
    ASSERT_EQ(name.size(), 255u);
    ASSERT_FALSE(WriteBytesAtomically(folder / name, "first"));
    ASSERT_FALSE(WriteBytesAtomically(folder / name, "second"));
    EXPECT_EQ(ReadBytes(folder / name), "second");
    EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{name});
    EXPECT_EQ(TemporaryNamePrefix(folder / name).size(), TemporaryNamePrefix(folder / "a").size());
}

#ifndef _WIN32
TEST(OutputFile, WriteProtectedMeansAFileNobodyMayWrite) {
    TempFolder folder;
    WriteBytes(folder / "locked.GWA", "x");
    ::chmod((folder / "locked.GWA").c_str(), 0444);
    WriteBytes(folder / "open.GWA", "x");
    ::chmod((folder / "open.GWA").c_str(), 0644);
    std::filesystem::create_symlink("locked.GWA", folder / "link.GWA");
    std::filesystem::create_directory(folder / "sub");
    ::chmod((folder / "sub").c_str(), 0555);
    const std::pair<const char*, bool> cases[] = {
        {"locked.GWA", true}, {"link.GWA", true}, {"open.GWA", false}, {"sub", false}, {"missing.GWA", false},
    };
    for (const auto& [name, protectedFile] : cases) EXPECT_EQ(IsWriteProtected(folder / name), protectedFile) << name;
    ::chmod((folder / "sub").c_str(), 0755);

    // The writer itself replaces it when asked to, keeping its bits.
    ASSERT_FALSE(WriteBytesAtomically(folder / "link.GWA", "forced"));
    EXPECT_EQ(ReadBytes(folder / "locked.GWA"), "forced");
    EXPECT_EQ(ModeOf(folder / "locked.GWA") & 07777, 0444u);
}
#endif  // !_WIN32

}  // namespace
}  // namespace qz
