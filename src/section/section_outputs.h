#pragma once
// The section as JSON lines (docs/section.md) and as a DXF drawing (R12,
// ANSI_932, one layer per element kind; patterns as lines and circles).
#include "dxf/dxf_entities.h"
#include "section/section_drawing.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace qz {

// One JSON object per line, each ended by "\n": a {"op":"borehole",...} line
// before each borehole's shapes, coordinates in section millimetres.
std::string SectionJsonLines(const SectionDrawing& drawing);

// Entities written per layer, in SectionLayer order.
using SectionDxfCounts = std::array<int, kSectionLayers>;

// The whole DXF file's text (UTF-8, CR LF); drawing units are section millimetres.
std::string SectionDxfText(const SectionDrawing& drawing, SectionDxfCounts* counts = nullptr);
// Writes the DXF file in one piece (Shift-JIS); the reason on failure, the old file whole.
std::optional<std::string> WriteSectionDxf(const std::filesystem::path& path, const SectionDrawing& drawing,
                                           SectionDxfCounts* counts = nullptr);

}  // namespace qz
