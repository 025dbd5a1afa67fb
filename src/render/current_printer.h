#pragma once
// The printer all printing goes to, and the remembered printer settings
// applied to it. With no printer installed it stands for a sheet of the
// remembered paper, so the preview still has a page to show.
#include "settings/settings.h"

#include <QPageSize>
#include <QPrinter>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace qz {

// What the printer settings dialog shows about a printer.
struct PrinterDetails {
    QString name, driver, port;
    int16_t paperCode = 0, trayCode = 0, copies = 1, orientation = 1;
};

// Device names of the installed printers.
QStringList InstalledPrinterNames();

// The page size of a paper code, invalid for "other".
QPageSize PageSizeOfPaperCode(int code);
// The paper code of a page size, 0 when it has none.
int16_t PaperCodeOfPageSize(const QPageSize& size);
// The queue's tray keyword of a tray code, empty when there is none.
QString TrayKeywordOfCode(int code);
int16_t TrayCodeOfKeyword(const QString& keyword);

class CurrentPrinter {
public:
    // The system's default printer, else the first installed one, else none.
    CurrentPrinter();

    bool isInstalled() const { return !name_.isEmpty(); }
    const QString& name() const { return name_; }
    QPrinter& printer() { return *printer_; }

    // Makes the installed printer `deviceName` current, with that printer's
    // own defaults. False (and nothing changed) when it is not installed.
    bool Select(const QString& deviceName);

    PrinterDetails Details() const;

    // Each returns false when the printer refuses the value and then keeps
    // its previous one.
    bool SetPaperSize(int code);
    bool SetPaperBin(int code);
    bool SetCopies(int copies);
    bool SetOrientation(int orientation);

    // The page in millimetres, in the current orientation.
    QSizeF PageSizeMm() const;

    // Prepares the printer for a job: the whole sheet as the painting area,
    // the tray as a job option. Returns why the job cannot be printed.
    std::optional<QString> PrepareJob(const QString& documentName);
    // After the job has been painted: why the printer refused it, if it did.
    std::optional<QString> JobResult() const;

private:
    void MakePrinter(const QString& deviceName);

    std::unique_ptr<QPrinter> printer_;
    QString name_;
    QString trayKeyword_;            // the queue's choice; empty: the queue's default
    QStringList supportedTrays_;
    QString defaultTray_;
};

// Start: the current printer's name, paper, tray and orientation, copies 1.
// With no printer installed the record keeps its defaults (A4 portrait).
void RememberCurrentPrinter(const CurrentPrinter& current, PrinterSettings& remembered);

// Makes the remembered printer current (a name that is not installed leaves
// the current printer) and sets the remembered paper, tray, copies and
// orientation on it; what the printer refuses is passed over.
void ApplyPrinterSettings(const PrinterSettings& remembered, CurrentPrinter& current);

// On this platform the program always uses its own printer dialog.
inline constexpr bool kOwnPrinterDialog = true;

}  // namespace qz
