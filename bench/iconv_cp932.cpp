/*
 * Converts CP932 to UTF-8 and back through iconv, keeping one converter per direction in each
 * thread. Decoding copies ASCII straight across, finding the next high byte eight bytes at a time,
 * and sends only the runs around high bytes through iconv. Each undecodable byte becomes U+FFFD
 * and decoding resumes after it. Encoding gives nullopt at the first unconvertible character.
 */
#include "iconv_cp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace qz::bench {
namespace {

// Owns one iconv descriptor; copying is deleted so it is closed exactly once, and a failed open
// throws.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert CP932");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as possible; stops at the first bad sequence and reports its offset.
    bool convert(std::string_view in, std::string& out, size_t& badOffset) {
        // Resets the shift state so an earlier failed call cannot affect this one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buffer[4096];
        while (srcLeft > 0) {
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, dst - buffer);
            // E2BIG only means the 4 KB buffer filled; it was drained above, so the loop goes on.
            // Any other error reports the offset from the start of `in`, and output before it is
            // already appended.
            if (r == static_cast<size_t>(-1) && errno != E2BIG) {
                badOffset = in.size() - srcLeft;
                return false;
            }
        }
        return true;
    }

private:
    iconv_t cd_;
};

// Returns the index of the first byte ≥ 0x80 at or after `from`, or the size when there is none.
size_t FirstHighByte(std::string_view text, size_t from) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    size_t i = from;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        if (word & kHighBits) break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    return i;
}

}  // namespace

std::string IconvCp932ToUtf8(std::string_view cp932) {
    static thread_local Converter converter("UTF-8", "CP932");
    std::string out;
    out.reserve(cp932.size() + cp932.size() / 4);
    // ASCII is copied as it is and only the runs around other bytes go through iconv.
    auto high = [&](size_t i) { return static_cast<unsigned char>(cp932[i]) >= 0x80; };
    size_t i = 0;
    while (i < cp932.size()) {
        size_t start = i;
        i = FirstHighByte(cp932, i);
        out.append(cp932.substr(start, i - start));
        if (i == cp932.size()) break;
        // The run continues while a byte or its predecessor is high, so a lead byte's ASCII-range
        // trail byte stays with it. In 0x83 0x41 0x41 the run ends before the second 0x41.
        start = i;
        while (i < cp932.size() && (high(i) || high(i - 1))) ++i;
        std::string_view run = cp932.substr(start, i - start);
        while (!run.empty()) {
            size_t bad = 0;
            if (converter.convert(run, out, bad)) break;
            out += "\xEF\xBF\xBD";
            // Skips the bad byte and converts the rest of the run again.
            run.remove_prefix(bad + 1);
        }
    }
    return out;
}

std::optional<std::string> IconvUtf8ToCp932(std::string_view utf8) {
    static thread_local Converter converter("CP932", "UTF-8");
    std::string out;
    size_t bad = 0;
    if (converter.convert(utf8, out, bad)) return out;
    return std::nullopt;
}

}  // namespace qz::bench
