/*
 * Measures a text's width as half an em per single-byte character, one em otherwise.
 */
#include "chart/fixed_metrics_surface.h"

#include "chart/text_units.h"

namespace qz {

double FixedMetricsSurface::MeasureWidth(const std::string& text) {
    double ems = 0;
    for (char32_t c : Utf8Characters(text)) ems += IsSingleByteCharacter(c) ? 0.5 : 1.0;
    return ems * Em();
}

}  // namespace qz
