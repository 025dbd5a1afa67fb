/*
 * Strips a leading UTF-8 byte-order mark, then keeps valid UTF-8 bytes as they are and converts
 * any other bytes from CP932.
 */
#include "boringxml/xml_bytes.h"

#include "common/cp932.h"

namespace qz {

std::string XmlBytesAsUtf8(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
    if (IsValidUtf8(bytes)) return std::string(bytes);
    return Cp932ToUtf8(bytes);
}

}  // namespace qz
