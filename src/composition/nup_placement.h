#pragma once
// Where each chart of an N-up page stands: the surface parameters of a slot
// on the window's picture and on the printed sheet, at the zoom of the picture.
#include "chart/chart_run.h"
#include "composition/composition_list.h"

#include <string>

namespace qz {

struct Settings;

class NupPlacement {
public:
    // `pictureWidth` is the picture's inner width in its own surface units;
    // the page is the printer's, in millimetres.
    NupPlacement(double pageWidthMm, double pageHeightMm, double pictureWidth);

    // Applies a zoom text (per cent). A text that is no positive number
    // leaves the zoom as it was and returns false.
    bool ApplyZoom(const std::string& zoomText);
    double zoom() const { return zoom_; }

    // The slot's chart on the picture: the whole page width fits the picture
    // at 100 %, and a zoom scales every chart and every slot's distance from
    // the left edge and from the line 5 mm above the bottom edge.
    SurfaceParameters Screen(const CompositionSlot& slot) const;
    // The slot's chart on the sheet: magnification 1 at 100 %, the printing
    // widths, the surface origin at the paper's top-left corner.
    SurfaceParameters Printing(const CompositionSlot& slot, const Settings& settings) const;

private:
    double baseOffset(const CompositionSlot& slot) const;

    double pageWidthMm_, pageHeightMm_, pictureWidth_;
    double zoom_ = 100;
};

}  // namespace qz
