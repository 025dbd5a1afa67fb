// Under a memory limit (ulimit -v) no input makes the program abort: a file
// just below the size limit that needs more memory than is left ends the
// command with one line and exit status 1.
#include "support/sanitizers.h"
#include "support/test_paths.h"
#include "../core/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Ended {
    bool bySignal = false;
    int code = 0;   // the exit status, or the signal
};

// Runs the program in a child process whose address space is limited to
// `limitBytes`; its standard error goes to `errors`.
Ended RunLimited(const std::vector<std::string>& args, rlim_t limitBytes, const fs::path& errors) {
    const pid_t child = fork();
    if (child == 0) {
        const rlimit limit{limitBytes, limitBytes};
        setrlimit(RLIMIT_AS, &limit);
        const int out = open("/dev/null", O_WRONLY);
        const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(QUZERIN_BINARY)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(QUZERIN_BINARY, argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return {true, WTERMSIG(status)};
    return {false, WEXITSTATUS(status)};
}

TEST(MemoryLimit, LargeInputsEndWithOneLineInsteadOfAnAbort) {
    if (qz::test::kAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer reserves terabytes of shadow memory at start, which an address-space "
                        "limit forbids: the limited program could not even start";
    qz::test::TempFolder folder;
    // A survey whose article fills nearly the whole size limit, and a boring
    // exchange file of the same size.
    const std::string article(60 * 1024 * 1024, 'a');
    std::string survey = "\"QZR004\",\"B\",25,48.35\r\n\"\",\"\",\"AQT\",\"\"\r\n\"\",\"\",\"JFE\",\"\",\"\"\r\n"
                         "\"1/200\",40,30,21,1\r\n0,0,0,120\r\n\"title\",0,\"1\",\"1\",\"1\",\"0\"\r\n\"" +
                         article + "\"\r\n1,100,0,0,0,0,0,0,0,0\r\n";
    for (int i = 0; i < 10; ++i) survey += "0,0,0,\"o\",5,1\r\n";
    for (int i = 0; i < 10; ++i) survey += "0,0,9,\"\"\r\n";
    qz::test::WriteBytes(folder / "big.GWA", survey);
    qz::test::WriteBytes(folder / "big.XML",
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ボーリング情報 DTD_version=\"3.00\"><x>" + article +
                             "</x></ボーリング情報>\n");
    const std::string gwa = (folder / "big.GWA").string(), xml = (folder / "big.XML").string();
    const std::string settings = folder.path().string();
    const std::vector<std::vector<std::string>> commands = {
        {"convert", gwa, "-o", (folder / "out.GWA").string(), "--settings-dir", settings},
        {"import", xml, "-o", (folder / "imported.GWA").string(), "--settings-dir", settings},
        {"results", gwa, "--settings-dir", settings},
        {"chart", gwa, "-o", (folder / "out.jsonl").string(), "--settings-dir", settings},
        {"sheet", gwa, "-o", (folder / "out.pdf").string(), "--settings-dir", settings},
    };
    constexpr rlim_t kMegabyte = 1024 * 1024;
    const fs::path errors = folder / "stderr.txt";
    int outOfMemory = 0;
    for (const auto& command : commands) {
        // From too little to read the file to enough for everything.
        for (rlim_t limit : {160 * kMegabyte, 256 * kMegabyte, 384 * kMegabyte, 1024 * kMegabyte}) {
            SCOPED_TRACE(command[0] + " under " + std::to_string(limit / kMegabyte) + " MB");
            const Ended ended = RunLimited(command, limit, errors);
            const std::string said = qz::test::ReadBytes(errors);
            EXPECT_FALSE(ended.bySignal) << "signal " << ended.code << ": " << said;
            EXPECT_TRUE(ended.code == 0 || ended.code == 1) << ended.code << ": " << said;
            if (said.find("out of memory") != std::string::npos) {
                ++outOfMemory;
                EXPECT_EQ(said, "quzerin " + command[0] + ": out of memory; nothing more is done\n");
            }
        }
    }
    // The limits are low enough that the way out of memory is taken.
    EXPECT_GT(outOfMemory, 0);
}

}  // namespace
