/*
 * Works out the name a strata list is saved under from the extension of the path's file name.
 * ExtensionDot finds the last dot inside the file name only. StrataExtensionKey upper-cases at
 * most three characters after that dot. StrataSaveName keeps a chosen name whose whole extension
 * is CLM, in any case; every other name goes through WithStrataExtension.
 */
#include "app/strata_editor/strata_save_name.h"

#include <cctype>

namespace qz {
namespace {

// Where the file name starts: after the last folder separator.
size_t FileNameStart(std::string_view path) {
    size_t separator = path.find_last_of("\\/");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

// The position of the file name's last ".", npos when it has none.
size_t ExtensionDot(std::string_view path) {
    size_t dot = path.rfind('.');
    // A dot before the file name belongs to a folder: in "a.b\c" the dot is at 1 and the name
    // starts at 4, so npos is returned.
    if (dot == std::string_view::npos || dot < FileNameStart(path)) return std::string_view::npos;
    return dot;
}

}  // namespace

std::string StrataExtensionKey(std::string_view path) {
    size_t dot = ExtensionDot(path);
    if (dot == std::string_view::npos) return {};
    // Only three characters are kept, so "x.clmx" also gives "CLM".
    std::string key(path.substr(dot + 1, 3));
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

std::string WithStrataExtension(std::string_view path) {
    size_t dot = ExtensionDot(path);
    // With no dot, substr(0, npos) keeps the whole path, so "bh1" becomes "bh1.CLM" and "bh1.txt"
    // becomes "bh1.CLM".
    return std::string(path.substr(0, dot)) + ".CLM";
}

std::string StrataSaveName(std::string_view chosen) {
    size_t dot = ExtensionDot(chosen);
    if (dot != std::string_view::npos) {
        std::string extension(chosen.substr(dot + 1));
        for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The whole extension is compared, so "bh1.clmx" is not kept and becomes "bh1.CLM".
        if (extension == "CLM") return std::string(chosen);
    }
    return WithStrataExtension(chosen);
}

}  // namespace qz
