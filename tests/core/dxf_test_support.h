#pragma once
// Helpers for reading back what the DXF writer produced.
#include "dxf/dxf_entities.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace qz::test {

// One entity record: its group-code / value lines from "  0" up to the next "  0".
using DxfRecord = std::vector<std::string>;

// The records of an entity line list (VERTEX and SEQEND are records of their own).
std::vector<DxfRecord> SplitRecords(const std::vector<std::string>& lines);
// Records of one type ("LINE", "TEXT", ...), optionally on one layer only.
std::vector<DxfRecord> RecordsOf(const std::vector<std::string>& lines, const std::string& type,
                                 const std::string& layer = "");
// The value after the first line that holds `code` (group codes right-aligned).
std::string ValueOf(const DxfRecord& record, const std::string& code);

// Runs Debian's Python with ezdxf on the file: reads it without naming the
// encoding (the header's code page must make the Japanese texts decode),
// audits it and compares the entity counts. Returns the problems found, empty
// when none.
std::string EzdxfProblems(const std::filesystem::path& file, const DxfEntityCounts& counts);

// A fresh folder under the test temporary directory.
std::filesystem::path ScratchFolder(const std::string& name);

}  // namespace qz::test
