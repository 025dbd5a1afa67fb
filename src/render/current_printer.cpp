/*
 * Keeps one QPrinter for the chosen installed printer, or an A4 portrait PDF printer when none is
 * installed, and maps the settings' numeric paper, tray, copy and orientation codes onto it.
 * Selecting a printer rebuilds the QPrinter and reads the queue's trays from CUPS again. The
 * setters then change one value at a time. PrepareJob checks the queue and passes the tray to CUPS
 * as a job option before painting, and JobResult reports what CUPS said afterwards.
 * RememberCurrentPrinter and ApplyPrinterSettings copy this state to and from the remembered
 * settings.
 */
#include "render/current_printer.h"

#include "render/cups_queue.h"
#include "print/printer_codes.h"

#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinterInfo>

#include <array>
#include <utility>

namespace qz {
namespace {

// Qt's CUPS engine passes this property's name/value pairs on as job
// options; it is the only way to choose a tray there.
const auto kCupsOptionsProperty = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The standard InputSlot keywords of the tray codes that have one.
constexpr std::array<std::pair<int, const char*>, 12> kTrayKeywords = {{
    {1, "Upper"}, {2, "Lower"}, {3, "Middle"}, {4, "Manual"}, {5, "Envelope"}, {6, "EnvManual"},
    {7, "Auto"}, {8, "Tractor"}, {9, "AnySmallFormat"}, {10, "AnyLargeFormat"}, {11, "LargeCapacity"},
    {14, "Cassette"},
}};

// Folio (8 1/2 x 13 inch) has no size of its own in Qt.
const QPageSize& FolioPageSize() {
    // Built once, on first use; ExactMatch keeps it as an 8.5 x 13 inch custom size rather than
    // snapping it to a nearby standard size.
    static const QPageSize folio(QSizeF(8.5, 13), QPageSize::Inch, "Folio", QPageSize::ExactMatch);
    return folio;
}

}  // namespace

QStringList InstalledPrinterNames() { return QPrinterInfo::availablePrinterNames(); }

QPageSize PageSizeOfPaperCode(int code) {
    // Folio is tested before the range check because Qt has no id for it. Other codes from 1 to
    // kLastPaperCode are read as Windows paper ids, and anything else gives an invalid size.
    if (code == 14) return FolioPageSize();
    if (code < 1 || code > kLastPaperCode) return QPageSize();
    return QPageSize(QPageSize::id(code));
}

int16_t PaperCodeOfPageSize(const QPageSize& size) {
    if (!size.isValid()) return kOtherCode;
    // Compared by size, so a Folio page under another name still maps to 14.
    if (size.isEquivalentTo(FolioPageSize())) return 14;
    return PaperCodeInRange(size.windowsId());
}

QString TrayKeywordOfCode(int code) {
    for (const auto& [c, keyword] : kTrayKeywords)
        if (c == code) return keyword;
    return {};
}

int16_t TrayCodeOfKeyword(const QString& keyword) {
    for (const auto& [c, k] : kTrayKeywords)
        if (keyword == k) return static_cast<int16_t>(c);
    return kOtherCode;
}

CurrentPrinter::CurrentPrinter() {
    QString name = QPrinterInfo::defaultPrinterName();
    QStringList installed = InstalledPrinterNames();
    if (!installed.contains(name)) name = installed.isEmpty() ? QString() : installed.first();
    MakePrinter(name);
}

void CurrentPrinter::MakePrinter(const QString& deviceName) {
    // The tray state is cleared first so that no tray of the previous printer survives.
    trayKeyword_.clear();
    supportedTrays_.clear();
    defaultTray_.clear();
    if (deviceName.isEmpty()) {
        name_.clear();
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setPageSize(QPageSize(QPageSize::A4));
        printer_->setPageOrientation(QPageLayout::Portrait);
        return;
    }
    name_ = deviceName;
    // A new QPrinter starts from this printer's defaults, dropping the previous paper, copies and
    // orientation.
    printer_ = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(deviceName), QPrinter::HighResolution);
    QueueTrays trays = QueryQueueTrays(deviceName.toStdString());
    for (const std::string& k : trays.keywords) supportedTrays_ << QString::fromStdString(k);
    defaultTray_ = QString::fromStdString(trays.defaultKeyword);
}

bool CurrentPrinter::Select(const QString& deviceName) {
    // Checked before MakePrinter, so a refusal leaves everything as it was.
    if (deviceName.isEmpty() || !InstalledPrinterNames().contains(deviceName)) return false;
    MakePrinter(deviceName);
    return true;
}

