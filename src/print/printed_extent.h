#pragma once
// Where a printed chart lies with other printing parameters. Every point of
// the chart stands at (chart millimetres + offset) × magnification on the
// surface, so a move of the offsets only shifts what was measured, and a
// zoom scales it nearly in proportion (the fonts' sizes are rounded, so not
// exactly).
#include "chart/chart_run.h"
#include "chart/extent_surface.h"

namespace qz {

// The extent `measured` with `measuredWith`, moved and scaled to `wanted`;
// the same extent when the two place the chart alike.
DrawnExtent ExtentAt(const DrawnExtent& measured, const SurfaceParameters& measuredWith,
                     const SurfaceParameters& wanted);

}  // namespace qz
