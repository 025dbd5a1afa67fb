/*
 * Builds the numbered file names of a survey's test sets and finds each file on disk, allowing for
 * differences in letter case. PumpingSetOf and JftSetOf copy a folder, base name and extension out
 * of the Survey. FileName and FilePath turn a number into a path, and TestFileFinder::Find checks
 * that path against a listing of its folder. Each finder lists a folder at most once. With a
 * FolderListings, finders share listings under its mutex and reuse one while the folder's
 * FileStamp stays equal. FindTestFile uses a finder with no shared listings, so each call lists
 * the folder from disk.
 */
#include "fielddata/test_file_set.h"

#include "common/number_format.h"
#include "common/text_file.h"
#include "document/file_reference.h"
#include "document/survey.h"
#include "fielddata/file_stamp.h"
#include "platform/path_text.h"

#include <algorithm>

namespace qz {

// rfind from position 0 matches only at the start, so this is a case-sensitive prefix test: "AQT"
// gives Pumping, "CST" Steady, "aqt" None.
TestSetKind TestSetKindOf(const std::string& extension) {
    if (extension.rfind("AQ", 0) == 0) return TestSetKind::Pumping;
    if (extension.rfind("CS", 0) == 0) return TestSetKind::Steady;
    return TestSetKind::None;
}

std::string NormaliseTestFolder(const std::string& folder) {
    // An empty folder stays empty, so FileName then gives a bare name that FilePath resolves
    // against the survey's folder.
    if (folder.empty() || folder.back() == '\\' || folder.back() == '/') return folder;
    return folder + "\\";
}

void NormaliseTestFolders(Survey& survey) {
    survey.AqtPath = NormaliseTestFolder(survey.AqtPath);
    survey.JFTpath = NormaliseTestFolder(survey.JFTpath);
}

TestFileSet PumpingSetOf(const Survey& survey) {
    return {NormaliseTestFolder(survey.AqtPath), survey.AqtFName, survey.ExtTxt};
}

TestFileSet JftSetOf(const Survey& survey) {
    return {NormaliseTestFolder(survey.JFTpath), survey.JFTFname, survey.ExtJft};
}

std::string TestFileSet::FileName(int number) const {
    // The folder is normalised again because a set may carry the folder as the survey holds it;
    // e.g. "C:\data", "B1-", 7 and "AQT" give "C:\data\B1-07.AQT".
    return NormaliseTestFolder(folder) + baseName + FormatNumber(number, "00") + "." + extension;
}

std::filesystem::path TestFileSet::FilePath(int number, const std::string& surveyPath) const {
    return ResolveReference(FileName(number), surveyPath);
}

namespace {

// Only ASCII a to z is raised; bytes of multi-byte UTF-8 characters lie outside that range and
// stay as they are, so names differing only in non-ASCII case keep distinct keys.
std::string FoldedCase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return s;
}

}  // namespace

// A fresh finder without shared listings, so every call lists the parent folder from disk.
std::optional<std::filesystem::path> FindTestFile(const std::filesystem::path& path) {
    return TestFileFinder().Find(path);
}

namespace {

// Maps each upper-cased name to every name that folds to it, e.g. "b1-07.aqt" and "B1-07.AQT"
// share the key "B1-07.AQT". Errors end the loop without throwing and leave complete false,
// marking a listing that may lack names; a link to a file is listed as not regular.
std::shared_ptr<const FolderListings::Listing> ListFolder(const std::filesystem::path& folder) {
    auto listing = std::make_shared<FolderListings::Listing>();
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::string name = Utf8FromPath(it->path().filename());
        std::error_code typeError;
        const bool regular = it->is_regular_file(typeError) && !it->is_symlink(typeError);
        listing->byFoldedName[FoldedCase(name)].push_back({std::move(name), regular});
    }
    listing->complete = !ec;
    return listing;
}

}  // namespace

// The stamp is taken first; a kept listing is returned only when the folder can be stamped and the
// stamp equals the kept one. A folder that cannot be stamped is listed every time and never kept.
std::shared_ptr<const FolderListings::Listing> FolderListings::Of(const std::filesystem::path& folder) {
    std::lock_guard lock(mutex_);
    const std::optional<FileStamp> stamp = StampOf(folder);
    auto kept = kept_.find(folder);
    if (stamp && kept != kept_.end() && kept->second.stamp == *stamp) return kept->second.listing;
    ++foldersListed_;
    auto listing = ListFolder(folder);
    // The stamp was taken before the listing: a change meanwhile shows next time.
    if (stamp && Settled(*stamp))
        kept_[folder] = Kept{*stamp, listing};
    else if (kept != kept_.end())
        kept_.erase(kept);
    return listing;
}

void FolderListings::Clear() {
    std::lock_guard lock(mutex_);
    kept_.clear();
}

long FolderListings::FoldersListed() const {
    std::lock_guard lock(mutex_);
    return foldersListed_;
}

// try_emplace adds an empty pointer first and only a new entry is filled, so a folder is listed
// once per finder, even when that listing was incomplete; map nodes do not move, so the returned
// reference stays valid.
const FolderListings::Listing& TestFileFinder::ListingOf(const std::filesystem::path& folder) {
    auto [at, added] = listings_.try_emplace(folder);
    if (added) at->second = shared_ ? shared_->Of(folder) : ListFolder(folder);
    return *at->second;
}

std::optional<std::filesystem::path> TestFileFinder::Find(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    // A bare name has an empty parent; "." lists the working folder, while returned paths still
    // use path.parent_path() and stay bare.
    if (folder.empty()) folder = ".";
    const FolderListings::Listing& listing = ListingOf(folder);
    const std::string fileName = Utf8FromPath(path.filename());
    auto names = listing.byFoldedName.find(FoldedCase(fileName));
    if (names == listing.byFoldedName.end()) {
        // A folder that could not be listed whole may still hold the file.
        std::error_code ec;
        if (!listing.complete && std::filesystem::is_regular_file(path, ec)) return path;
        return std::nullopt;
    }
    // The name itself, listed as a regular file: the listing is as new as
    // the folder, so the file is there.
    for (const FolderListings::ListedName& listed : names->second)
        if (listed.name == fileName && listed.regular) return path;
    // Reached when the exact name is absent from the listing or is not a regular file there; the
    // disk check follows links, so a link to a regular file is accepted here.
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) return path;
    std::optional<std::filesystem::path> found;
    // Each case variant that is a regular file on disk counts: asking for "B1-07.AQT" with only
    // "b1-07.aqt" present gives ".../b1-07.aqt"; with "b1-07.aqt" and "B1-07.aqt" both present,
    // nothing.
    for (const FolderListings::ListedName& listed : names->second) {
        std::error_code typeError;
        if (!std::filesystem::is_regular_file(folder / PathFromUtf8(listed.name), typeError)) continue;
        if (found) return std::nullopt;   // two files differ only in case: take neither
        found = path.parent_path() / PathFromUtf8(listed.name);
    }
    return found;
}

}  // namespace qz
