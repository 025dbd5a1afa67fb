// The one output routine: regular files replaced whole, devices and FIFOs
// written in place, links followed and kept, unwritable folders refused.
#include "common/text_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace qz {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode;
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

}  // namespace
}  // namespace qz
