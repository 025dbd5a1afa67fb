/*
 * Runs one step per survey in argument order and gives commands that write one file per survey the
 * helpers for an output folder. ForEachSurvey keeps a ProgressLine for the whole loop. Before each
 * failure message it wipes that line, and the next Show draws it again. A caller picks the folder
 * case with OutputIsFolder, makes the folder with PrepareOutputFolder and names each output with
 * FileInFolder, refusing those that CollidingNames marks.
 */
#include "cli/survey_batch.h"

#include "cli/command.h"
#include "common/text_file.h"
#include "platform/path_text.h"
#include "platform/terminal.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <set>

namespace qz::cli {

namespace {

// The progress line is redrawn in place and wiped before anything else is
// written to standard error, so messages never run into it.
class ProgressLine {
public:
    // Shown only for two or more surveys on a terminal, so a single survey or redirected output
    // gets no progress text.
    explicit ProgressLine(size_t total) : shown_(total > 1 && StandardErrorIsTerminal()), total_(total) {}
    ~ProgressLine() { Clear(); }
    void Show(size_t done, const std::string& surveyPath) {
        if (!shown_) return;
        // "\r" returns to column one and "ESC[K" erases to the end of the line, so a shorter name
        // leaves no tail of the longer one before it.
        std::cerr << "\r\x1b[K" << done << "/" << total_ << " " << Utf8FromPath(NativePath(surveyPath).filename())
                  << std::flush;
    }
    void Clear() {
        if (shown_) std::cerr << "\r\x1b[K" << std::flush;
    }

private:
    bool shown_;
    size_t total_;
};

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

int ForEachSurvey(const std::string& command, const std::vector<std::string>& surveyPaths, const SurveyStep& step) {
    ProgressLine progress(surveyPaths.size());
    bool failed = false;
    for (size_t i = 0; i < surveyPaths.size(); ++i) {
        // Counts from 1: the third of twenty shows "3/20".
        progress.Show(i + 1, surveyPaths[i]);
        if (auto failure = step(i, surveyPaths[i])) {
            progress.Clear();
            Fail(command, *failure);
            failed = true;
        }
    }
    // One failed survey makes the whole run kFailed, though every later survey was still
    // processed.
    return failed ? kFailed : kOk;
}

bool OutputIsFolder(const std::string& output) {
    // A trailing slash or backslash means a folder even when it does not exist yet; the error_code
    // form returns false instead of throwing.
    if (!output.empty() && (output.back() == '/' || output.back() == '\\')) return true;
    std::error_code ec;
    return std::filesystem::is_directory(NativePath(output), ec);
}

std::filesystem::path FileInFolder(const std::filesystem::path& folder, const std::string& surveyPath,
                                   const std::string& extension) {
    // stem drops the folder and the last extension: "data/KB-3.GWA" with ".pdf" gives
    // folder/KB-3.pdf.
    return folder / PathFromUtf8(Utf8FromPath(NativePath(surveyPath).stem()) + extension);
}

std::optional<std::string> PrepareOutputFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return std::nullopt;
    std::filesystem::create_directories(folder, ec);
    if (ec) return Utf8FromPath(folder) + ": the output folder cannot be made: " + ec.message();
    return std::nullopt;
}

std::vector<bool> CollidingNames(const std::vector<std::string>& surveyPaths) {
    // Case is ignored: the files may end up on a file system that ignores it.
    std::set<std::string> seen;
    std::vector<bool> colliding;
    for (const std::string& path : surveyPaths)
        colliding.push_back(!seen.insert(Lowered(Utf8FromPath(NativePath(path).stem()))).second);
    return colliding;
}

}  // namespace qz::cli