PrinterDetails CurrentPrinter::Details() const {
    PrinterDetails d;
    d.name = name_;
    if (isInstalled()) {
        QPrinterInfo info = QPrinterInfo::printerInfo(name_);
        d.driver = info.makeAndModel();
        d.port = info.location();
    }
    QPageLayout layout = printer_->pageLayout();
    d.paperCode = PaperCodeOfPageSize(layout.pageSize());
    // A queue without a tray choice feeds its paper by itself.
    QString tray = trayKeyword_.isEmpty() ? defaultTray_ : trayKeyword_;
    // For example, no chosen tray and a queue default of "Lower" give code 2; a keyword outside
    // the table gives kOtherCode.
    d.trayCode = tray.isEmpty() ? kTrayAutomatic : TrayCodeOfKeyword(tray);
    d.copies = static_cast<int16_t>(printer_->copyCount());
    d.orientation = layout.orientation() == QPageLayout::Landscape ? kLandscape : kPortrait;
    return d;
}

bool CurrentPrinter::SetPaperSize(int code) {
    QPageSize size = PageSizeOfPaperCode(code);
    if (!size.isValid()) return false;
    if (isInstalled()) {
        QPrinterInfo info = QPrinterInfo::printerInfo(name_);
        bool supported = info.supportsCustomPageSizes();
        for (const QPageSize& s : info.supportedPageSizes()) supported = supported || s.isEquivalentTo(size);
        if (!supported) return false;
    }
    return printer_->setPageSize(size);
}

bool CurrentPrinter::SetPaperBin(int code) {
    QString keyword = TrayKeywordOfCode(code);
    // The code must have a keyword and that keyword must be one of the queue's InputSlot choices;
    // codes 12 and 13 have no keyword.
    if (keyword.isEmpty() || !supportedTrays_.contains(keyword)) return false;
    trayKeyword_ = keyword;
    return true;
}

bool CurrentPrinter::SetCopies(int copies) {
    if (copies < kMinCopies || copies > kMaxCopies) return false;
    printer_->setCopyCount(copies);
    // The count is read back, so a count the printer did not take reports false.
    return printer_->copyCount() == copies;
}

bool CurrentPrinter::SetOrientation(int orientation) {
    if (orientation != kPortrait && orientation != kLandscape) return false;
    return printer_->setPageOrientation(orientation == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QSizeF CurrentPrinter::PageSizeMm() const {
    return printer_->pageLayout().fullRect(QPageLayout::Millimeter).size();
}

std::optional<QString> CurrentPrinter::PrepareJob(const QString& documentName) {
    if (!isInstalled()) return QString("no printer is installed");
    // Checked again because the printer may have been removed since it was selected.
    if (!InstalledPrinterNames().contains(name_)) return QString("the printer %1 does not exist").arg(name_);
    if (auto refusal = QueueRefusesJobs(name_.toStdString())) return QString::fromStdString(*refusal);
    printer_->setFullPage(true);
    printer_->setDocName(documentName);
    QStringList options;
    if (!trayKeyword_.isEmpty()) options << "InputSlot" << trayKeyword_;
    // Set on every job, as an empty list when no tray was chosen, so the queue's default tray
    // feeds the job.
    printer_->printEngine()->setProperty(kCupsOptionsProperty, options);
    return std::nullopt;
}

std::optional<QString> CurrentPrinter::JobResult() const {
    if (auto error = LastSubmissionError()) return QString::fromStdString(*error);
    return std::nullopt;
}

void RememberCurrentPrinter(const CurrentPrinter& current, PrinterSettings& remembered) {
    remembered.copies = 1;
    if (!current.isInstalled()) return;
    PrinterDetails d = current.Details();
    remembered.ApliPrinter = d.name.toStdString();
    remembered.ApliPSize = d.paperCode;
    remembered.ApliPBin = d.trayCode;
    remembered.ApliPOrient = d.orientation;
}

void ApplyPrinterSettings(const PrinterSettings& remembered, CurrentPrinter& current) {
    // Selecting starts from the printer's own defaults, even when it is
    // already current; a name that is not installed changes nothing.
    current.Select(QString::fromStdString(remembered.ApliPrinter));
    current.SetPaperSize(remembered.ApliPSize);
    current.SetPaperBin(remembered.ApliPBin);
    current.SetCopies(remembered.copies);
    current.SetOrientation(remembered.ApliPOrient);
}

}  // namespace qz
