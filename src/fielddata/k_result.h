#pragma once
// A permeability coefficient as the chart shows it: k=3.46×10 with a raised
// -4, from the mantissa text ("0.00") and the exponent text ("0").
#include <string>

namespace qz {

struct KResult {
    std::string mantissa;   // empty: no coefficient ("k: －")
    std::string exponent;
    float value = 0;        // the coefficient; 0 when none

    bool defined() const { return !mantissa.empty(); }
};

// The texts of `k` (already in the unit of k-Unit). A value that is not a
// positive finite single has no coefficient.
KResult KResultOf(double k);

// The unit factor of k-Unit: 1 for cm/s (0), 0.01 for m/s (1).
double KUnitFactor(int kUnit);

}  // namespace qz
