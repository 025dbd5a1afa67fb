#pragma once
// An output that is a write-protected file is replaced only when the user
// says so with --force; without it the command refuses it before it writes
// anything.
#include "cli/options.h"

#include <filesystem>
#include <optional>
#include <string>

namespace qz::cli {

// The flag every writing command takes.
inline constexpr const char* kForceFlag = "force";

// "OUT is write-protected (--force replaces it)" when `output` is a
// write-protected file and --force was not given; nothing otherwise.
std::optional<std::string> WriteProtectionRefusal(const std::filesystem::path& output, const ParsedArgs& parsed);

}  // namespace qz::cli
