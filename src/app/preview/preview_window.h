#pragma once
// FrmView, "プレビュー": the analysis chart on a picture shaped like the
// printer's page, with zoom, moves, printing and bitmap output.
#include "app/preview/bitmap_save_dialog.h"
#include "render/current_printer.h"
#include "render/preview_drawing.h"
#include "chart/chart_run.h"
#include "fielddata/field_file_stamps.h"
#include "print/chart_preview.h"
#include "print/page_rule.h"

#include "app/common/field_refusal.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <optional>
#include <vector>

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
        // The bitmap file name (empty when the user cancels) and whether the
        // bitmap is cut to the drawing.
        std::function<BitmapChoice(QWidget* parent, const QString& suggestedName, const QString& filter)> bitmapName;
        // A message the user has to acknowledge.
        std::function<void(QWidget* parent, const QString& message)> tell;
        // A question whose Yes replaces a file: true for Yes. Without it, No.
        std::function<bool(QWidget* parent, const QString& question)> ask;
        // With no printer: the PDF file to save the page in; empty when the user cancels.
        std::function<QString(QWidget* parent, const QString& suggestedName, const QString& filter)> pdfName;
    };
    static Prompts StandardPrompts();

    FrmView(Survey& survey, const Settings& settings, CurrentPrinter& printer, QWidget* parent = nullptr,
            Prompts prompts = StandardPrompts());
    // The boxes lose the focus as they go: their checks must not run on a window half gone.
    ~FrmView() override;

    // Types the zoom into its box and presses Enter; false (and the picture
    // unchanged) when it is no positive number.
    bool EnterZoom(const QString& zoomText);
    // Prints the chart at the zoom of the picture, through the current
    // printer; returns why it was not printed.
    std::optional<QString> PrintChart();
    // "用紙に合わせる": the largest whole zoom at which the printed chart lies
    // on the page, entered as the zoom; false when not even 1 % fits.
    bool FitToPage();

    // The picture as drawn last.
    const QImage& picture() const { return image_; }
    const ChartPreview& preview() const { return preview_; }
    // The page the picture stands for, in millimetres.
    QSizeF pageSizeMm() const { return pageMm_; }
    // The warning line: empty while the printed chart lies on its page.
    QString pageWarning() const;
    // The same as data, for a caller that names the output itself.
    const std::vector<PageWarning>& pageWarnings() const { return pageWarnings_; }
    // What the field files of the last drawing had to give up (texts cut
    // where they were read); the warning line shows them too.
    const std::vector<FileWarning>& fileWarnings() const { return carryOver_.warnings; }
    // The chart runs drawn so far, on the picture and to measure the printed
    // page (not printing): a picture costs one unless the page is measured anew.
    int chartRuns() const { return drawing_.chartRuns(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls(QSize pictureSize);
    void Draw(bool redraw);
    bool OnZoom();
    void OnMove(PreviewMove move);
    void OnPrint();
    void OnBitmap();
    void SaveAsPdf();
    void ShowPageRule();

    Survey& survey_;
    const Settings& settings_;
    CurrentPrinter& printer_;
    Prompts prompts_;
    // Before the page: the page may be chosen by what the chart covers.
    PreviewDrawing drawing_;
    QSizeF pageMm_;
    ChartPreview preview_;
    ChartCarryOver carryOver_;
    std::vector<PageWarning> pageWarnings_;
    // The zoom "用紙に合わせる" chose; its scale note stands on the warning
    // line while the picture stays at that zoom.
    double fittedZoom_ = 0;
    // The zoom and pitch boxes refuse what is no number where it is typed.
    FieldRefusal refusal_;
    QString pitchInEffect_ = "100";
    std::vector<FileWarning> fileWarningsTold_;   // on standard error, once each while the window is open
    QImage image_;
    std::vector<std::optional<FileStamp>> fieldStamps_;   // of the files the picture was drawn from

    QLabel* Picture1 = nullptr;
    QLineEdit* Resize1 = nullptr;
    QLineEdit* TxtPitch = nullptr;
    QLabel* LblPageWarning = nullptr;
};

}  // namespace qz
