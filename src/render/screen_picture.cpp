/*
 * Sizes page pictures from the primary screen's available height.
 */
#include "render/screen_picture.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace qz {

int ScreenHeight() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() : 768;
}

QSize PagePictureSize(const QSizeF& pageMm, int reservedPixels) {
    const int height = std::max(100, static_cast<int>(0.9 * ScreenHeight()) - reservedPixels);
    // The width keeps the page's shape: a 210 × 297 mm page 900 pixels high gets lround(900 × 210
    // / 297) = 636 pixels.
    const int width = std::max(1, static_cast<int>(std::lround(height * pageMm.width() / pageMm.height())));
    return {width, height};
}

}  // namespace qz
