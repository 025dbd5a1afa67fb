#pragma once
// A drawing cut to what it draws, for figures pasted into a report or a CAD
// sheet: the page that holds the drawing's extent and a white margin all
// round, and the drawing moved onto it at its own scale.
#include "render/chart_output.h"

namespace qz {

inline constexpr double kCropMarginMm = 5;

struct CroppedDrawing {
    PageSize page;
    SurfaceDrawing draw;
};

// Runs the drawing once to measure it (texts measured as the file outputs
// measure them). A drawing that draws nothing keeps `page`.
CroppedDrawing CropToDrawing(const PageSize& page, const SurfaceDrawing& draw, double marginMm = kCropMarginMm);

}  // namespace qz
