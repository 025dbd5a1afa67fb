#include "composition/nup_placement.h"

#include "common/number_format.h"
#include "print/chart_preview.h"

namespace qz {
namespace {

// A slot's y is measured from a line this far above the paper's bottom edge.
constexpr double kBaseLineAboveBottomMm = 5;

}  // namespace

NupPlacement::NupPlacement(double pageWidthMm, double pageHeightMm, double pictureWidth)
    : pageWidthMm_(pageWidthMm), pageHeightMm_(pageHeightMm), pictureWidth_(pictureWidth) {}

bool NupPlacement::ApplyZoom(const std::string& zoomText) {
    const double zoom = LeadingNumber(zoomText);
    if (!(zoom > 0)) return false;
    zoom_ = zoom;
    return true;
}

double NupPlacement::baseOffset(const CompositionSlot& slot) const {
    // Chart millimetres down to the base line: at the zoom's magnification the
    // line 5 mm above the bottom edge stays where it is on the page.
    return (pageHeightMm_ - kBaseLineAboveBottomMm) * 100 / zoom_ - slot.y;
}

SurfaceParameters NupPlacement::Screen(const CompositionSlot& slot) const {
    SurfaceParameters p;
    p.magnification = pictureWidth_ / pageWidthMm_ * zoom_ / 100;
    p.LeftOffset = slot.x;
    p.BaseOffset = baseOffset(slot);
    p.widths = LineWidthSet::Screen();
    return p;
}

SurfaceParameters NupPlacement::Printing(const CompositionSlot& slot, const Settings& settings) const {
    SurfaceParameters p;
    p.magnification = zoom_ / 100;
    p.LeftOffset = PrintingLeftOffset(slot.x, zoom_);
    p.BaseOffset = baseOffset(slot);
    p.widths = LineWidthSet::Printing(settings);
    return p;
}

}  // namespace qz
