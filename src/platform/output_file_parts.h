#pragma once
// The parts of the output writer that every system shares.
#include <filesystem>
#include <string>
#include <variant>

namespace qz::output_file {

// A fresh name for a temporary file of the target, in the target's folder.
std::filesystem::path TemporaryPath(const std::filesystem::path& target);

// Follows a chain of symbolic links to the name that finally stands for a
// file (or for none yet: a dangling link creates its target). A relative link
// counts from the folder that holds it. The reason on failure.
std::variant<std::filesystem::path, std::string> FollowLinks(std::filesystem::path path);

// The folder of a target ("." for a bare file name).
std::filesystem::path FolderOf(const std::filesystem::path& target);

}  // namespace qz::output_file
