#include "app/sheet/data_sheet_window.h"

#include "app/preview/window_page.h"
#include "print/page_rule.h"
#include "render/page_measures.h"

#include "render/screen_picture.h"
#include "render/painter_surface.h"
#include "sheet/record_sheet.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace qz {
namespace {

// The window is 0.9 of the screen high with its title bar, which takes about this much.
constexpr int kTitleBarPixels = 27;

}  // namespace

DataSheet::DataSheet(const Survey& survey, const Settings& settings, QSizeF pageMm, int page, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("DataSheet");
    setWindowTitle("プレビュー (データシート)");
    PainterSurface::InstallFontSubstitutions();
    setFont(QFont("ＭＳ ゴシック", 9));
    if (!(pageMm.width() > 0 && pageMm.height() > 0)) pageMm = QSizeF(210, 297);

    const QSize size = PagePictureSize(pageMm, kTitleBarPixels);
    image_ = QImage(size, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(kScreenDotsPerInch / 0.0254));
    image_.setDotsPerMeterX(dotsPerMetre);
    image_.setDotsPerMeterY(dotsPerMetre);
    // The form's own background, as a window shows its content.
    image_.fill(palette().color(QPalette::Base));
    magnification_ = size.width() * 25.4 / kScreenDotsPerInch / pageMm.width();
    {
        QPainter painter(&image_);
        PainterSurface surface(painter, kScreenDotsPerInch);
        DrawRecordSheet(survey, settings, surface, SheetParameters::Preview(magnification_), page);
    }

    auto* picture = new QLabel(this);
    picture->setObjectName("Picture");
    picture->setGeometry(0, 0, size.width(), size.height());
    picture->setPixmap(QPixmap::fromImage(image_));
    // Under the picture, the same warning `quzerin sheet` prints when the
    // sheet does not lie on the page; the window grows to show it.
    LblPageWarning = new QLabel(this);
    LblPageWarning->setObjectName("PageWarning");
    LblPageWarning->setWordWrap(true);
    LblPageWarning->setStyleSheet("color: #b00000");
    LblPageWarning->setGeometry(4, size.height(), size.width() - 8, 0);
    LblPageWarning->hide();
    setFixedSize(size);
    const PageDecision decision = DecidePage({PaperOfSize(pageMm.width(), pageMm.height()), false, 100}, "",
                                             SheetPageMeasure(survey, settings));
    ShowPageWarnings(LblPageWarning, decision.warnings);
    if (QScreen* screen = QApplication::primaryScreen()) move(screen->availableGeometry().center() - rect().center());
}

QString DataSheet::pageWarning() const { return !LblPageWarning->isHidden() ? LblPageWarning->text() : QString(); }

}  // namespace qz
