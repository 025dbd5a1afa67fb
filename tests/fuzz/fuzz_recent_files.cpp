// The list of recent files, read from any bytes: at most ten paths, none
// empty, none twice, none holding a line break.
#include "app/main/recent_files.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto files = qz::RecentFiles::Parse(std::string(reinterpret_cast<const char*>(data), size));
    if (files.size() > qz::RecentFiles::kMaxFiles) __builtin_trap();
    for (size_t i = 0; i < files.size(); ++i) {
        if (files[i].empty() || files[i].find_first_of("\r\n") != std::string::npos) __builtin_trap();
        if (std::count(files.begin(), files.end(), files[i]) != 1) __builtin_trap();
    }
    return 0;
}
