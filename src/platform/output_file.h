#pragma once
// Output files the user named, written whole or not at all, also across a
// power cut or a killed process.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qz {

// The one way output files are written. A regular file is replaced
// atomically: the new contents are made as a file of their own in the same
// folder (an unnamed one where the system allows, so a killed write leaves
// nothing), synced, named and renamed over the target, and then the folder
// is synced so that the new name survives a power cut. The file keeps its
// permission bits (and, where allowed, its owner). A target that is a
// device, a FIFO or a socket is written in place, directly; a symbolic link
// is followed and its target replaced, the link kept. A folder that cannot be
// written fails with the reason and the old file stays whole. Temporary files
// that killed writes of the same target left behind are removed on the way.
// Returns the reason on failure, nothing on success.
//
// The writer replaces a write-protected file like any other: refusing one
// (IsWriteProtected) is up to the caller, which may let the user decide.
std::optional<std::string> WriteBytesAtomically(const std::filesystem::path& path, const std::string& bytes);

// Several files that belong together (a survey and its strata file), written
// as one piece of work: every new content is made, in the order given,
// complete and synced under a temporary name before any takes its name. When
// one cannot be made, none is renamed, and the files there stay as they were.
// The first file is the one that names the others: the names are taken one by
// one from the last file to the first (two renames are never one step), each
// followed by the sync of its folder, so a crash between them never leaves
// the first without the others' new contents. Should a rename fail, a file
// that an earlier rename made new is removed again. Links, devices and FIFOs
// as for WriteBytesAtomically.
struct OutputContents {
    std::filesystem::path path;
    const std::string* bytes;
};
struct OutputFailure {
    std::filesystem::path file;
    std::string reason;
};
std::optional<OutputFailure> WriteFilesAtomically(const std::vector<OutputContents>& files);

// The program's own files in its settings folder (recovery copies, the list
// of recent files): written atomically like an output, but a name is never
// followed. A symbolic link, a hard link, a FIFO or a device standing at
// `path` is replaced by the new file, never written through, so a planted
// link cannot make the program write over a file of the user's.
std::optional<std::string> WriteOwnFileAtomically(const std::filesystem::path& path, const std::string& bytes);

// Whether `path` stands (through symbolic links) for an existing regular file
// that its user may not write: one with no write permission at all (0444, or
// the read-only attribute on Windows), or one the user lacks the right to write.
bool IsWriteProtected(const std::filesystem::path& path);

// The writer's temporary files have short names of their own, whatever the
// target's length: ".quzerin-" and eight hexadecimal digits taken from the
// target's file name, a ".", then six letters or digits. A temporary file of
// the target's pattern that is older than kStaleTemporaryMinutes and belongs
// to the user is what a killed write left behind.
std::string TemporaryNamePrefix(const std::filesystem::path& target);
bool IsTemporaryNameOf(const std::string& fileName, const std::filesystem::path& target);
inline constexpr int kStaleTemporaryMinutes = 5;

}  // namespace qz
