#pragma once
// The preview's bitmap save: the file name, and whether the bitmap holds the
// drawing alone (cut to its extent and a margin, drawn afresh at a chosen
// resolution) instead of the picture on the screen.
#include <QString>

#include <utility>

class QWidget;

namespace qz {

struct BitmapChoice {
    // A bare name keeps the screen picture: the choice of a caller that
    // offers no cropping.
    BitmapChoice(QString name = {}, bool crop = false, int dotsPerInch = 300)
        : name(std::move(name)), crop(crop), dotsPerInch(dotsPerInch) {}
    QString name;          // empty: the user cancelled
    bool crop;
    int dotsPerInch;       // of a cropped bitmap
};

// The resolutions a cropped bitmap is offered at; the first is preselected.
inline constexpr int kCroppedBitmapDotsPerInch[] = {300, 150, 600};

// The save dialog with the check box "図の範囲で切り抜く" and its resolution.
BitmapChoice AskBitmapSave(QWidget* parent, const QString& suggestedName, const QString& filter);

}  // namespace qz
