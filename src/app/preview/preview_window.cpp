/*
 * Shows the chart as a picture shaped like the printer's page and keeps it current. A full draw
 * (`Draw(false)`) rereads the field files and collects their warnings afresh; zoom, move and fit
 * change `preview_` and redraw with `Draw(true)`, which keeps the warnings already collected. A
 * timer compares file stamps and triggers a full draw when a field file changes. Printing, PDF and
 * bitmap output draw from the same `preview_` parameters and `carryOver_` as the picture. After
 * every draw, the page warnings, the fitted-scale note and the window title are refreshed
 * together.
 */
#include "app/preview/preview_window.h"
#include "app/common/file_dialog_start.h"

#include "app/common/cut_texts_message.h"
#include "app/common/write_protection_question.h"
#include "app/preview/window_page.h"
#include "chart/draw_chart.h"
#include "common/text_file.h"
#include "document/survey.h"
#include "platform/path_text.h"
#include "render/chart_output.h"
#include "render/cropped_drawing.h"
#include "render/chart_printing.h"
#include "render/painter_surface.h"
#include "render/screen_picture.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace qz {
namespace {

// Positions are given in twips; the screen has 15 of them to a pixel.
constexpr int Px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }
// The picture's surface millimetres at the screen's resolution.
constexpr const char* kCaption = "プレビュー";
// Appended to the caption while any page warning exists.
constexpr const char* kPastThePage = "（図が用紙からはみ出しています）";

// The face requested here resolves through the substitutions that the constructor installs before
// any control is built.
QFont UiFont(double points, bool bold = false) {
    QFont font("ＭＳ Ｐゴシック");
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The picture fills the window below the button row and has the page's shape.
}  // namespace

// The question defaults to No, so pressing Enter or closing the box never replaces a file.
FrmView::Prompts FrmView::StandardPrompts() {
    Prompts prompts;
    prompts.bitmapName = &AskBitmapSave;
    prompts.tell = [](QWidget* parent, const QString& message) {
        QMessageBox::warning(parent, "プレビュー", message);
    };
    prompts.ask = [](QWidget* parent, const QString& question) {
        return QMessageBox::warning(parent, "プレビュー", question, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No) == QMessageBox::Yes;
    };
    prompts.pdfName = [](QWidget* parent, const QString& suggestedName, const QString& filter) {
        return QFileDialog::getSaveFileName(parent, "プリンタがありません - 解析図をPDFファイルに保存", suggestedName,
                                            filter);
    };
    return prompts;
}

// `pageMm_` is computed from `drawing_` and `preview_` from `pageMm_`; they are declared in that
// order, so they are initialised in that order.
FrmView::FrmView(Survey& survey, const Settings& settings, CurrentPrinter& printer, QWidget* parent, Prompts prompts)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint),
      survey_(survey),
      settings_(settings),
      printer_(printer),
      prompts_(std::move(prompts)),
      drawing_(survey, settings),
      pageMm_(drawing_.PageMm(printer)),
      preview_(PreviewOfPage(pageMm_, survey)) {
    setObjectName("FrmView");
    setWindowTitle(QString::fromUtf8(kCaption));
    // Installed before the controls are built, so the fonts their widgets request already resolve.
    PainterSurface::InstallFontSubstitutions();
    BuildControls(PreviewPictureSize(pageMm_));
    Draw(false);
    // A test or logging file that changes while the chart is shown (a logger
    // export copied in) is drawn at once.
    fieldStamps_ = FieldFileStamps(survey_);
    // Polls every 400 ms and redraws only when the stamps differ; the timer is parented to the
    // dialog and ends with it.
    auto* watch = new QTimer(this);
    connect(watch, &QTimer::timeout, this, [this] {
        auto stamps = FieldFileStamps(survey_);
        if (stamps == fieldStamps_) return;
        fieldStamps_ = std::move(stamps);
        Draw(false);
    });
    watch->start(400);
}

