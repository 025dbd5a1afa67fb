#pragma once
// Whole text files in CP932 with CR LF line ends, read and written in one piece.
#include "platform/output_file.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qz {

struct ReadError {
    std::string file;
    std::string reason;
};

// The largest survey, strata, settings, composition or boring exchange file
// read: far above any real one (a full survey is a few kilobytes), low enough
// that a wrong or damaged file is refused at once instead of filling memory.
inline constexpr std::uintmax_t kMaxDocumentFileBytes = 64u * 1024 * 1024;

// Reads the whole file as it is. A file of more than `maxBytes` bytes is
// refused unread, with the limit in the reason.
std::variant<std::string, ReadError> ReadFileBytes(const std::filesystem::path& path,
                                                   std::uintmax_t maxBytes = kMaxDocumentFileBytes);

// Reads the whole file and converts it to UTF-8 (line ends are left as they
// are). A file of more than `maxBytes` bytes is refused unread.
std::variant<std::string, ReadError> ReadTextFile(const std::filesystem::path& path,
                                                  std::uintmax_t maxBytes = kMaxDocumentFileBytes);

// Converts UTF-8 text to CP932 and writes it through WriteBytesAtomically. Text is written as
// given (callers put in the CR LF line ends).
std::optional<std::string> WriteTextFileAtomically(const std::filesystem::path& path, const std::string& utf8);
// The same for a text given in parts, converted one after the other into
// the file's one buffer (a large drawing is not first joined in UTF-8).
std::optional<std::string> WriteTextPartsAtomically(const std::filesystem::path& path,
                                                    std::initializer_list<std::string_view> utf8Parts);

// The CP932 bytes of a UTF-8 text, into `bytes`; the reason when a character
// cannot be stored in Shift-JIS.
std::optional<std::string> TextFileBytes(std::string_view utf8, std::string& bytes);

// Text files that belong together (a survey and its strata file), converted
// and written through WriteFilesAtomically: every one complete before any
// takes its name, the first (the one naming the others) last. The reason
// names the file.
struct TextFileContents {
    std::filesystem::path path;
    std::string utf8;
};
std::optional<std::string> WriteTextFilesAtomically(const std::vector<TextFileContents>& files);

// Splits text into lines at CR LF, LF or CR; a final line end does not add an empty line.
std::vector<std::string> SplitLines(const std::string& text);

// Paths in survey files may use "\" or "/": this gives a path usable here.
std::filesystem::path NativePath(const std::string& path);

}  // namespace qz
