#pragma once
// FrmView, "プレビュー": the analysis chart on a picture shaped like the
// printer's page, with zoom, moves, printing and bitmap output.
#include "app/preview/current_printer.h"
#include "chart/chart_run.h"
#include "fielddata/field_file_stamps.h"
#include "print/chart_preview.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qz {

struct Settings;
struct Survey;

class FrmView : public QDialog {
    Q_OBJECT
public:
    // What the window asks of the user; tests put their own answers in.
    struct Prompts {
        // The bitmap file name: empty when the user cancels.
        std::function<QString(QWidget* parent, const QString& suggestedName, const QString& filter)> bitmapName;
        // A message the user has to acknowledge.
        std::function<void(QWidget* parent, const QString& message)> tell;
        // A question whose Yes replaces a file: true for Yes. Without it, No.
        std::function<bool(QWidget* parent, const QString& question)> ask;
    };
    static Prompts StandardPrompts();

    FrmView(Survey& survey, const Settings& settings, CurrentPrinter& printer, QWidget* parent = nullptr,
            Prompts prompts = StandardPrompts());

    // Types the zoom into its box and presses Enter; false (and the picture
    // unchanged) when it is no positive number.
    bool EnterZoom(const QString& zoomText);
    // Prints the chart at the zoom of the picture, through the current
    // printer; returns why it was not printed.
    std::optional<QString> PrintChart();

    // The picture as drawn last.
    const QImage& picture() const { return image_; }
    const ChartPreview& preview() const { return preview_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls(QSize pictureSize);
    void Draw(bool redraw);
    bool OnZoom();
    void OnMove(PreviewMove move);
    void OnPrint();
    void OnBitmap();

    Survey& survey_;
    const Settings& settings_;
    CurrentPrinter& printer_;
    Prompts prompts_;
    ChartPreview preview_;
    ChartCarryOver carryOver_;
    QImage image_;
    std::vector<std::optional<FileStamp>> fieldStamps_;   // of the files the picture was drawn from

    QLabel* Picture1 = nullptr;
    QLineEdit* Resize1 = nullptr;
    QLineEdit* TxtPitch = nullptr;
};

}  // namespace qz
