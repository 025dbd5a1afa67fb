#pragma once
// A table written as an Excel workbook (.xlsx) of one sheet: a bold heading
// row that stays in view (frozen), then one row per record. Numbers are
// written as numbers in the cell format of their column, so that Excel sorts
// and sums them; texts as texts. An empty cell is left blank.
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qz {

using XlsxCell = std::variant<std::monostate, double, std::string>;

struct XlsxColumn {
    std::string heading;
    std::string numberFormat;   // Excel cell format of its numbers ("0.00", "0.00E+00"); "" for General
    double width = 10;          // in characters
};

struct XlsxTable {
    std::string sheetName = "Sheet1";
    std::vector<XlsxColumn> columns;
    std::vector<std::vector<XlsxCell>> rows;   // each as many cells as columns (fewer: the rest blank)
};

// Writes the workbook through WriteBytesAtomically; the reason on failure.
std::optional<std::string> WriteXlsxTable(const std::filesystem::path& path, const XlsxTable& table);

}  // namespace qz
