#pragma once
// The warning line of the preview and N-up windows, and what they offer when
// there is no printer. The page they lay their picture out on is
// render/printer_page.h's.
#include "common/file_warning.h"
#include "print/page_rule.h"
#include "render/printer_page.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;

namespace qz {

// The window's warning line: the page rule's warning in Japanese, then what
// the files drawn from had to give up, or hidden when there is nothing to say.
// A line whose text needs more room grows, and its window with it. `notes`
// (e.g. the scale a fitting zoom leaves) follow on lines of their own.
void ShowPageWarnings(QLabel* line, const std::vector<PageWarning>& warnings,
                      const std::vector<FileWarning>& fileWarnings = {}, const QStringList& notes = {});

class FieldRefusal;

// The number in a toolbar box (zoom, pitch), read as every typed number is:
// the box then shows its ASCII form. A text that is no number, or not above
// zero when `positive`, is refused where typed: `inEffect` (the value the
// window still uses) comes back, selected, with a beep, and nothing is returned.
std::optional<double> TakeBoxNumber(QLineEdit* box, FieldRefusal& refusal, const QString& inEffect, bool positive);
// A number as the box shows it and the drawing models read it back exactly.
std::string BoxNumberText(double value);

// What the windows offer when there is no printer: the page saved as a PDF.
inline constexpr const char* kPdfFilter = "PDFファイル (*.pdf)|*.pdf|すべてのファイル (*.*)|*.*|";

}  // namespace qz
