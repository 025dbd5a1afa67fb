// Boring exchange data (XML), every DTD version.
#include "boringxml/boring_xml.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qz::ParseBoringXml(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.xml");
    return 0;
}
