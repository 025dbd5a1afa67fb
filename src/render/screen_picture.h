#pragma once
// The picture of a page in the preview, N-up and record-sheet windows: drawn
// at the screen's 96 dots per inch, as tall as 90 % of the screen allows.
#include <QSize>
#include <QSizeF>

namespace qz {

inline constexpr double kScreenDotsPerInch = 96;

// The available height of the primary screen in pixels (768 without one).
int ScreenHeight();

// The picture of a page of `pageMm` in a window 90 % of the screen high, less
// `reservedPixels` for what stands above and below it; it has the page's shape.
QSize PagePictureSize(const QSizeF& pageMm, int reservedPixels);

}  // namespace qz
