#pragma once
// The tests the permeability-test diagram shows, read afresh from the
// survey's test files at every export: missing and unreadable files are
// passed over one by one, as are tests above the ground (interval 0 to 0) and
// pumping or JFT tests that start below the drilled depth.
#include "document/survey.h"
#include "settings/settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qz {

struct DxfTestEntry {
    float top = 0, bottom = 0;        // test interval, m below ground
    int16_t kind = 0;                 // 0 pumping, 1 injection
    float level = 0;                  // water level marked in the test's column, GL-m
    std::optional<float> discharge;   // l/min (or l/min/m with Q-Unit 1); none when undefined
    std::string kText;                // "k=1.23E-5", or "k=－" without a coefficient
};

// The pumping and injection tests ("AQ" extensions) or the steady-state tests
// ("CS"), in file-number order. A steady-state test takes the kind its file
// gives (pumping or injection) and its own discharge.
std::vector<DxfTestEntry> CollectDxfPumpTests(const Survey& survey, const Settings& settings);
// The JFT tests, in file-number order (no discharge, kind 0).
std::vector<DxfTestEntry> CollectDxfJftTests(const Survey& survey, const Settings& settings);

// "k=" and the coefficient with the "0.00E-0" picture.
std::string DxfKText(bool hasCoefficient, float k);

}  // namespace qz
