/*
 * Re-places a measured chart extent for other printing parameters: each edge is divided by the
 * measured magnification and has the measured offset removed, giving chart millimetres, then gets
 * the wanted offset and magnification applied.
 */
#include "print/printed_extent.h"

namespace qz {

DrawnExtent ExtentAt(const DrawnExtent& measured, const SurfaceParameters& measuredWith,
                     const SurfaceParameters& wanted) {
    if (measured.empty()) return measured;
    if (measuredWith.magnification == wanted.magnification && measuredWith.LeftOffset == wanted.LeftOffset &&
        measuredWith.BaseOffset == wanted.BaseOffset)
        return measured;
    const double from = measuredWith.magnification, to = wanted.magnification;
    // Example: x = 30 measured at magnification 1 with LeftOffset 5 is chart 25; at LeftOffset 8
    // and magnification 2 it becomes (25 + 8) × 2 = 66.
    auto across = [&](double x) { return (x / from - measuredWith.LeftOffset + wanted.LeftOffset) * to; };
    auto down = [&](double y) { return (y / from - measuredWith.BaseOffset + wanted.BaseOffset) * to; };
    DrawnExtent moved;
    moved.left = across(measured.left);
    moved.right = across(measured.right);
    moved.top = down(measured.top);
    moved.bottom = down(measured.bottom);
    return moved;
}

}  // namespace qz
