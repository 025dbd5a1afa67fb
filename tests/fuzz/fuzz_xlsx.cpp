// The Excel writer with any texts in its cells: every XML part of the
// workbook it writes stays well-formed, which is what Excel checks first
// (a file name of Shift-JIS bytes once made it report a damaged workbook).
#include "common/xlsx_table.h"
#include "fuzz_support.h"

#include <pugixml.hpp>
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Reads length bytes from at as a little-endian number: the bytes 50 4B 05 06 give 0x06054B50.
uint32_t Little(const std::string& bytes, size_t at, int length) {
    uint32_t value = 0;
    for (int i = length - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Inflates raw deflate data, with negative window bits and no zlib header as zip members hold it,
// in one call, and traps unless exactly size bytes come out.
std::string Inflated(const std::string& bytes, size_t at, size_t compressed, size_t size) {
    std::string out(size, '\0');
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) __builtin_trap();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + at));
    stream.avail_in = static_cast<uInt>(compressed);
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(size);
    const int status = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    if (status != Z_STREAM_END || stream.total_out != size) __builtin_trap();
    return out;
}

// Every member of the zip archive, by the central directory.
void CheckEveryXmlPart(const std::string& zip) {
    // The end-of-central-directory record starts with this signature; searching from the back
    // finds the last one.
    const size_t end = zip.rfind(std::string("PK\x05\x06", 4));
    if (end == std::string::npos) __builtin_trap();
    // Offset 10 holds the total number of entries and offset 16 where the central directory
    // starts.
    const uint32_t entries = Little(zip, end + 10, 2);
    size_t at = Little(zip, end + 16, 4);
    for (uint32_t e = 0; e < entries; ++e) {
        if (Little(zip, at, 4) != 0x02014b50) __builtin_trap();
        const uint32_t method = Little(zip, at + 10, 2);
        // Offsets 20 and 24 hold the compressed and uncompressed sizes, and offsets 28 to 32 the
        // lengths of name, extra field and comment.
        const uint32_t compressed = Little(zip, at + 20, 4), size = Little(zip, at + 24, 4);
        const uint32_t nameLength = Little(zip, at + 28, 2), extra = Little(zip, at + 30, 2),
                       comment = Little(zip, at + 32, 2);
        const std::string name = zip.substr(at + 46, nameLength);
        const size_t local = Little(zip, at + 42, 4);
        // Data follows the 30-byte local header plus its own name and extra field, whose lengths
        // are read at 26 and 28 of the local header.
        const size_t data = local + 30 + Little(zip, local + 26, 2) + Little(zip, local + 28, 2);
        at += 46 + nameLength + extra + comment;
        // Method 0 is taken as stored bytes; any other method is treated as deflate.
        const std::string content = method == 0 ? zip.substr(data, size) : Inflated(zip, data, compressed, size);
        if (name.size() < 4 || (name.compare(name.size() - 4, 4, ".xml") != 0 && name.compare(name.size() - 5, 5, ".rels") != 0))
            continue;
        pugi::xml_document document;
        // Any part that pugixml cannot parse as UTF-8 XML traps.
        if (!document.load_buffer(content.data(), content.size(), pugi::parse_default, pugi::encoding_utf8)) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The input is split at line feeds into the texts of a three-column table.
    const std::string input(reinterpret_cast<const char*>(data), size);
    qz::XlsxTable table;
    table.columns = {{"調査", "", 20}, {"k", "0.00E+00", 10}, {"理由", "", 30}};
    std::vector<std::string> texts;
    // At most 60 texts are taken; the test start <= size keeps a trailing empty text, so "a\n"
    // gives "a" and "".
    for (size_t start = 0; start <= input.size() && texts.size() < 60;) {
        const size_t end = std::min(input.find('\n', start), input.size());
        texts.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    // The first text also becomes the first column's heading.
    if (!texts.empty()) table.columns[0].heading = texts[0];
    for (size_t i = 0; i < texts.size(); i += 2) {
        // Texts pair up into rows, with the index of the first text as the number: three texts
        // give (t0, 0, t1) and (t2, 2, empty).
        std::vector<qz::XlsxCell> row{texts[i], static_cast<double>(i), i + 1 < texts.size() ? texts[i + 1] : std::string()};
        table.rows.push_back(std::move(row));
    }
    const std::filesystem::path path = qz::fuzz::ScratchFolder() / "out.xlsx";
    // A true result ends the run before the archive is read back and checked.
    if (qz::WriteXlsxTable(path, table)) return 0;
    std::ifstream in(path, std::ios::binary);
    CheckEveryXmlPart(std::string(std::istreambuf_iterator<char>(in), {}));
    return 0;
}
