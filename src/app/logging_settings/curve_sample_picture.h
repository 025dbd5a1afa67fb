#pragma once
// PicSampl: the sample of one run's curve, drawn the way the chart draws the
// run (chart/logging_curve_look.h). A run without a label shows an empty
// picture.
#include <QWidget>

namespace qz {

class LoggingSettingsModel;

class CurveSamplePicture : public QWidget {
public:
    CurveSamplePicture(const LoggingSettingsModel& model, int run, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const LoggingSettingsModel& model_;
    int run_;
};

}  // namespace qz
