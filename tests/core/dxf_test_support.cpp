/*
 * Reads back the DXF writer's flat list of group-code and value lines. SplitRecords cuts the list
 * into records at each "  0" code, and RecordsOf filters those records by type and by layer
 * through ValueOf, which looks up a right-aligned group code. EzdxfProblems hands a written file
 * and its expected entity counts to an external Python check. ScratchFolder makes per-process
 * folders that a static object removes when the test program ends.
 */
#include "support/test_paths.h"
#include "dxf_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#ifndef _WIN32
#include <sys/wait.h>
#endif
#include <unistd.h>

namespace qz::test {

std::vector<DxfRecord> SplitRecords(const std::vector<std::string>& lines) {
    std::vector<DxfRecord> records;
    // Lines are taken in code/value pairs. Pairs before the first "  0" code, such as a 999
    // comment, belong to no record and are dropped, and a trailing unpaired line is ignored. For
    // {"999", "x", "  0", "LINE", "  8", "A"} the result is one record of four lines.
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i] == "  0") records.emplace_back();
        if (records.empty()) continue;
        records.back().push_back(lines[i]);
        records.back().push_back(lines[i + 1]);
    }
    return records;
}

std::vector<DxfRecord> RecordsOf(const std::vector<std::string>& lines, const std::string& type,
                                 const std::string& layer) {
    std::vector<DxfRecord> found;
    // Every record starts with "  0" and its type, so r[1] is the type. An empty layer accepts
    // every record, and a record without group 8 yields "(none)" and so misses any real layer
    // name.
    for (DxfRecord& r : SplitRecords(lines))
        if (r[1] == type && (layer.empty() || ValueOf(r, "8") == layer)) found.push_back(std::move(r));
    return found;
}

std::string ValueOf(const DxfRecord& record, const std::string& code) {
    // Codes are padded on the left to three characters, as the writer aligns them: "8" becomes "
    // 8", "10" becomes " 10", and "100" stays. Only code positions are searched, so a value that
    // looks like a code is never taken for one.
    std::string padded = std::string(code.size() < 3 ? 3 - code.size() : 0, ' ') + code;
    for (size_t i = 0; i + 1 < record.size(); i += 2)
        if (record[i] == padded) return record[i + 1];
    // "(none)" rather than an empty string keeps a missing group apart from an empty value in
    // failure messages.
    return "(none)";
}

#ifdef _WIN32
// Debian's Python with ezdxf is a tool of the build machine: a test that
// asks for it is marked skipped on Windows and its other checks still run.
std::string EzdxfProblems(const std::filesystem::path&, const DxfEntityCounts&) {
    // GTEST_SKIP returns from the function it sits in, so it runs inside a void lambda. The
    // current test is still marked skipped, and the empty result reports no problems.
    [] { GTEST_SKIP() << "the ezdxf check runs on the Linux build machine only"; }();
    return "";
}
#else
std::string EzdxfProblems(const std::filesystem::path& file, const DxfEntityCounts& c) {
    // The file path is single-quoted for the shell, and the counts follow in the order lines,
    // texts, solids, polylines, vertices. The 2>&1 puts the script's error output into the
    // captured text.
    std::string command = std::string("/usr/bin/python3 ") + QUZERIN_TEST_DATA + "/../tools/check_dxf.py '" +
                          file.string() + "' " + std::to_string(c.lines) + " " + std::to_string(c.texts) + " " +
                          std::to_string(c.solids) + " " + std::to_string(c.polylines) + " " +
                          std::to_string(c.vertices) + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "cannot run python3";
    std::string out;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    int status = pclose(pipe);
    // Only a normal exit with status 0 passes. Any other end returns the script's output, or a
    // fixed message when it printed nothing.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
    return out.empty() ? "ezdxf check failed" : out;
}
#endif

namespace {

// Removes the folders when the test program ends.
struct TempFolders {
    std::vector<std::filesystem::path> created;
    ~TempFolders() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing while the program ends.
        for (const auto& folder : created) std::filesystem::remove_all(folder, ec);
    }
};

}  // namespace

std::filesystem::path ScratchFolder(const std::string& name) {
    // Built on the first call; its destructor runs at program exit and removes every folder handed
    // out.
    static TempFolders folders;
    // The process id keeps test programs running side by side apart. A folder left from an earlier
    // call with the same name is wiped, so the caller always gets it empty.
    auto folder = std::filesystem::temp_directory_path() / ("quzerin-dxf-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    folders.created.push_back(folder);
    return folder;
}

}  // namespace qz::test
