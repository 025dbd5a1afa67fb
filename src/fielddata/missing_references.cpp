/*
 * Lists, as one English line each, the files a survey refers to that cannot be found.
 * MissingReferences checks the strata file and the logging file by resolving each reference and
 * testing for a regular file. It then checks the pumping and JFT test-file sets, scanning each
 * set's folder once. Every check appends to one vector, so the lines always come in that order:
 * strata, logging, pumping, JFT.
 */
#include "fielddata/missing_references.h"

#include "document/file_reference.h"
#include "document/survey.h"
#include "fielddata/test_file_set.h"
#include "platform/path_text.h"

#include <algorithm>
#include <filesystem>

namespace qz {
namespace {

// Only ASCII a to z are raised; the bytes of UTF-8 multi-byte characters pass unchanged, so
// non-ASCII names must match exactly.
std::string FoldCase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the set's folder holds any of its hundred names, in any ASCII letter
// case (as the test-file lookup accepts them), looking at the folder once.
bool AnyTestFileExists(const TestFileSet& set, const std::string& surveyPath) {
    const std::filesystem::path first = set.FilePath(0, surveyPath);
    std::filesystem::path folder = first.parent_path();
    if (folder.empty()) folder = ".";
    // The base is cut from the first resolved file name, so it is spelled as FilePath spells it
    // rather than as baseName holds it, and then folded like every entry.
    const std::string base = FoldCase(Utf8FromPath(first.filename()).substr(0, set.baseName.size()));
    const std::string tail = "." + FoldCase(set.extension);
    std::error_code ec;
    // An error, including a folder that cannot be opened, ends the scan, and the set then counts
    // as having no file.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = FoldCase(Utf8FromPath(it->path().filename()));
        // A name must be base, two digits and tail: base "KB1P" with tail ".AQT" needs 4 + 2 + 4 =
        // 10 characters, as in "KB1P07.AQT".
        if (name.size() != base.size() + 2 + tail.size()) continue;
        if (name.compare(0, base.size(), base) != 0 || name.compare(base.size() + 2, tail.size(), tail) != 0) continue;
        if (!IsDigit(name[base.size()]) || !IsDigit(name[base.size() + 1])) continue;
        // A directory with a matching name does not count; a status error sets ec and stops the
        // loop.
        if (it->is_regular_file(ec)) return true;
    }
    return false;
}

void CheckFile(const char* what, const std::string& reference, const std::string& surveyPath,
               std::vector<std::string>& missing) {
    // An empty reference means the survey names no such file, so there is nothing to report.
    if (reference.empty()) return;
    const std::filesystem::path path = ResolveReference(reference, surveyPath);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) missing.push_back(std::string(what) + " not found: " + Utf8FromPath(path));
}

void CheckSet(const TestFileSet& set, const std::string& surveyPath, std::vector<std::string>& missing) {
    // An unnamed set is never reported, and a named set only when not one of its files exists.
    if (!set.named() || AnyTestFileExists(set, surveyPath)) return;
    const std::filesystem::path first = set.FilePath(0, surveyPath);
    const std::string folder = Utf8FromPath(first.parent_path());
    missing.push_back("no test file found: " + Utf8FromPath(first.parent_path() / PathFromUtf8(set.baseName)) + "00..99." +
                      set.extension + " (folder " + (folder.empty() ? "." : folder) + ", base name " +
                      set.baseName + ", extension " + set.extension + ")");
}

}  // namespace

std::vector<std::string> MissingReferences(const Survey& survey, const std::string& surveyPath) {
    std::vector<std::string> missing;
    CheckFile("strata file", survey.strataFile, surveyPath, missing);
    CheckFile("logging file", survey.loggingFile, surveyPath, missing);
    CheckSet(PumpingSetOf(survey), surveyPath, missing);
    CheckSet(JftSetOf(survey), surveyPath, missing);
    return missing;
}

}  // namespace qz
