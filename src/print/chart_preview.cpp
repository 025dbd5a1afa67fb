#include "print/chart_preview.h"

#include "common/number_format.h"
#include "document/survey.h"

namespace qz {
namespace {

// The base line stands this far above the bottom margin.
constexpr double kBaseLineAboveMarginMm = 5;
// Printing shifts the chart left by this (times the zoom): the old printers
// could not print the outer 4 mm and placed the page origin that far in.
constexpr double kPrinterOriginInsetMm = 4;

}  // namespace

double PrintingLeftOffset(double screenLeftOffset, double zoom) {
    const double magnification = zoom / 100;
    // The offset rule of printing assumes an origin 4 mm in from the paper's
    // edge; the page here starts at the edge, so that inset is added back
    // (as chart millimetres: divided by the magnification). At 100 % the
    // chart then stands at the left offset from the paper's edge.
    return screenLeftOffset - kPrinterOriginInsetMm * magnification + kPrinterOriginInsetMm / magnification;
}

ChartPreview::ChartPreview(double pageWidthMm, double pageHeightMm, double pictureWidth, const Survey& survey)
    : pageWidthMm_(pageWidthMm),
      pageHeightMm_(pageHeightMm),
      pictureWidth_(pictureWidth),
      LftMgn_(survey.LftMgn),
      BtmMgn_(survey.BtmMgn) {
    magnification_ = pictureWidth_ / pageWidthMm_;
    BaseOffset_ = homeBaseOffset_ = baseOffsetAt(100);
    LeftOffset_ = homeLeftOffset_ = LftMgn_;
}

double ChartPreview::baseOffsetAt(double zoom) const {
    // Keeps the base line at the same place on the picture whatever the zoom.
    return (pageHeightMm_ - BtmMgn_ - kBaseLineAboveMarginMm) * 100 / zoom;
}

bool ChartPreview::ApplyZoom(const std::string& zoomText) {
    double zoom = LeadingNumber(zoomText);
    if (!(zoom > 0)) return false;
    zoom_ = zoom;
    magnification_ = pictureWidth_ / pageWidthMm_ * zoom_ / 100;
    BaseOffset_ = baseOffsetAt(zoom_);
    LeftOffset_ = LftMgn_;
    return true;
}

void ChartPreview::Move(PreviewMove move, const std::string& pitchText) {
    double pitch = LeadingNumber(pitchText);
    magnification_ = pictureWidth_ / pageWidthMm_ * zoom_ / 100;
    switch (move) {
        case PreviewMove::kLeft: LeftOffset_ += pitch; break;
        case PreviewMove::kDown: BaseOffset_ -= pitch; break;
        case PreviewMove::kUp: BaseOffset_ += pitch; break;
        case PreviewMove::kRight: LeftOffset_ -= pitch; break;
        case PreviewMove::kHome:
            zoom_ = 100;
            magnification_ = pictureWidth_ / pageWidthMm_;
            LeftOffset_ = homeLeftOffset_;
            BaseOffset_ = homeBaseOffset_;
            break;
    }
}

SurfaceParameters ChartPreview::Screen() const {
    SurfaceParameters p;
    p.magnification = magnification_;
    p.LeftOffset = LeftOffset_;
    p.BaseOffset = BaseOffset_;
    p.widths = LineWidthSet::Screen();
    return p;
}

SurfaceParameters ChartPreview::Printing(const Settings& settings) const {
    SurfaceParameters p;
    p.magnification = zoom_ / 100;
    p.LeftOffset = PrintingLeftOffset(LeftOffset_, zoom_);
    p.BaseOffset = BaseOffset_;
    p.widths = LineWidthSet::Printing(settings);
    return p;
}

}  // namespace qz
