#pragma once
// One DXF export: header and tables, the composition, and the file written in
// one piece (Shift-JIS, CR LF, replacing the target only when the whole file
// could be written).
#include "common/depth_limit.h"
#include "document/survey.h"
#include "dxf/dxf_entities.h"
#include "dxf/dxf_settings.h"
#include "dxf/dxf_tables.h"
#include "settings/settings.h"

#include <filesystem>
#include <optional>
#include <string>

namespace qz {

// Deeper holes than this are refused rather than drawn tick by tick.
inline constexpr float kMaxDrawnDepth = kDepthLimitMetres;

struct DxfDrawing {
    DxfTables tables;
    DxfEntityList entities;
};

// Builds the whole drawing in memory with the scale factor of `dxf`.
DxfDrawing ComposeDxfDrawing(const Survey& survey, const Settings& settings, const DxfSettings& dxf);

// The file text (UTF-8, CR LF) of a drawing.
std::string DxfFileText(const DxfDrawing& drawing);

// Composes and writes; returns the reason when the file could not be written
// or the survey's drilled depth cannot be drawn (the target is then left as it was). `counts`, when given, receives what
// the composition wrote.
std::optional<std::string> ExportDxf(const std::filesystem::path& path, const Survey& survey, const Settings& settings,
                                     const DxfSettings& dxf, DxfEntityCounts* counts = nullptr);

}  // namespace qz
