/*
 * The composition file and the print list share one writer and one reader, and Layout decides
 * whether each line carries a legend position and whether a remarks switch line follows. Writing
 * builds the records with TextRecordWriter and passes them to WriteTextFileAtomically. Reading
 * loads the text through ReadTextFile, checks the line shapes of a composition file first, then
 * takes fields in slot order and refuses a file whose fields run out.
 */
#include "composition/composition_file.h"

#include "common/text_record.h"
#include "document/file_reference.h"
#include "platform/path_text.h"

#include <regex>

namespace qz {
namespace {

enum class Layout { kComposition, kPrintList };

// Writes one line per entry: x, y and the quoted path, then the legend position only for a
// composition file. The switch line is written last.
std::string ListText(const CompositionList& list, Layout layout) {
    TextRecordWriter out;
    for (const CompositionSlot& slot : list.entries) {
        out.single(slot.x).single(slot.y).text(slot.path);
        if (layout == Layout::kComposition) out.int16(slot.legend);
        out.endLine();
    }
    if (layout == Layout::kComposition) out.int16(list.noRemarks ? 1 : 0).endLine();
    return out.str();
}

// Whether the text has the lines of a composition file: eight slot lines of
// x, y, the quoted path and the legend position, then the remarks switch.
// Anything else (a survey, a text) is refused before its fields are taken
// for slots.
bool HasCompositionLines(const std::string& text) {
    // Accepts, for example, "12", "12.", ".5" and "-1.5E+3", with blanks around them.
    static const std::string number = R"(\s*[-+]?(\d+\.?\d*|\.\d+)([Ee][-+]?\d+)?\s*)";
    // The path must be quoted and hold no quote; the writer replaces quotes, so files it writes
    // match.
    static const std::regex slotLine("^" + number + "," + number + R"(,\s*"[^"]*"\s*,)" + number + "$");
    static const std::regex switchLine(R"(^\s*[-+]?\d+\s*$)");
    // A file cut short is the reader's to name: only the lines present are judged.
    const std::vector<std::string> lines = SplitLines(text);
    // SplitLines keeps empty lines in the middle, so a blank line among the slot lines fails the
    // match.
    for (size_t i = 0; i < lines.size() && i < kCompositionSlots; ++i)
        if (!std::regex_match(lines[i], slotLine)) return false;
    // The switch line is judged only when present, and lines after it are not checked.
    return lines.size() <= kCompositionSlots || std::regex_match(lines[kCompositionSlots], switchLine);
}

// A print list is not shape-checked; its fields are simply read in order.
std::variant<CompositionList, ReadError> ReadList(const std::filesystem::path& path, Layout layout) {
    auto content = ReadTextFile(path);
    if (auto* error = std::get_if<ReadError>(&content)) return *error;
    if (layout == Layout::kComposition && !HasCompositionLines(std::get<std::string>(content)))
        return ReadError{Utf8FromPath(path), "not a composition file"};
    TextRecordReader in(std::move(std::get<std::string>(content)));
    CompositionList list;
    // Fields are taken in order whatever lines they sit on. overrun and truncated persist, so a
    // single check after the loop covers every read.
    for (CompositionSlot& slot : list.entries) {
        slot.x = in.single();
        slot.y = in.single();
        slot.path = in.text();
        if (layout == Layout::kComposition) slot.legend = in.int16();
    }
    // The value is rounded by int16(), so only a value that rounds to 1 (0.6, for example) leaves
    // the remarks column out.
    if (layout == Layout::kComposition) list.noRemarks = in.int16() == 1;
    if (in.overrun() || in.truncated()) return ReadError{Utf8FromPath(path), "the file ends before its last field"};
    return list;
}

}  // namespace

std::string CompositionFileText(const CompositionList& list) { return ListText(list, Layout::kComposition); }
std::string PrintListText(const CompositionList& list) { return ListText(list, Layout::kPrintList); }

std::variant<CompositionList, ReadError> ReadCompositionFile(const std::filesystem::path& path) {
    return ReadList(path, Layout::kComposition);
}

std::variant<CompositionList, ReadError> ReadPrintList(const std::filesystem::path& path) {
    return ReadList(path, Layout::kPrintList);
}

std::optional<std::string> WriteCompositionFile(const std::filesystem::path& path, const CompositionList& list) {
    return WriteTextFileAtomically(path, CompositionFileText(list));
}

std::optional<std::string> WritePrintList(const std::filesystem::path& path, const CompositionList& list) {
    return WriteTextFileAtomically(path, PrintListText(list));
}

// The list file's path is passed as UTF-8 text for ResolveReference.
std::filesystem::path ResolveSlotPath(const std::string& slotPath, const std::filesystem::path& listFile) {
    return ResolveReference(slotPath, Utf8FromPath(listFile));
}

}  // namespace qz
