#pragma once
// The composition file (.CMB) and the print list QZRPFILE.DAT: text records
// in CP932 with CR LF line ends, one line per slot.
//   .CMB          lines 1-8: x, y, "path", legend position; line 9: 1 when
//                 the remarks column is left out, else 0
//   QZRPFILE.DAT  lines 1-8: x, y, "path"
#include "common/text_file.h"
#include "composition/composition_list.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace qz {

inline constexpr const char* kPrintListFileName = "QZRPFILE.DAT";
inline constexpr const char* kDefaultCompositionFileName = "QZRCOMB.CMB";

std::string CompositionFileText(const CompositionList& list);
// The print list keeps neither the legend positions nor the remarks switch.
std::string PrintListText(const CompositionList& list);

// Paths are returned as the file writes them. A file that ends before its
// last field is refused, so a damaged file never passes for a short list.
std::variant<CompositionList, ReadError> ReadCompositionFile(const std::filesystem::path& path);
// Legend positions 0, remarks switch unchecked.
std::variant<CompositionList, ReadError> ReadPrintList(const std::filesystem::path& path);

// Each writes the whole file or leaves the old one; returns the reason on failure.
std::optional<std::string> WriteCompositionFile(const std::filesystem::path& path, const CompositionList& list);
std::optional<std::string> WritePrintList(const std::filesystem::path& path, const CompositionList& list);

// A slot's survey file as written in a list file: "\" or "/", and a relative
// path taken from the folder of the list file.
std::filesystem::path ResolveSlotPath(const std::string& slotPath, const std::filesystem::path& listFile);

}  // namespace qz
