#pragma once
// QZRSET.INI: key=value lines in the settings folder.
#include "settings/settings.h"

#include <filesystem>
#include <optional>
#include <string>

namespace qz {

inline constexpr const char* kSettingsFileName = "QZRSET.INI";

// The start defaults (the printer values are left to the caller).
Settings StartDefaults();
// Puts the factory defaults into `settings`; values marked as start defaults stay.
void ApplyFactoryDefaults(Settings& settings);
// Copies the values that neither the factory defaults nor the graph options
// dialog touch (scale, title position, water-level marks, recovery-graph
// width, printer, remarks-column and head-diagram switches, remarks width).
void KeepStartOnlyValues(const Settings& from, Settings& into);

// Reads QZRSET.INI from `folder` when it exists; returns whether it existed
// (and could be read). Keys it lacks keep their values.
bool ReadSettingsFile(const std::filesystem::path& folder, Settings& settings);
// The text of QZRSET.INI (UTF-8, CR LF), keys in their fixed order.
std::string SettingsFileText(const Settings& settings);
// Writes QZRSET.INI to `folder`; returns the reason on failure.
std::optional<std::string> WriteSettingsFile(const std::filesystem::path& folder, const Settings& settings);

}  // namespace qz
