#include "render/cropped_drawing.h"

#include "chart/extent_surface.h"
#include "chart/forwarding_surface.h"

namespace qz {

namespace {

// Moves everything drawn by the same distance: every position is taken from
// the scale's origin, so moving the origin moves the drawing.
class ShiftedSurface final : public ForwardingSurface {
public:
    ShiftedSurface(Surface& inner, double right, double down) : ForwardingSurface(inner), left_(right), top_(down) {
        inner.SetScale(left_, top_);
    }
    void SetScale(double left, double top) override { inner().SetScale(left + left_, top + top_); }

private:
    double left_, top_;
};

}  // namespace

CroppedDrawing CropToDrawing(const PageSize& page, const SurfaceDrawing& draw, double marginMm) {
    DrawnExtent extent;
    MeasureOnly([&](Surface& measuring) {
        ExtentSurface measured(measuring);
        draw(measured);
        extent = measured.Extent();
    });
    if (extent.empty()) return {page, draw};
    const double right = extent.left - marginMm, down = extent.top - marginMm;
    return {PageSize{extent.width() + 2 * marginMm, extent.height() + 2 * marginMm},
            [draw, right, down](Surface& surface) {
                ShiftedSurface shifted(surface, right, down);
                draw(shifted);
            }};
}

}  // namespace qz
