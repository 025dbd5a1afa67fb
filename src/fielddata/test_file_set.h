#pragma once
// A numbered set of test files: folder & base name & "00".."99" & "." &
// extension. The survey names two such sets, the pumping or steady-state set
// (AqtPath, AqtFName, ExtTxt) and the JFT set (JFTpath, JFTFname, ExtJft).
#include <filesystem>
#include <map>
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

// FindTestFile for many numbers: each folder is listed once, at its first
// look-up, so that a folder crowded with other files costs one listing and
// not one per absent number. Keep one finder for one loop over a set: a file
// added to the folder after its listing is found only by name as written.
class TestFileFinder {
public:
    std::optional<std::filesystem::path> Find(const std::filesystem::path& path);

private:
    // Names in one folder by their upper-cased form.
    using Listing = std::unordered_map<std::string, std::vector<std::string>>;
    const Listing& ListingOf(const std::filesystem::path& folder);
    std::map<std::filesystem::path, Listing> listings_;
};

}  // namespace qz
