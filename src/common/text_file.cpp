/*
 * Reads whole files through ReadRegularFile and turns a failure into a ReadError that names the
 * file; ReadTextFile then converts the CP932 bytes to UTF-8. Writing goes the other way: UTF-8 is
 * converted to CP932 in one buffer, which is handed to WriteBytesAtomically or
 * WriteFilesAtomically, so a character with no CP932 form stops the write before any file is
 * touched. SplitLines and NativePath adapt file text to lines and paths.
 */
#include "common/text_file.h"

#include "common/cp932.h"
#include "platform/file_read.h"
#include "platform/path_text.h"

namespace qz {

// A read error passes through unchanged, and only bytes read within the limit are converted.
std::variant<std::string, ReadError> ReadTextFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    auto bytes = ReadFileBytes(path, maxBytes);
    if (auto* error = std::get_if<ReadError>(&bytes)) return *error;
    return Cp932ToUtf8(std::get<std::string>(bytes));
}

std::variant<std::string, ReadError> ReadFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    auto bytes = ReadRegularFile(path, maxBytes);
    if (auto* failure = std::get_if<FileReadFailure>(&bytes)) return ReadError{Utf8FromPath(path), failure->reason};
    return std::move(std::get<std::string>(bytes));
}

std::optional<std::string> WriteTextFileAtomically(const std::filesystem::path& path, const std::string& utf8) {
    return WriteTextPartsAtomically(path, {utf8});
}

std::optional<std::string> WriteTextPartsAtomically(const std::filesystem::path& path,
                                                    std::initializer_list<std::string_view> utf8Parts) {
    // The sizes are summed first so that the buffer is reserved once for the whole text.
    size_t size = 0;
    for (std::string_view part : utf8Parts) size += part.size();
    std::string bytes;
    bytes.reserve(size);
    std::string bad;
    // The first part holding an unconvertible character ends the write with its reason, and
    // nothing reaches the disk.
    for (std::string_view part : utf8Parts)
        if (!AppendUtf8AsCp932(bytes, part, &bad)) return "the character \"" + bad + "\" cannot be stored in Shift-JIS";
    return WriteBytesAtomically(path, bytes);
}

std::optional<std::string> TextFileBytes(std::string_view utf8, std::string& bytes) {
    bytes.clear();
    std::string bad;
    if (!AppendUtf8AsCp932(bytes, utf8, &bad)) return "the character \"" + bad + "\" cannot be stored in Shift-JIS";
    return std::nullopt;
}

std::optional<std::string> WriteTextFilesAtomically(const std::vector<TextFileContents>& files) {
    // The buffers are sized once, before any pointer into them is taken, so the &bytes[i] kept in
    // outputs stays valid. Every file is converted before any is written.
    std::vector<std::string> bytes(files.size());
    std::vector<OutputContents> outputs;
    for (size_t i = 0; i < files.size(); ++i) {
        if (auto reason = TextFileBytes(files[i].utf8, bytes[i])) return Utf8FromPath(files[i].path) + ": " + *reason;
        outputs.push_back(OutputContents{files[i].path, &bytes[i]});
    }
    if (auto failure = WriteFilesAtomically(outputs)) return Utf8FromPath(failure->file) + ": " + failure->reason;
    return std::nullopt;
}

// For example, "a\r\nb\r" gives "a", "b" and "a\n\nb" gives "a", "", "b". The pending flag is
// cleared at each line end, so a final line end adds no line, and an empty text gives none.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string current;
    bool pending = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            pending = false;
            // A CR directly followed by LF is one line end, not two.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += c;
            pending = true;
        }
    }
    if (pending) lines.push_back(current);
    return lines;
}

// For example, "DATA\S1.DAT" becomes "DATA/S1.DAT" before PathFromUtf8.
std::filesystem::path NativePath(const std::string& path) {
    std::string p = path;
    for (char& c : p)
        if (c == '\\') c = '/';
    return PathFromUtf8(p);
}

}  // namespace qz
