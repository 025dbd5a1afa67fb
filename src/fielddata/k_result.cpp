#include "fielddata/k_result.h"

#include "common/number_format.h"

#include <cmath>

namespace qz {

double KUnitFactor(int kUnit) { return kUnit == 1 ? 0.01 : 1.0; }

KResult KResultOf(double k) {
    KResult result;
    const float single = static_cast<float>(k);
    if (!std::isfinite(single) || !(single > 0)) return result;
    result.value = single;
    double e = std::floor(std::log10(static_cast<double>(single)));
    std::string mantissa = FormatNumber(single / std::pow(10.0, e), "0.00");
    // A single just below a power of ten (1E-4 is held as 9.9999997E-05)
    // would show as 10.00 × 10^-5: carry into the exponent instead.
    if (mantissa == "10.00") {
        e += 1;
        mantissa = FormatNumber(single / std::pow(10.0, e), "0.00");
    }
    result.mantissa = mantissa;
    result.exponent = FormatNumber(e, "0");
    return result;
}

}  // namespace qz
