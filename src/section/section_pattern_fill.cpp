/*
 * Fills a rectangle with a soil pattern drawn as lines and circles through the pen.
 * FillSoilPattern picks a routine by pattern and passes its fixed steps and radii. Each routine
 * places its lines on multiples of a step counted from zero rather than from the rectangle's edge,
 * then clips them to the rectangle.
 */
#include "section/section_pattern_fill.h"

#include <algorithm>
#include <cmath>

namespace qz {
namespace {

// Rows of a pattern: the heights k × step that lie strictly inside the rectangle.
template <typename Each>
void ForEachRow(double bottom, double top, double step, Each each) {
    // k starts at the first multiple above bottom, so rows lying on the bottom or top edge are
    // skipped: bottom 2, top 5 and step 1 give rows 3 and 4 only.
    for (long k = static_cast<long>(std::floor(bottom / step)) + 1; k * step < top; ++k) each(k, k * step);
}

void HorizontalLines(double left, double right, double bottom, double top, double step, SectionPen& pen) {
    ForEachRow(bottom, top, step, [&](long, double y) { pen.Line(left, y, right, y); });
}

void Bricks(double left, double right, double bottom, double top, SectionPen& pen) {
    constexpr double kCourse = 1.5;
    const double width = right - left;
    ForEachRow(bottom, top, kCourse, [&](long, double y) { pen.Line(left, y, right, y); });
    // The joints of each course, staggered against the course below.
    for (long k = static_cast<long>(std::floor(bottom / kCourse)); k * kCourse < top; ++k) {
        const double low = std::max(bottom, k * kCourse), high = std::min(top, (k + 1) * kCourse);
        // Courses thinner than 0.2 inside the rectangle get no joints.
        if (high - low < 0.2) continue;
        // Even courses take joints at a quarter and three quarters of the width, odd ones at the
        // middle, so the joints alternate from course to course.
        const bool even = k % 2 == 0;
        for (double share : even ? std::vector<double>{0.25, 0.75} : std::vector<double>{0.5})
            pen.Line(left + width * share, low, left + width * share, high);
    }
}

void CrossHatch(double left, double right, double bottom, double top, SectionPen& pen) {
    constexpr double kSpacing = 1.5;
    // Lines y = x - c rising to the right, and y = c - x falling.
    for (long k = static_cast<long>(std::floor((left - top) / kSpacing)); k * kSpacing < right - bottom; ++k) {
        const double c = k * kSpacing;
        const double from = std::max(left, bottom + c), to = std::min(right, top + c);
        if (to - from > 0.05) pen.Line(from, from - c, to, to - c);
    }
    // For y = c - x, c = x + y runs from left + bottom to right + top, and the clipping is the
    // same.
    for (long k = static_cast<long>(std::floor((left + bottom) / kSpacing)); k * kSpacing < right + top; ++k) {
        const double c = k * kSpacing;
        const double from = std::max(left, c - top), to = std::min(right, c - bottom);
        if (to - from > 0.05) pen.Line(from, c - from, to, c - to);
    }
}

// Rings on staggered rows, each wholly inside the rectangle.
void Rings(double left, double right, double bottom, double top, double step, double radius, SectionPen& pen) {
    ForEachRow(bottom, top, step, [&](long row, double y) {
        // A row whose rings would cross the bottom or top edge is left out entirely rather than
        // cut.
        if (y - radius < bottom || y + radius > top) return;
        // Odd rows are shifted by half a step, so rings sit staggered against the row below.
        const double shift = row % 2 == 0 ? 0 : step / 2;
        for (long k = static_cast<long>(std::floor((left - shift) / step)); k * step + shift < right; ++k) {
            const double x = k * step + shift;
            if (x - radius >= left && x + radius <= right) pen.Circle(x, y, radius);
        }
    });
}

}  // namespace

void FillSoilPattern(SoilPattern pattern, double left, double right, double bottom, double top, SectionPen& pen) {
    switch (pattern) {
        case SoilPattern::kNone: return;
        case SoilPattern::kBrick: Bricks(left, right, bottom, top, pen); return;
        case SoilPattern::kCrossHatch: CrossHatch(left, right, bottom, top, pen); return;
        case SoilPattern::kCircles: Rings(left, right, bottom, top, 1.6, 0.5, pen); return;
        case SoilPattern::kDots: Rings(left, right, bottom, top, 1.0, 0.12, pen); return;
        case SoilPattern::kHorizontalLines: HorizontalLines(left, right, bottom, top, 1.0, pen); return;
    }
}

}  // namespace qz
