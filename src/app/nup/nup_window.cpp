/*
 * Shows every slot's chart of the composition list on one picture shaped like the page, and sends
 * the same page to the printer, a PDF or a bitmap file. The constructor reads each slot's survey
 * once for measuring the page, then builds the controls and draws. Each later drawing (zoom,
 * print, PDF) calls DrawNupPage again, which refills leftOut_ and adds to cutTexts_.
 * TellAfterDrawing then reports only failures not yet named, using told_ and cutTextsTold_.
 * placement_ holds the zoom and maps each slot to screen or printer positions, and ShowPageRule
 * rebuilds the warning line after every screen drawing.
 */
#include "app/nup/nup_window.h"

#include "app/common/cut_texts_message.h"
#include "app/common/dialog_service.h"
#include "app/common/file_dialog_start.h"
#include "app/common/japanese_reason.h"
#include "render/screen_picture.h"
#include "app/common/write_protection_question.h"
#include "render/chart_output.h"
#include "render/current_printer.h"
#include "render/page_measures.h"
#include "render/painter_surface.h"
#include "app/preview/window_page.h"
#include "common/text_file.h"
#include "settings/settings.h"

#include <QApplication>
#include <QBuffer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace qz {
namespace {

constexpr const char* kNupCaption = "Ｎup印刷";
// Positions are given in twips; the screen has 15 of them to a pixel.
constexpr int NupPx(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }
// The picture's surface millimetres at the screen's resolution.

QFont NupUiFont() {
    QFont font("ＭＳ Ｐゴシック");
    font.setPointSizeF(9.75);
    return font;
}

// Keeps only the slots the callback is given, each with its slot index; the survey is moved out of
// the callback's argument into the vector.
std::vector<std::pair<int, Survey>> ReadSlotSurveys(const CompositionList& list, const NupContext& context) {
    std::vector<std::pair<int, Survey>> surveys;
    ForEachSlotSurvey(list, context.newSurvey, context.settings, {},
                      [&](int slot, Survey& survey) { surveys.emplace_back(slot, std::move(survey)); });
    return surveys;
}

}  // namespace

