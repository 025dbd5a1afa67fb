#pragma once
// DataSheet, "プレビュー (データシート)": one page of the measurement-record
// sheet on a picture shaped like the printer's page, with a warning line under
// it when the sheet runs off that page. It has no controls; the sheet command
// shows it while it asks whether to print that page.
#include <QDialog>
#include <QImage>
#include <QSizeF>

class QLabel;

namespace qz {

struct Settings;
struct Survey;

class DataSheet : public QDialog {
    Q_OBJECT
public:
    // `pageMm` is the printer's page in its current orientation.
    DataSheet(const Survey& survey, const Settings& settings, QSizeF pageMm, int page, QWidget* parent = nullptr);

    // The page as drawn, and its magnification S (picture millimetres per sheet millimetre).
    const QImage& picture() const { return image_; }
    double magnification() const { return magnification_; }
    // The warning line: empty while the sheet lies on the page.
    QString pageWarning() const;

private:
    QImage image_;
    double magnification_ = 1;
    QLabel* LblPageWarning = nullptr;
};

}  // namespace qz
