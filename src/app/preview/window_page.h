#pragma once
// The warning line of the preview and N-up windows, and what they offer when
// there is no printer. The page they lay their picture out on is
// render/printer_page.h's.
#include "common/file_warning.h"
#include "print/page_rule.h"
#include "render/printer_page.h"

#include <QString>
#include <QStringList>

#include <vector>

class QLabel;

namespace qz {

// The window's warning line: the page rule's warning in Japanese, then what
// the files drawn from had to give up, or hidden when there is nothing to say.
// A line whose text needs more room grows, and its window with it. `notes`
// (e.g. the scale a fitting zoom leaves) follow on lines of their own.
void ShowPageWarnings(QLabel* line, const std::vector<PageWarning>& warnings,
                      const std::vector<FileWarning>& fileWarnings = {}, const QStringList& notes = {});

// What the windows offer when there is no printer: the page saved as a PDF.
inline constexpr const char* kPdfFilter = "PDFファイル (*.pdf)|*.pdf|すべてのファイル (*.*)|*.*|";

}  // namespace qz