void FrmView::BuildControls(QSize pictureSize) {
    // The panel in the face colour behind the zoom and move controls.
    auto* panel = new QFrame(this);
    // Px turns twips into pixels; for example, 345 twips become 23 pixels.
    panel->setGeometry(Px(1800), 0, Px(3400), Px(345));
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Button);

    auto button = [this](const char* name, const QString& text, int left, int width, const QFont& font) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setGeometry(Px(left), 0, Px(width), Px(345));
        b->setFont(font);
        // Without auto-default, Enter in a box does not click a button.
        b->setAutoDefault(false);
        return b;
    };
    auto label = [this](const QString& text, int left, int top, const QFont& font) {
        auto* l = new QLabel(text, this);
        l->setFont(font);
        l->adjustSize();
        l->move(Px(left), Px(top));
        return l;
    };
    // Both boxes start at "100", and the dialog's event filter watches their focus.
    auto box = [this](const char* name, int left) {
        auto* e = new QLineEdit("100", this);
        e->setObjectName(name);
        e->setAlignment(Qt::AlignCenter);
        e->setGeometry(Px(left), Px(15), Px(435), Px(285));
        e->setFont(UiFont(9.75));
        e->installEventFilter(this);
        return e;
    };

    QPushButton* print = button("Command1_0", "印刷(&P)", 30, 795, UiFont(9.75));
    QPushButton* close = button("Command1_1", "閉じる(&C)", 825, 915, UiFont(9.75));
    Resize1 = box("Resize1", 1830);
    label("％", 2295, 75, UiFont(9.75));
    const struct { const char* name; const char* text; int left; PreviewMove move; } moves[] = {
        {"CmdIdou_0", "←", 2490, PreviewMove::kLeft}, {"CmdIdou_1", "↓", 2835, PreviewMove::kDown},
        {"CmdIdou_4", "◎", 3180, PreviewMove::kHome}, {"CmdIdou_2", "↑", 3525, PreviewMove::kUp},
        {"CmdIdou_3", "→", 3870, PreviewMove::kRight},
    };
    for (const auto& m : moves) {
        bool home = m.move == PreviewMove::kHome;
        QPushButton* b = button(m.name, m.text, m.left, 345, UiFont(home ? 9 : 8.25, true));
        // The direction is captured by value, so each button's handler keeps its own move.
        connect(b, &QPushButton::clicked, this, [this, move = m.move] { OnMove(move); });
    }
    label("ピッチ", 4230, 90, UiFont(8.25));
    TxtPitch = box("TxtPitch", 4650);
    label("mm", 5115, 105, UiFont(8.25));
    QPushButton* bitmap = button("CmdBMP", "bmp出力(&B)", 5520, 1125, UiFont(9.75));
    QPushButton* fit = button("CmdFit", "用紙に合わせる", 6675, 1500, UiFont(9.75));

    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(Px(30), Px(360), pictureSize.width(), pictureSize.height());
    image_ = QImage(pictureSize, QImage::Format_RGB32);
    // Gives the image the screen resolution as dots per metre; for example, 96 dpi would be 3780.
    // Painting onto the image can then find the resolution from the image itself.
    const int dotsPerMetre = static_cast<int>(std::lround(kScreenDotsPerInch / 0.0254));
    image_.setDotsPerMeterX(dotsPerMetre);
    image_.setDotsPerMeterY(dotsPerMetre);

    // One line under the picture says when the printed chart would not lie on its page.
    LblPageWarning = new QLabel(this);
    LblPageWarning->setObjectName("PageWarning");
    LblPageWarning->setWordWrap(true);
    LblPageWarning->setFont(UiFont(9));
    LblPageWarning->setStyleSheet("color: #b00000");
    LblPageWarning->setGeometry(Px(30), Picture1->geometry().bottom() + Px(30), pictureSize.width(), Px(420));
    LblPageWarning->hide();

    QScreen* screen = QApplication::primaryScreen();
    int screenHeight = screen ? screen->availableGeometry().height() : 768;
    // The width is 90 % of the available screen height, less the button row, times the page's
    // width-to-height ratio. On a 1000-pixel-high screen with a 210 × 297 mm page this is (900 −
    // 33) × 210 / 297 ≈ 613.
    int width = static_cast<int>((0.9 * screenHeight - Px(500)) * pageMm_.width() / pageMm_.height());
    // The width never falls below the row of controls (550 px) or the picture's right edge plus a
    // margin.
    width = std::max({width, Px(8250), Picture1->geometry().right() + Px(30)});
    LblPageWarning->setFixedWidth(width - Px(60));
    // The dialog cannot be resized, and its height ends just below the warning line.
    setFixedSize(width, LblPageWarning->geometry().bottom() + Px(60));
    if (screen) move(screen->availableGeometry().center() - rect().center());

    connect(print, &QPushButton::clicked, this, &FrmView::OnPrint);
    connect(close, &QPushButton::clicked, this, &FrmView::accept);
    connect(bitmap, &QPushButton::clicked, this, &FrmView::OnBitmap);
    connect(fit, &QPushButton::clicked, this, &FrmView::FitToPage);
    connect(Resize1, &QLineEdit::returnPressed, this, &FrmView::OnZoom);
    // Leaving a box with a text that is no number is refused there; a number
    // left in the zoom box is used when Enter is pressed, as before.
    connect(Resize1, &QLineEdit::editingFinished, this, [this] {
        TakeBoxNumber(Resize1, refusal_, QString::fromStdString(ZoomText(preview_.zoom())), true);
    });
    connect(TxtPitch, &QLineEdit::editingFinished, this, [this] {
        // A pitch that is accepted becomes the fallback for the next refusal.
        if (TakeBoxNumber(TxtPitch, refusal_, pitchInEffect_, false)) pitchInEffect_ = TxtPitch->text();
    });
}

