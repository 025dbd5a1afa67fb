/*
 * Holds the parts of the output writer that every system shares: temporary names, the test faults,
 * and the following of symbolic links. A temporary name is TemporaryNamePrefix's fixed part, which
 * depends only on the target's file name, plus six random letters or digits from RandomPart.
 * IsTemporaryNameOf accepts exactly that shape, so files left by earlier writes of the same target
 * can be found. The faults live in one function-local static, which SetOutputFileFaults overwrites
 * and CurrentOutputFileFaults reads.
 */
#include "platform/output_file.h"
#include "platform/output_file_faults.h"
#include "platform/output_file_parts.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>

namespace qz {

namespace {

constexpr char kNameCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kRandomLength = 6;

bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

std::string RandomPart() {
    // Each thread has its own generator, so no locking is needed; it is seeded once from
    // random_device mixed with the clock.
    thread_local std::mt19937_64 generator{std::random_device{}() ^
                                           static_cast<std::uint64_t>(
                                               std::chrono::steady_clock::now().time_since_epoch().count())};
    // sizeof counts the closing zero, so the last valid index is sizeof minus 2: 62 characters,
    // indices 0 to 61.
    std::uniform_int_distribution<size_t> pick(0, sizeof kNameCharacters - 2);
    std::string part;
    for (size_t i = 0; i < kRandomLength; ++i) part += kNameCharacters[pick(generator)];
    return part;
}

}  // namespace

namespace {
OutputFileFaults& Faults() {
    static OutputFileFaults faults;
    return faults;
}
}  // namespace

void SetOutputFileFaults(const OutputFileFaults& faults) { Faults() = faults; }
const OutputFileFaults& CurrentOutputFileFaults() { return Faults(); }

std::string TemporaryNamePrefix(const std::filesystem::path& target) {
    // FNV-1a of the file name's bytes: the same target always gets the same
    // digits, so a later write finds what an earlier one left.
    std::uint32_t hash = 2166136261u;
    // The name's UTF-8 bytes, so that every system gets the same digits.
    for (char8_t c : target.filename().u8string()) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    char digits[9];
    // Nine bytes hold eight hex digits and the closing zero; %08x pads a small hash such as 0xab
    // to 000000ab.
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(hash));
    return std::string(".quzerin-") + digits + ".";
}

bool IsTemporaryNameOf(const std::string& fileName, const std::filesystem::path& target) {
    const std::string prefix = TemporaryNamePrefix(target);
    // The prefix is 9 + 8 + 1 = 18 characters, so a match is exactly 24 characters long.
    if (fileName.size() != prefix.size() + kRandomLength || fileName.compare(0, prefix.size(), prefix) != 0) return false;
    for (size_t i = prefix.size(); i < fileName.size(); ++i)
        if (!IsNameCharacter(fileName[i])) return false;
    return true;
}

namespace output_file {

std::filesystem::path FolderOf(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    // A bare name such as "out.csv" has an empty parent, so joins and listings use the current
    // folder.
    return folder.empty() ? std::filesystem::path(".") : folder;
}

std::filesystem::path TemporaryPath(const std::filesystem::path& target) {
    return FolderOf(target) / (TemporaryNamePrefix(target) + RandomPart());
}

std::variant<std::filesystem::path, std::string> FollowLinks(std::filesystem::path path) {
    // Forty hops bound a cycle of links, which would otherwise loop forever.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(path, ec);
        // A missing name, or one that is no link, ends the chain and is returned as it stands.
        if (ec || !std::filesystem::is_symlink(status)) return path;
        const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec) return ec.message();
        // A relative link counts from its own folder: link a/b holding c/d leads to a/c/d.
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::string("too many levels of symbolic links");
}

}  // namespace output_file
}  // namespace qz
