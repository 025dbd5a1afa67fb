/*
 * Turns the write-protection check of an output into a refusal message, which --force silences.
 */
#include "cli/write_protection.h"

#include "platform/output_file.h"
#include "platform/path_text.h"

namespace qz::cli {

std::optional<std::string> WriteProtectionRefusal(const std::filesystem::path& output, const ParsedArgs& parsed) {
    if (parsed.flag(kForceFlag) || !IsWriteProtected(output)) return std::nullopt;
    return Utf8FromPath(output) + " is write-protected (--force replaces it)";
}

}  // namespace qz::cli
