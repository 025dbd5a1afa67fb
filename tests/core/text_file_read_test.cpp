// Reading a whole text file: what is refused, with which reason, and that a
// FIFO with nobody writing to it never makes the reader wait.
#include "common/text_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <vector>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace qz {
namespace {

using test::TempFolder;
using test::WriteBytes;

TEST(ReadTextFile, RefusesWhatIsNotAWholeRegularFileWithinTheLimit) {
    TempFolder folder;
    WriteBytes(folder / "ok.txt", "\x95\x5c,1\r\n");   // 表 (its trail byte is "\")
    WriteBytes(folder / "big.txt", std::string(11, 'x'));
    std::filesystem::create_directories(folder / "dir");
    struct Case {
        const char* name;
        std::uintmax_t limit;
        const char* reason;   // nullptr: read
    };
    std::vector<Case> cases = {
        {"ok.txt", 10, nullptr},
        {"missing.txt", 10, "file not found"},
        {"dir", 10, "not a regular file"},
        {"big.txt", 10, "the file is larger than 10 bytes"},
        {"big.txt", 11, nullptr},
    };
#ifndef _WIN32
    // FIFOs and symbolic links are POSIX files (a Windows build leaves them out).
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder / "gone", folder / "dangling");
    cases.push_back({"dangling", 10, "file not found"});
    cases.push_back({"fifo", 10, "not a regular file"});
#endif
    for (const Case& c : cases) {
        const auto result = ReadTextFile(folder / c.name, c.limit);
        if (c.reason) {
            ASSERT_TRUE(std::holds_alternative<ReadError>(result)) << c.name;
            EXPECT_EQ(std::get<ReadError>(result).reason, c.reason) << c.name;
            EXPECT_EQ(std::get<ReadError>(result).file, (folder / c.name).string());
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.name;
        }
    }
    EXPECT_EQ(std::get<std::string>(ReadTextFile(folder / "ok.txt")), "表,1\r\n");
    EXPECT_EQ(std::get<std::string>(ReadTextFile(folder / "big.txt")), std::string(11, 'x'));
}

}  // namespace
}  // namespace qz
