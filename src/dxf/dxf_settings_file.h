#pragma once
// QZRDXF.INI: the DXF settings record as comma-separated records, one per
// line. Written in the current layout (tagged "QZR132"); the older untagged
// layout (no permeability-coefficient switch, no JFT layer and row) is read too.
//
// Start-up: after the settings defaults, call ReadDxfSettingsFile on
// DxfSettingsFilePath(folder) right after ReadSettingsFile has read an existing
// QZRSET.INI (the DXF file belongs to the settings reader's last step).
// Exit: after WriteSettingsFile, call WriteDxfSettingsFile only when a DXF file
// was written in this run.
#include "common/text_file.h"
#include "dxf/dxf_settings.h"

#include <filesystem>
#include <optional>
#include <string>

namespace qz {

inline constexpr const char* kDxfSettingsFileName = "QZRDXF.INI";
inline constexpr const char* kDxfSettingsTag = "QZR132";

std::filesystem::path DxfSettingsFilePath(const std::filesystem::path& settingsFolder);

// Values replace the record's fields in file order. A missing field or a field
// of the wrong kind ends the reading quietly: what was read stays, the rest
// keeps its previous value. Returns false when the text is not a DXF settings
// file: neither tagged nor the older layout with all its fields.
bool ReadDxfSettingsText(const std::string& text, DxfSettings& settings);
// Returns the reason when the file does not exist, cannot be read (the record
// is then unchanged) or is not a DXF settings file.
std::optional<ReadError> ReadDxfSettingsFile(const std::filesystem::path& file, DxfSettings& settings);

// The current layout (UTF-8, CR LF).
std::string DxfSettingsFileText(const DxfSettings& settings);
// Writes the file atomically; returns the reason on failure.
std::optional<std::string> WriteDxfSettingsFile(const std::filesystem::path& file, const DxfSettings& settings);

}  // namespace qz
