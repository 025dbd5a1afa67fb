#pragma once
// Faults of the file system that the tests make the output writer meet, so
// that its rarely taken paths run on any machine: a file system that refuses
// unnamed files, a full disk, a folder that cannot be synced. The program
// itself never sets any; the default meets none.
#include <string>

namespace qz {

struct OutputFileFaults {
    bool refuseUnnamedFiles = false;   // as on a file system without O_TMPFILE
    bool failFolderSync = false;       // the folder's sync fails with an input/output error
    // Writing the contents of a file of this name (the target's file name)
    // fails as on a full disk; empty: none.
    std::string diskFullFor;
};

// Sets the faults for the writes that follow, process-wide (tests only).
void SetOutputFileFaults(const OutputFileFaults& faults);
const OutputFileFaults& CurrentOutputFileFaults();

}  // namespace qz
