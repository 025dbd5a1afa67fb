// A JSON string of any text: valid UTF-8, no raw control characters, and a
// string literal that ends exactly where it should.
#include "common/output_text.h"
#include "common/text_escape.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string literal = qz::JsonString(std::string(reinterpret_cast<const char*>(data), size));
    if (!qz::IsValidUtf8(literal) || literal.size() < 2 || literal.front() != '"' || literal.back() != '"') __builtin_trap();
    for (size_t i = 1; i + 1 < literal.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(literal[i]);
        if (c < 0x20) __builtin_trap();
        if (c == '"') __builtin_trap();   // an unescaped quote ends the string early
        if (c == '\\') {
            if (i + 2 >= literal.size() || !std::strchr("\"\\/bfnrtu", literal[i + 1])) __builtin_trap();
            ++i;
        }
    }
    return 0;
}
