#include "common/xlsx_table.h"

#include "common/output_text.h"
#include "common/text_file.h"
#include "platform/path_text.h"

#include <xlsxwriter.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <system_error>

namespace qz {

namespace {

// libxlsxwriter writes to a file name: the workbook is made in a folder of
// its own in the temporary folder and copied to its place in one piece. The
// folder is made new under a random name (never one that stood there, nor
// one named by the process number, which repeats in containers), so no other
// user's file or planted link can stand at the workbook's name.
std::optional<std::filesystem::path> MakeScratchFolder() {
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error) return std::nullopt;
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        char name[40];
        std::snprintf(name, sizeof name, "quzerin-xlsx-%08x%08x", static_cast<unsigned>(random()),
                      static_cast<unsigned>(random()));
        const std::filesystem::path folder = temporary / name;
        if (std::filesystem::create_directory(folder, error)) {
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                                         error);
            return folder;
        }
    }
    return std::nullopt;
}

std::optional<std::string> XlsxProblem(lxw_error error) {
    if (error == LXW_NO_ERROR) return std::nullopt;
    return std::string("the workbook could not be made: ") + lxw_strerror(error);
}

std::optional<std::string> WriteWorkbook(const std::filesystem::path& scratch, const XlsxTable& table) {
    lxw_workbook* book = workbook_new(Utf8FromPath(scratch).c_str());
    if (!book) return std::string("the workbook could not be started");
    lxw_worksheet* sheet = workbook_add_worksheet(book, CellText(table.sheetName).c_str());
    lxw_format* heading = workbook_add_format(book);
    format_set_bold(heading);
    std::map<std::string, lxw_format*> formats;
    std::vector<lxw_format*> columnFormat(table.columns.size(), nullptr);
    for (size_t c = 0; c < table.columns.size(); ++c) {
        const XlsxColumn& column = table.columns[c];
        if (!column.numberFormat.empty()) {
            lxw_format*& format = formats[column.numberFormat];
            if (!format) {
                format = workbook_add_format(book);
                format_set_num_format(format, column.numberFormat.c_str());
            }
            columnFormat[c] = format;
        }
        const lxw_col_t col = static_cast<lxw_col_t>(c);
        worksheet_set_column(sheet, col, col, column.width, nullptr);
        worksheet_write_string(sheet, 0, col, CellText(column.heading).c_str(), heading);
    }
    worksheet_freeze_panes(sheet, 1, 0);
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const lxw_row_t row = static_cast<lxw_row_t>(r + 1);
        for (size_t c = 0; c < table.rows[r].size() && c < table.columns.size(); ++c) {
            const XlsxCell& cell = table.rows[r][c];
            const lxw_col_t col = static_cast<lxw_col_t>(c);
            if (const double* number = std::get_if<double>(&cell))
                worksheet_write_number(sheet, row, col, *number, columnFormat[c]);
            // The workbook's XML takes only valid UTF-8 without control characters:
            // a file name of Shift-JIS bytes would make Excel call it damaged.
            else if (const std::string* text = std::get_if<std::string>(&cell); text && !text->empty())
                worksheet_write_string(sheet, row, col, CellText(*text).c_str(), nullptr);
        }
    }
    return XlsxProblem(workbook_close(book));
}

}  // namespace

std::optional<std::string> WriteXlsxTable(const std::filesystem::path& path, const XlsxTable& table) {
    const std::optional<std::filesystem::path> folder = MakeScratchFolder();
    if (!folder) return std::string("no folder for the workbook could be made in the temporary folder");
    const std::filesystem::path scratch = *folder / "book.xlsx";
    std::optional<std::string> problem = WriteWorkbook(scratch, table);
    std::string bytes;
    if (!problem) {
        std::ifstream in(scratch, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) problem = "the workbook could not be read back";
    }
    std::error_code ignored;
    std::filesystem::remove_all(*folder, ignored);
    if (problem) return problem;
    return WriteBytesAtomically(path, bytes);
}

}  // namespace qz
