#pragma once
// Steady-state permeability test files (.CS*), versions CST001 (centimetre
// units) and CST002 (metre units): read into the current test together with
// the coefficient and the discharge text, which follow from the last step row.
#include "common/text_file.h"
#include "fielddata/current_test.h"

#include <filesystem>
#include <string>
#include <variant>

namespace qz {

struct Settings;

// The largest step table read; a longer one makes the file unreadable.
inline constexpr int kMaxSteadySteps = 10000;

// A file that cannot be opened, is not tagged CST001 or CST002, ends inside
// its header or a step row, holds a field that is not a number where one is
// expected, or has no step row is a ReadError. A test whose coefficient is
// undefined (a drawdown, length or radius of 0, m × L / r not above 0, a
// rate-time code other than 0 and 1) is read with no coefficient.
// Steady-state tests append nothing to the level store.
std::variant<CurrentTest, ReadError> ReadSteadyTest(const std::filesystem::path& path, const Settings& settings);

std::variant<CurrentTest, ReadError> ParseSteadyTest(const std::string& text, const std::string& file,
                                                     const Settings& settings);

}  // namespace qz