void FrmView::Draw(bool redraw) {
    // A full drawing reads the files again: what they cut is collected afresh.
    if (!redraw) carryOver_.warnings.clear();
    drawing_.DrawPicture(image_, preview_, carryOver_, redraw);
    std::vector<FileWarning> fresh;
    // Only warnings not yet told are printed; `fileWarningsTold_` grows so each one is printed
    // once while the window is open.
    for (const FileWarning& warning : carryOver_.warnings)
        if (std::find(fileWarningsTold_.begin(), fileWarningsTold_.end(), warning) == fileWarningsTold_.end())
            fresh.push_back(warning);
    AddWarningsOnce(fileWarningsTold_, fresh);
    PrintCutTexts(fresh);
    Picture1->setPixmap(QPixmap::fromImage(image_));
    ShowPageRule();
}

void FrmView::ShowPageRule() {
    std::vector<PageWarning> warnings = drawing_.PageWarnings(preview_, pageMm_, carryOver_);
    QStringList notes;
    // A `fittedZoom_` of 0 means the picture was never fitted. Any other zoom drops the scale
    // note.
    if (fittedZoom_ > 0 && preview_.zoom() == fittedZoom_)
        notes << QString::fromStdString(JapaneseScaleNote(fittedZoom_, survey_.scaleDenominator));
    ShowPageWarnings(LblPageWarning, warnings, carryOver_.warnings, notes);
    pageWarnings_ = warnings;
    setWindowTitle(warnings.empty() ? QString::fromUtf8(kCaption)
                                    : QString::fromUtf8(kCaption) + QString::fromUtf8(kPastThePage));
}

// Empty whenever ShowPageWarnings has hidden the line.
QString FrmView::pageWarning() const { return !LblPageWarning->isHidden() ? LblPageWarning->text() : QString(); }

bool FrmView::FitToPage() {
    const int zoom = drawing_.FittingZoom(pageMm_);
    // A zoom of zero or less means nothing fits, and the box and picture are left untouched.
    if (zoom <= 0) return false;
    fittedZoom_ = zoom;
    // The fitted zoom goes through the box, so it passes the same checks as a typed zoom.
    Resize1->setText(QString::fromStdString(ZoomText(zoom)));
    return OnZoom();
}

bool FrmView::OnZoom() {
    const std::optional<double> zoom =
        TakeBoxNumber(Resize1, refusal_, QString::fromStdString(ZoomText(preview_.zoom())), true);
    // A refused text or a zoom that ApplyZoom rejects returns false before drawing, so the picture
    // stays as it was.
    if (!zoom || !preview_.ApplyZoom(BoxNumberText(*zoom))) return false;
    Draw(true);
    return true;
}

bool FrmView::EnterZoom(const QString& zoomText) {
    Resize1->setText(zoomText);
    return OnZoom();
}

