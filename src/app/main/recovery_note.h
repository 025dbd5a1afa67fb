#pragma once
// The note of a recovery copy: where the survey belongs and when the copy was
// written, one "key=value" line each, UTF-8 (a file of our own, not one of the
// program's CP932 formats). Plain C++, so that any bytes can be tried on it.
#include <cstdint>
#include <map>
#include <string>

namespace qz {

// The most a note is read of: a real one is a few hundred bytes.
inline constexpr std::uintmax_t kMaxRecoveryNoteBytes = 64 * 1024;

// The values of a note; lines without "=" are passed over, a later key wins.
std::map<std::string, std::string> ParseRecoveryNote(const std::string& bytes);

// One line of a note: line ends within a value become spaces.
std::string RecoveryNoteLine(const std::string& key, std::string value);

}  // namespace qz
