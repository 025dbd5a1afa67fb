#pragma once
// The zoom, moves and home position of the chart preview, and the surface
// parameters they give for the picture and for the printed page.
#include "chart/chart_run.h"

#include <string>

namespace qz {

struct Settings;
struct Survey;

// The left offset of printing at `zoom` for a chart whose left offset on the
// picture is `screenLeftOffset`, on a page whose surface origin is the paper's
// top-left corner (printing runs at magnification zoom / 100).
double PrintingLeftOffset(double screenLeftOffset, double zoom);

enum class PreviewMove { kLeft = 0, kDown = 1, kUp = 2, kRight = 3, kHome = 4 };

class ChartPreview {
public:
    // `pictureWidth` is the picture's inner width in its own surface units;
    // the page is the printer's, in millimetres.
    ChartPreview(double pageWidthMm, double pageHeightMm, double pictureWidth, const Survey& survey);

    // Applies a zoom text (per cent). A text that is no positive number
    // leaves everything as it was and returns false.
    bool ApplyZoom(const std::string& zoomText);
    // A move button with the pitch text (chart millimetres); "◎" goes back
    // to 100 % and the home position.
    void Move(PreviewMove move, const std::string& pitchText);

    double zoom() const { return zoom_; }
    // The parameters of drawing on the picture.
    SurfaceParameters Screen() const;
    // The parameters of printing at the zoom of the picture: magnification 1
    // at 100 %, the printing widths, and a page whose surface origin is the
    // paper's top-left corner.
    SurfaceParameters Printing(const Settings& settings) const;

private:
    double baseOffsetAt(double zoom) const;

    double pageWidthMm_, pageHeightMm_, pictureWidth_;
    double LftMgn_, BtmMgn_;
    double zoom_ = 100;
    double magnification_;
    double LeftOffset_, BaseOffset_;
    double homeLeftOffset_, homeBaseOffset_;
};

}  // namespace qz