void FrmView::OnMove(PreviewMove move) {
    // A move clicked while the pitch box was just refused waits for a new pitch.
    if (refusal_.HoldsBack()) return;
    // The home move sends a pitch of "0" and never reads the pitch box. Every other move needs an
    // accepted pitch.
    std::string pitch = "0";
    if (move != PreviewMove::kHome) {
        const std::optional<double> typed = TakeBoxNumber(TxtPitch, refusal_, pitchInEffect_, false);
        if (!typed) return;
        pitchInEffect_ = TxtPitch->text();
        pitch = BoxNumberText(*typed);
    }
    preview_.Move(move, pitch);
    // After the home move the zoom box shows 100.
    if (move == PreviewMove::kHome) Resize1->setText("100");
    Draw(true);
}

std::optional<QString> FrmView::PrintChart() { return qz::PrintChart(survey_, settings_, printer_, preview_, carryOver_); }

void FrmView::SaveAsPdf() {
    const QString name = prompts_.pdfName(this, OutputStartPath(survey_.surveyPath, "pdf", "解析図.pdf"),
                                          "PDFファイル (*.pdf);;すべてのファイル (*.*)");
    if (name.isEmpty()) return;
    // The parameters are taken once, so the PDF is drawn at the picture's current zoom and
    // position.
    const SurfaceParameters parameters = preview_.Printing(settings_);
    auto failure = WriteChartPdf(NativePath(name.toStdString()), PageSize{pageMm_.width(), pageMm_.height()},
                                 [&](Surface& surface) {
                                     DrawChart(survey_, settings_, surface, parameters, carryOver_, true);
                                 });
    if (failure) prompts_.tell(this, "保存できませんでした。\n" + name + "\n" + QString::fromStdString(*failure));
}

void FrmView::OnPrint() {
    // Without a printer the page is saved as a PDF on the paper of the picture.
    if (!printer_.isInstalled()) {
        SaveAsPdf();
        return;
    }
    if (auto failure = PrintChart()) prompts_.tell(this, "印刷できませんでした。\n" + *failure);
}

void FrmView::OnBitmap() {
    const BitmapChoice choice = prompts_.bitmapName(this, OutputStartPath(survey_.surveyPath, "bmp", "Bitmap.bmp"),
                                                    "ビットマップファイル (*.bmp);;すべてのファイル (*.*)");
    const QString& name = choice.name;
    if (name.isEmpty()) return;
    // An empty question means the file is not protected. Otherwise, with no `ask` prompt or on No,
    // the method returns before anything is written.
    if (const QString question = WriteProtectedQuestion({NativePath(name.toStdString())});
        !question.isEmpty() && !(prompts_.ask && prompts_.ask(this, question)))
        return;
    // A failed save leaves any file of that name as it was, and says so.
    std::optional<std::string> failure;
    if (!choice.crop) {
        // The uncropped bitmap is the preview image itself, at screen pixels.
        failure = WriteImageFile(PathFromUtf8(name.toStdString()), image_, "BMP");
    } else {
        // The drawing alone as printing draws it at this zoom, at the resolution chosen.
        const SurfaceParameters parameters = preview_.Printing(settings_);
        const CroppedDrawing cropped =
            CropToDrawing(PageSize{pageMm_.width(), pageMm_.height()}, [&](Surface& surface) {
                DrawChart(survey_, settings_, surface, parameters, carryOver_, true);
            });
        // The cropped bitmap is drawn anew at the resolution the user chose, not copied from the
        // picture.
        failure = WriteChartImage(PathFromUtf8(name.toStdString()), "BMP", cropped.page, choice.dotsPerInch,
                                  cropped.draw);
    }
    if (failure) prompts_.tell(this, "保存できませんでした。\n" + name + "\n" + QString::fromStdString(*failure));
}

bool FrmView::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == Resize1 || watched == TxtPitch) && event->type() == QEvent::FocusIn) {
        auto* box = static_cast<QLineEdit*>(watched);
        // Tells `refusal_` which box now has the focus.
        refusal_.Entered(box);
        // Deferred to the event loop, so it runs after the focus change and the click that caused
        // it; otherwise the click could clear the selection at once.
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    // The event is always passed on and never consumed here.
    return QDialog::eventFilter(watched, event);
}

FrmView::~FrmView() {
    // Removes every connection from the box to this dialog, including the editingFinished
    // handlers.
    Resize1->disconnect(this);
    TxtPitch->disconnect(this);
}

}  // namespace qz
