// The section window's preview: the boreholes read afresh after every
// change, laid out and painted on the page the printer (or the page rule)
// gives, with what the reading and the page rule had to say under it; and
// the section printed or written as a PDF or DXF from the same drawing.
#include "app/common/dialog_service.h"
#include "app/common/file_dialog_start.h"
#include "app/common/japanese_reason.h"
#include "app/common/write_protection_question.h"
#include "app/preview/window_page.h"
#include "app/section/section_window.h"
#include "common/number_format.h"
#include "common/typed_number.h"
#include "common/text_file.h"
#include "platform/path_text.h"
#include "render/current_printer.h"
#include "render/printer_page.h"
#include "render/section_output.h"
#include "section/section_outputs.h"

#include <QLabel>
#include <QPixmap>
#include <QTableWidget>

#include <algorithm>
#include <iostream>

namespace qz {
namespace {

constexpr const char* kSectionDxfFilter = "DXFファイル (*.DXF *.dxf)|*.DXF|すべてのファイル (*.*)|*.*|";

// Shows only the file name and the reason, for example "a.xml: " followed by the Japanese reason.
QString SectionFileLine(const std::string& file, const std::string& reason) {
    return QString::fromStdString(Utf8FromPath(NativePath(file).filename())) + ": " + JapaneseReason(reason);
}

}  // namespace

QString FrmSection::warningText() const { return LblWarning->text(); }

// told_ makes each text appear on standard error once while the window is open, although the label
// repeats it at every redraw.
void FrmSection::TellWarnings(const std::vector<SectionWarning>& warnings) {
    for (const SectionWarning& w : warnings)
        if (told_.insert(w.text).second) std::cerr << "quzerin: warning: " << w.text << "\n";
}

// Starts from no data, an empty drawing and a white picture, so a reading that fails leaves a
// white preview, and print, PDF, DXF and fit all return at once. Otherwise it gathers, lays out,
// takes the page from the printer, lets the page rule decide the zoom, renders, and collects the
// warning lines.
void FrmSection::Redraw() {
    data_.reset();
    drawing_ = SectionDrawing{};
    QStringList lines;
    picture_ = QImage(Picture1->size(), QImage::Format_RGB32);
    picture_.fill(Qt::white);
    const SectionPlan& plan = model_.Plan();
    if (!plan.boreholes.empty()) {
        auto gathered = GatherSection(plan, model_.File(), context_.settings);
        // A ReadError here means nothing could be drawn; single boreholes that fail come in
        // data_->failures and are left out of the drawing.
        if (auto* error = std::get_if<ReadError>(&gathered)) {
            lines << SectionFileLine(error->file, error->reason);
            if (told_.insert(error->file + error->reason).second)
                std::cerr << "quzerin: " << error->file << ": " << error->reason << "\n";
        } else {
            data_ = std::move(std::get<SectionData>(gathered));
        }
    }
    if (data_) {
        drawing_ = LayOutSection(*data_);
        const PageMeasure measure = SectionPageMeasure(drawing_);
        const QSizeF pageMm = WindowPageMm(context_.printer, context_.settings, measure);
        paper_ = PaperOfSize(pageMm.width(), pageMm.height());
        // requestedZoom_ is only a request; the page rule's zoom_ is what the preview and every
        // output use.
        const PageDecision decision = DecidePage({paper_, false, requestedZoom_}, "", measure);
        zoom_ = decision.zoom;
        // The picture takes the page's shape at a height that shows the column texts.
        constexpr int kSectionPictureHeight = 640;
        // The width follows the paper's shape: for A4 portrait (210 × 297 mm), 640 × 210 / 297 =
        // 452.5, which is truncated to 452 px.
        Picture1->setFixedSize(static_cast<int>(kSectionPictureHeight * paper_.widthMm / paper_.heightMm),
                               kSectionPictureHeight);
        LblWarning->setFixedWidth(std::max(Picture1->width(), 640));
        // The smaller density lets the whole page fit both ways: 452 px over 8.27 in gives about
        // 54.7 dpi, and 640 px over 11.69 in gives about 54.7 dpi, with the smaller of the two
        // used.
        const double dotsPerInch = std::min(Picture1->width() / (paper_.widthMm / 25.4),
                                            Picture1->height() / (paper_.heightMm / 25.4));
        picture_ = RenderChartImage({paper_.widthMm, paper_.heightMm}, dotsPerInch,
                                    SectionPageDrawing(drawing_, paper_, zoom_));
        for (const PageWarning& w : decision.warnings) {
            lines << QString::fromStdString(w.JapaneseText());
            // The page rule names the output first: here it is the window.
            const std::string text = "the section window" + w.Text();
            if (told_.insert(text).second) std::cerr << "quzerin: warning: " << text << "\n";
        }
        for (const ReadError& failure : data_->failures) {
            lines << SectionFileLine(failure.file, failure.reason) + "（描いていません）";
            if (told_.insert(failure.file + failure.reason).second)
                std::cerr << "quzerin: " << failure.file << ": " << failure.reason << " (left out)\n";
        }
        for (const auto* warnings : {&data_->warnings, &drawing_.warnings}) {
            for (const SectionWarning& w : *warnings) lines << QString::fromStdString(w.japanese);
            TellWarnings(*warnings);
        }
        // At any zoom but 100 % the scale labels printed on the section no longer hold, so the
        // user is told.
        if (zoom_ != 100)
            lines << QString("倍率 %1 % では、図の縮尺は表記の 縦 1/%2　横 1/%3 ではありません。")
                         .arg(QString::fromStdString(ZoomText(zoom_)))
                         .arg(data_->verticalScale)
                         .arg(data_->horizontalScale);
        if (data_->distancesComputed)
            lines << "距離は座標から求めました。保存すると断面図ファイルに書き込みます。";
    }
    Picture1->setPixmap(QPixmap::fromImage(picture_));
    LblWarning->setText(lines.join("\n"));

    // The names and the computed distances beside the rows they belong to.
    if (!data_) return;
    // showing_ is raised while the cells are filled from the reading. Rows are matched to
    // boreholes by their path text.
    showing_ = true;
    for (const SectionBorehole& b : data_->boreholes) {
        for (int row = 0; row < GrdBoreholes->rowCount(); ++row) {
            if (plan.boreholes[row].path != b.file) continue;
            GrdBoreholes->item(row, kNameColumn)->setText(QString::fromStdString(b.name));
            if (data_->distancesComputed)
                GrdBoreholes->item(row, kComputedColumn)
                    ->setText(QString::fromStdString(FormatNumber(b.distance, "0.###")));
        }
    }
    showing_ = false;
}

// Accepts 1 to 1000 inclusive; any other text restores the last accepted zoom, selects it for
// retyping and returns false.
bool FrmSection::OnZoom() {
    const auto zoom = ParseTypedNumber(TxtZoom->text().toStdString());
    if (!zoom || *zoom < 1 || *zoom > 1000) {
        TxtZoom->setText(QString::fromStdString(ZoomText(requestedZoom_)));
        TxtZoom->selectAll();
        return false;
    }
    requestedZoom_ = *zoom;
    TxtZoom->setText(QString::fromStdString(ZoomText(requestedZoom_)));
    Redraw();
    return true;
}

void FrmSection::OnFit() {
    if (!data_) return;
    const int zoom = LargestFittingZoom(paper_, SectionPageMeasure(drawing_));
    // A zoom of zero or less means the section fits the page at no whole zoom, so nothing changes.
    if (zoom <= 0) return;
    requestedZoom_ = zoom;
    TxtZoom->setText(QString::number(zoom));
    Redraw();
}

void FrmSection::OnPrint() {
    if (!data_) return;
    // Without an installed printer, printing falls back to saving a PDF.
    if (!context_.printer.isInstalled()) {
        OnPdf();
        return;
    }
    CurrentPrinter& printer = context_.printer;
    // A failure from preparing the job, from drawing, or from the job's result is shown.
    std::optional<QString> failure = printer.PrepareJob(kSectionCaption);
    if (!failure) {
        if (auto drawn = DrawChartOnPrinter(printer.printer(), SectionPageDrawing(drawing_, paper_, zoom_)))
            failure = QString::fromStdString(*drawn);
        else
            failure = printer.JobResult();
    }
    if (failure) context_.dialogs.ShowError(this, kSectionCaption, "印刷できませんでした。\n" + *failure);
}

// Asks for the name, checks it against the section's own files, asks about write protection and
// only then writes; stopping at any step writes nothing.
void FrmSection::SaveOutput(const char* title, const char* filter, const char* suggestedName,
                            const std::function<std::optional<std::string>(const std::filesystem::path&)>& write) {
    if (!data_) return;
    auto name = context_.dialogs.SaveFileName(this, title, filter, DialogStartPath(suggestedName, ""));
    if (!name) return;
    const std::filesystem::path path = NativePath(name->toStdString());
    if (!MayWriteOutput(path) || !MayReplaceWriteProtected(context_.dialogs, this, kSectionCaption, {path})) return;
    if (auto failure = write(path))
        context_.dialogs.ShowError(this, kSectionCaption,
                                   "保存できませんでした。\n" + *name + "\n" + JapaneseReason(*failure));
}

void FrmSection::OnPdf() {
    SaveOutput("断面図をPDFファイルに保存", kPdfFilter, "断面図.pdf",
               [&](const std::filesystem::path& path) { return WriteSectionPdf(path, drawing_, paper_, zoom_); });
}

void FrmSection::OnDxf() {
    SaveOutput("断面図をＤＸＦファイルに保存", kSectionDxfFilter, "断面図.DXF",
               [&](const std::filesystem::path& path) { return WriteSectionDxf(path, drawing_); });
}

}  // namespace qz
