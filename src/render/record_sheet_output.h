#pragma once
// Record-sheet pages on paper and in files: a page printed on the current
// printer, and pages written to a PDF as printing draws them.
#include "render/chart_output.h"

#include <QString>

#include <filesystem>
#include <optional>

class QPrinter;

namespace qz {

class CurrentPrinter;
struct SheetParameters;
struct Settings;
struct Survey;

// The parameters of printing on `printer`, for a surface whose origin is the
// paper's top-left corner.
SheetParameters PrintingSheetParameters(const QPrinter& printer);

// Prints page `page` as a job of its own; returns why it was not printed.
std::optional<QString> PrintRecordSheetPage(CurrentPrinter& printer, const Survey& survey, const Settings& settings,
                                            int page);

// Pages `first` to `last` as a PDF of the given paper, drawn as printing
// draws them on a printer without margins; returns the reason on failure.
std::optional<std::string> WriteRecordSheetPdf(const std::filesystem::path& path, const PageSize& paper,
                                               const Survey& survey, const Settings& settings, int first, int last);

}  // namespace qz
