/*
 * Maps an output path's extension to the kind of drawing file, after folding ASCII letters to
 * lower case, so "PLOT.PNG" and "plot.png" both give kPng and ".tif" gives nothing.
 */
#include "cli/drawing_output.h"
#include "platform/path_text.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace qz::cli {

std::optional<Output> OutputOf(const std::filesystem::path& path) {
    std::string ext = Utf8FromPath(path.extension());
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".png") return Output::kPng;
    if (ext == ".bmp") return Output::kBmp;
    if (ext == ".pdf") return Output::kPdf;
    if (ext == ".svg") return Output::kSvg;
    if (ext == ".jsonl") return Output::kJsonLines;
    return std::nullopt;
}

}  // namespace qz::cli
