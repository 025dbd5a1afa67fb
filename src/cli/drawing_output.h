#pragma once
// The kinds of file a drawing command writes, told by the output's extension.
#include <filesystem>
#include <optional>

namespace qz::cli {

enum class Output { kPng, kBmp, kPdf, kSvg, kJsonLines };

// .png, .bmp, .pdf, .svg or .jsonl in any case; nothing for another extension.
std::optional<Output> OutputOf(const std::filesystem::path& path);

}  // namespace qz::cli
