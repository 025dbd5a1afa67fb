#pragma once
// The page a chart file is written on when no paper is named: the smallest
// of A4 portrait, A4 landscape, A3 portrait and A3 landscape on which the
// whole chart lies, printed as the preview prints it at the zoom asked for.
#include "chart/chart_run.h"
#include "chart/extent_surface.h"

#include <functional>
#include <string>

namespace qz {

struct Settings;
struct Survey;

struct Paper {
    const char* name;   // "A4 portrait", ...
    double widthMm, heightMm;
};

struct PaperChoice {
    Paper paper;
    bool fits = true;
    // When nothing holds the chart: its size on A3 landscape at the zoom asked
    // for, and the largest whole zoom (per cent) at which it fits there (0: none).
    double chartWidthMm = 0, chartHeightMm = 0;
    int fittingZoom = 0;
};

// `measure` draws the chart with the parameters (without drawing pixels) and
// gives the extent of what it drew, in millimetres of the page.
using ChartMeasure = std::function<DrawnExtent(const SurfaceParameters&)>;

// Landscape only when `landscape` (the user asked for it), else all four.
PaperChoice ChoosePaper(const Survey& survey, const Settings& settings, const std::string& zoomText, bool landscape,
                        const ChartMeasure& measure);

}  // namespace qz
