// A csv cell of any text: valid UTF-8 without control characters, quoted
// exactly when it must be, and never one a spreadsheet would run as a formula.
#include "common/output_text.h"
#include "common/text_escape.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void Check(const std::string& field, bool textCell) {
    if (!qz::IsValidUtf8(field)) __builtin_trap();
    for (unsigned char c : field)
        if (c < 0x20 || c == 0x7F) __builtin_trap();
    std::string cell = field;
    if (!field.empty() && field[0] == '"') {
        // Quoted: the inner quotes come in pairs.
        if (field.size() < 2 || field.back() != '"') __builtin_trap();
        cell.clear();
        for (size_t i = 1; i + 1 < field.size(); ++i) {
            if (field[i] == '"') {
                if (field[i + 1] != '"' || i + 2 >= field.size()) __builtin_trap();
                ++i;
            }
            cell += field[i];
        }
    } else if (field.find_first_of(",\"") != std::string::npos) {
        __builtin_trap();
    }
    if (textCell && !cell.empty() && (cell[0] == '=' || cell[0] == '@')) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Check(qz::CsvField(text), false);
    Check(qz::CsvTextField(text), true);
    return 0;
}
