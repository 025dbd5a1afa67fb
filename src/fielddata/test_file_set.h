#pragma once
// A numbered set of test files: folder & base name & "00".."99" & "." &
// extension. The survey names two such sets, the pumping or steady-state set
// (AqtPath, AqtFName, ExtTxt) and the JFT set (JFTpath, JFTFname, ExtJft).
#include "fielddata/file_stamp.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace qz {

struct Survey;

inline constexpr int kTestFileNumbers = 100;   // numbers 00 to 99

// Which reader a pumping-or-steady set needs, told by its extension.
enum class TestSetKind { None, Pumping, Steady };

// "AQ..." pumping and injection tests, "CS..." steady-state tests, anything
// else neither. The comparison is exact: the main window keeps the extension
// in upper case.
TestSetKind TestSetKindOf(const std::string& extension);

struct TestFileSet {
    std::string folder;      // as the survey holds it; "" or ending in "\" once normalised
    std::string baseName;
    std::string extension;

    bool named() const { return !baseName.empty(); }
    // The file name of test `number` as the survey spells it, e.g. "C:\data\B1-07.AQT".
    std::string FileName(int number) const;
    // The same as a path of this machine; a relative folder is taken from the
    // folder of the survey file `surveyPath`.
    std::filesystem::path FilePath(int number, const std::string& surveyPath) const;
};

// A non-empty folder that does not end in a separator gets "\" appended.
// A folder ending in "/" counts as ending in a separator.
std::string NormaliseTestFolder(const std::string& folder);

// Normalises AqtPath and JFTpath in the document, as every chart run does; the
// normalised form stays in the document.
void NormaliseTestFolders(Survey& survey);

// The sets of a survey (folders normalised in the returned set only).
TestFileSet PumpingSetOf(const Survey& survey);
TestFileSet JftSetOf(const Survey& survey);

// The file that stands for `path` when the test is present: the path itself,
// or, since the files often come from systems that ignore letter case, the one
// file in the same folder whose name differs from it only in ASCII letter case.
// Nothing when the test is absent (or ambiguous).
std::optional<std::filesystem::path> FindTestFile(const std::filesystem::path& path);

// The names in folders by their upper-cased form, kept between look-ups
// while a folder stays as it was: adding, removing or renaming a file gives
// the folder a new modification time. A folder changed within the last few
// seconds is listed afresh every time, since a change within the same tick
// of the file system's clock would not show in its time.
class FolderListings {
public:
    struct ListedName {
        std::string name;
        bool regular = false;   // a regular file itself, not a link to one
    };
    struct Listing {
        bool complete = false;   // the whole folder was read
        std::unordered_map<std::string, std::vector<ListedName>> byFoldedName;
    };
    std::shared_ptr<const Listing> Of(const std::filesystem::path& folder);
    void Clear();
    // Folders listed from disk so far.
    long FoldersListed() const;

private:
    struct Kept {
        FileStamp stamp;
        std::shared_ptr<const Listing> listing;
    };
    mutable std::mutex mutex_;
    std::map<std::filesystem::path, Kept> kept_;
    long foldersListed_ = 0;
};

// FindTestFile for many numbers: a folder is listed once, at its first
// look-up, so that a folder crowded with other files costs one listing and
// not one per absent number; with `listings` the listing is kept for later
// finders too. Keep one finder for one loop over a set.
class TestFileFinder {
public:
    explicit TestFileFinder(FolderListings* listings = nullptr) : shared_(listings) {}
    std::optional<std::filesystem::path> Find(const std::filesystem::path& path);

private:
    const FolderListings::Listing& ListingOf(const std::filesystem::path& folder);
    FolderListings* shared_;
    std::map<std::filesystem::path, std::shared_ptr<const FolderListings::Listing>> listings_;
};

}  // namespace qz