// Members are set up in declaration order, so list_ and slotSurveys_ are ready before pageMm_
// calls Measure(). placement_ receives the page in millimetres and the picture's width in
// millimetres: at 96 dots per inch, a 600-pixel picture would be 600 × 25.4 / 96 = 158.75 mm.
FrmCrosVew::FrmCrosVew(const CompositionList& list, const NupContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      list_(list),
      context_(context),
      slotSurveys_(ReadSlotSurveys(list_, context_)),
      pageMm_(WindowPageMm(context.printer, context.settings, Measure())),
      placement_(pageMm_.width(), pageMm_.height(), PagePictureSize(pageMm_, NupPx(900)).width() * 25.4 / kScreenDotsPerInch) {
    setObjectName("FrmCrosVew");
    setWindowTitle(kNupCaption);
    PainterSurface::InstallFontSubstitutions();
    BuildControls(PagePictureSize(pageMm_, NupPx(900)));
    Draw();
    // The window shows first, then names what it could not draw or had to cut.
    if (!leftOut_.empty() || !cutTexts_.empty()) QTimer::singleShot(0, this, &FrmCrosVew::TellAfterDrawing);
}

// Positions and sizes are given in twips and converted by NupPx. Every button sits on the top row,
// 345 twips (23 px) high.
void FrmCrosVew::BuildControls(QSize pictureSize) {
    auto button = [this](const char* name, const QString& text, int left, int width) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setGeometry(NupPx(left), 0, NupPx(width), NupPx(345));
        b->setFont(NupUiFont());
        // With auto-default off, Enter in the zoom box goes to returnPressed and does not press a
        // button.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* print = button("Command1_0", "印刷(&P)", 0, 795);
    QPushButton* close = button("Command1_1", "閉じる(&C)", 795, 915);
    // The zoom box starts at 100; the event filter catches its focus-in so that a typed value can
    // be refused or accepted.
    Resize1 = new QLineEdit("100", this);
    Resize1->setObjectName("Resize1");
    Resize1->setAlignment(Qt::AlignRight);
    Resize1->setGeometry(NupPx(1755), NupPx(15), NupPx(585), NupPx(285));
    Resize1->setFont(NupUiFont());
    Resize1->installEventFilter(this);
    auto* percent = new QLabel("％", this);
    percent->setFont(NupUiFont());
    percent->adjustSize();
    percent->move(NupPx(2370), NupPx(75));
    QPushButton* bitmap = button("CmdBMP", "bmp出力(&B)", 2640, 1125);
    QPushButton* fit = button("CmdFit", "用紙に合わせる", 3795, 1500);

    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(NupPx(30), NupPx(360), pictureSize.width(), pictureSize.height());
    image_ = QImage(pictureSize, QImage::Format_RGB32);
    // Stores the screen resolution in the image so the saved bitmap carries it: 96 dots per inch
    // gives 96 / 0.0254 = 3779.5, rounded to 3780 dots per metre.
    const int dotsPerMetre = static_cast<int>(std::lround(kScreenDotsPerInch / 0.0254));
    image_.setDotsPerMeterX(dotsPerMetre);
    image_.setDotsPerMeterY(dotsPerMetre);

    // One line under the picture says when the printed page would not hold every chart.
    LblPageWarning = new QLabel(this);
    LblPageWarning->setObjectName("PageWarning");
    LblPageWarning->setWordWrap(true);
    LblPageWarning->setFont(NupUiFont());
    LblPageWarning->setStyleSheet("color: #b00000");
    LblPageWarning->setGeometry(NupPx(30), Picture1->geometry().bottom() + NupPx(30), pictureSize.width(), NupPx(420));
    LblPageWarning->hide();

    // The width comes from 90% of the screen height, less 500 twips for the controls, scaled by
    // the page's aspect. For a 1080 px screen and an A4 portrait page: (972 − 33) × 210 / 297 =
    // 663.9, truncated to 663. The window is never narrower than 5400 twips or than the picture
    // plus its margin.
    int width = static_cast<int>((0.9 * ScreenHeight() - NupPx(500)) * pageMm_.width() / pageMm_.height());
    width = std::max({width, NupPx(5400), Picture1->geometry().right() + NupPx(30)});
    // The warning line keeps a 30-twip margin on each side. The window ends 60 twips below that
    // line, and its fixed size stops the user from resizing it.
    LblPageWarning->setFixedWidth(width - NupPx(60));
    setFixedSize(width, LblPageWarning->geometry().bottom() + NupPx(60));
    // Centres the window on the primary screen's usable area; without a screen it stays where it
    // was placed.
    if (QScreen* screen = QApplication::primaryScreen()) move(screen->availableGeometry().center() - rect().center());

    connect(print, &QPushButton::clicked, this, &FrmCrosVew::OnPrint);
    connect(close, &QPushButton::clicked, this, &FrmCrosVew::accept);
    connect(bitmap, &QPushButton::clicked, this, &FrmCrosVew::OnBitmap);
    connect(fit, &QPushButton::clicked, this, &FrmCrosVew::FitToPage);
    connect(Resize1, &QLineEdit::returnPressed, this, &FrmCrosVew::OnZoom);
    // Leaving the box checks the typed text the same way and passes the current zoom's text as the
    // fallback, but it does not redraw. Only Enter, through OnZoom, redraws.
    connect(Resize1, &QLineEdit::editingFinished, this, [this] {
        TakeBoxNumber(Resize1, refusal_, QString::fromStdString(ZoomText(placement_.zoom())), true);
    });
}

// The painter is ended before the image becomes the label's pixmap, so the pixmap shows the
// finished drawing. The slot lambda uses screen positions, while printing and PDF use
// placement_.Printing.
void FrmCrosVew::Draw() {
    image_.fill(Qt::white);
    QPainter painter(&image_);
    PainterSurface surface(painter, kScreenDotsPerInch);
    leftOut_ = DrawNupPage(
        list_, context_.newSurvey, context_.settings, surface,
        [this](const CompositionSlot& slot) { return placement_.Screen(slot); }, {}, &cutTexts_);
    painter.end();
    Picture1->setPixmap(QPixmap::fromImage(image_));
    ShowPageRule();
}

// Measures with the surveys read when the window opened; unlike a drawing, it does not reread the
// slot files.
PageMeasure FrmCrosVew::Measure() { return NupPageMeasure(list_, slotSurveys_, context_.settings); }

// The paper is the one matching the picture's page size, judged at the current zoom. Only the cut
// texts marked notDrawn join the warning line; the others go to the dialog in TellCutTexts.
void FrmCrosVew::ShowPageRule() {
    const Paper paper = PaperOfSize(pageMm_.width(), pageMm_.height());
    const PageDecision decision = DecidePage({paper, false, placement_.zoom()}, "", Measure());
    std::vector<FileWarning> notDrawn;
    for (const FileWarning& warning : cutTexts_)
        if (warning.notDrawn) notDrawn.push_back(warning);
    // Each scale among the slots' surveys is named once.
    QStringList notes;
    // fittedZoom_ stays 0 until FitToPage succeeds. Typing another zoom drops the scale notes, and
    // typing the fitted zoom again brings them back.
    if (fittedZoom_ > 0 && placement_.zoom() == fittedZoom_)
        for (const auto& [slot, survey] : slotSurveys_) {
            const QString note = QString::fromStdString(JapaneseScaleNote(fittedZoom_, survey.scaleDenominator));
            if (!notes.contains(note)) notes << note;
        }
    ShowPageWarnings(LblPageWarning, decision.warnings, notDrawn, notes);
}

// An empty string while the line is hidden.
QString FrmCrosVew::pageWarning() const {
    return !LblPageWarning->isHidden() ? LblPageWarning->text() : QString();
}

// A result of 0 or less means no zoom fits the page, so the box and picture stay as they are.
// Otherwise the zoom goes through OnZoom, which checks it and redraws like a typed one.
bool FrmCrosVew::FitToPage() {
    const int zoom = LargestFittingZoom(PaperOfSize(pageMm_.width(), pageMm_.height()), Measure());
    if (zoom <= 0) return false;
    fittedZoom_ = zoom;
    Resize1->setText(QString::fromStdString(ZoomText(zoom)));
    return OnZoom();
}

// told_ holds the file and reason pairs already reported. insert gives false for a pair seen
// before, so the same slot failing for a new reason is named again.
void FrmCrosVew::TellLeftOut() {
    // Every drawing reads the slots again; a slot that failed is named once
    // per opening, not again at every zoom.
    QString text;
    for (const SlotFailure& left : leftOut_) {
        if (!told_.insert({left.file, left.reason}).second) continue;
        text += QString("\n%1: %2").arg(QString::fromStdString(left.file), JapaneseReason(left.reason));
    }
    if (text.isEmpty()) return;
    context_.dialogs.ShowError(this, kNupCaption, "次の作図ファイルを読み込めなかったため、描画していません。\n" + text);
}

// Entries before cutTextsTold_ were reported by an earlier call, so only those added since then
// are split and shown.
void FrmCrosVew::TellCutTexts() {
    // Every drawing reads the files again; a cut text is named once per opening.
    // Texts a chart had no room for stand on the warning line instead.
    std::vector<FileWarning> fresh, notDrawn;
    for (size_t i = cutTextsTold_; i < cutTexts_.size(); ++i)
        (cutTexts_[i].notDrawn ? notDrawn : fresh).push_back(cutTexts_[i]);
    cutTextsTold_ = cutTexts_.size();
    PrintCutTexts(notDrawn);
    qz::TellCutTexts(context_.dialogs, this, kNupCaption, fresh);
}

// Left-out slots are named before cut texts.
void FrmCrosVew::TellAfterDrawing() {
    TellLeftOut();
    TellCutTexts();
}

// Two checks can refuse the zoom: TakeBoxNumber, which gives nothing for text that is no number,
// and placement_.ApplyZoom. Either refusal returns false without redrawing.
bool FrmCrosVew::OnZoom() {
    // A zoom that is no positive number leaves the picture as it was.
    const std::optional<double> zoom =
        TakeBoxNumber(Resize1, refusal_, QString::fromStdString(ZoomText(placement_.zoom())), true);
    if (!zoom || !placement_.ApplyZoom(BoxNumberText(*zoom))) return false;
    Draw();
    TellAfterDrawing();
    return true;
}

// Lets a caller drive the zoom box as if the text were typed and Enter pressed.
bool FrmCrosVew::EnterZoom(const QString& zoomText) {
    Resize1->setText(zoomText);
    return OnZoom();
}

// A refusal from PrepareJob is returned unchanged. The drawing on the printer replaces leftOut_
// and adds to cutTexts_, so a following TellAfterDrawing reports what the print itself could not
// draw.
std::optional<QString> FrmCrosVew::PrintPage() {
    CurrentPrinter& printer = context_.printer;
    if (auto refusal = printer.PrepareJob(kNupCaption)) return refusal;
    auto failure = DrawChartOnPrinter(printer.printer(), [this](Surface& surface) {
        leftOut_ = DrawNupPage(
            list_, context_.newSurvey, context_.settings, surface,
            [this](const CompositionSlot& slot) { return placement_.Printing(slot, context_.settings); }, {},
            &cutTexts_);
    });
    if (failure) return QString::fromStdString(*failure);
    return printer.JobResult();
}

// Cancelling the file dialog writes nothing. The PDF page has the size of the picture's page, and
// the proposed name sits beside the composition file.
void FrmCrosVew::SaveAsPdf() {
    auto name = context_.dialogs.SaveFileName(this, "プリンタがありません - Ｎup印刷をPDFファイルに保存", kPdfFilter,
                                              OutputStartPath(context_.compositionPath, "pdf", "Nup.pdf"));
    if (!name) return;
    auto failure = WriteChartPdf(NativePath(name->toStdString()), PageSize{pageMm_.width(), pageMm_.height()},
                                 [this](Surface& surface) {
                                     leftOut_ = DrawNupPage(
                                         list_, context_.newSurvey, context_.settings, surface,
                                         [this](const CompositionSlot& slot) {
                                             return placement_.Printing(slot, context_.settings);
                                         },
                                         {}, &cutTexts_);
                                 });
    if (failure)
        context_.dialogs.ShowError(this, kNupCaption,
                                   "保存できませんでした。\n" + *name + "\n" + QString::fromStdString(*failure));
}

// When printing fails, the reason is shown and the method returns before reporting left-out slots
// or cut texts.
void FrmCrosVew::OnPrint() {
    // Without a printer the page is saved as a PDF on the paper of the picture.
    if (!context_.printer.isInstalled()) {
        SaveAsPdf();
        TellAfterDrawing();
        return;
    }
    if (auto failure = PrintPage()) {
        context_.dialogs.ShowError(this, kNupCaption, "印刷できませんでした。\n" + *failure);
        return;
    }
    TellAfterDrawing();
}

// Saves the picture as it stands on screen, at its current zoom, without drawing again.
void FrmCrosVew::OnBitmap() {
    auto name = context_.dialogs.SaveFileName(this, "bmp出力",
                                              "ビットマップファイル (*.bmp)|*.bmp|すべてのファイル (*.*)|*.*|",
                                              OutputStartPath(context_.compositionPath, "bmp", "Bitmap.bmp"));
    if (!name) return;
    // The user is asked before a write-protected file of that name is replaced; declining saves
    // nothing.
    if (!MayReplaceWriteProtected(context_.dialogs, this, kNupCaption, {NativePath(name->toStdString())})) return;
    // A failed save leaves any file of that name as it was, and says so.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    std::optional<std::string> failure;
    // Encoding into memory first means a picture that cannot be encoded never touches the file.
    // The bytes are then written in one atomic step.
    if (!image_.save(&buffer, "BMP"))
        failure = "the picture could not be encoded";
    else
        failure = WriteBytesAtomically(NativePath(name->toStdString()), bytes.toStdString());
    if (failure)
        context_.dialogs.ShowError(this, kNupCaption,
                                   "保存できませんでした。\n" + *name + "\n" + QString::fromStdString(*failure));
}

// The selectAll is queued because the box's own focus-in handling, for example after a mouse
// click, would otherwise clear the selection at once. The event still goes on to the base class.
bool FrmCrosVew::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Resize1 && event->type() == QEvent::FocusIn) {
        refusal_.Entered(Resize1);
        QTimer::singleShot(0, Resize1, &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(watched, event);
}

// Cuts every connection from the zoom box to this window, so the editingFinished that losing focus
// emits during destruction runs no check.
FrmCrosVew::~FrmCrosVew() {
    Resize1->disconnect(this);
}

}  // namespace qz
