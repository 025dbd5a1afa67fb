#pragma once
// The page the preview and N-up windows lay their picture out on: the
// printer's page when a printer is installed or a paper has been chosen;
// with neither, the smallest standard paper that holds the drawing
// (print/page_rule.h), so the first picture is never cut.
#include "common/file_warning.h"
#include "print/page_rule.h"

#include <QSizeF>
#include <QString>

#include <vector>

class QLabel;

namespace qz {

class CurrentPrinter;
struct Settings;

QSizeF WindowPageMm(const CurrentPrinter& printer, const Settings& settings, const PageMeasure& measure);

// The window's warning line: the page rule's warning in Japanese, then what
// the files drawn from had to give up, or hidden when there is nothing to say.
// A line whose text needs more room grows, and its window with it.
void ShowPageWarnings(QLabel* line, const std::vector<PageWarning>& warnings,
                      const std::vector<FileWarning>& fileWarnings = {});

// What the windows offer when there is no printer: the page saved as a PDF.
inline constexpr const char* kPdfFilter = "PDFファイル (*.pdf)|*.pdf|すべてのファイル (*.*)|*.*|";

}  // namespace qz
