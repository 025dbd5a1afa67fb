/*
 * Puts record-sheet pages on a printer or into a PDF through the same DrawRecordSheet call. On a
 * printer, the sheet parameters are derived from the page layout's margins; then a job is opened
 * under the survey title and page indicator, the page is drawn, and the first refusal or failure
 * is returned.
 */
#include "render/record_sheet_output.h"

#include "render/current_printer.h"
#include "document/survey.h"
#include "sheet/record_sheet.h"

#include <QPageLayout>
#include <QPrinter>

namespace qz {

SheetParameters PrintingSheetParameters(const QPrinter& printer) {
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    // The printing parameters take the mean of the left and right margins; for example, margins of
    // 5 and 7 mm give 6.
    SheetParameters parameters = SheetParameters::Printing((margins.left() + margins.right()) / 2);
    // The sheet's offsets count from the corner of the printable area, where
    // printers used to put the origin; this page is painted from the paper's
    // corner, so the margins are added back.
    parameters.LeftOffset += margins.left();
    parameters.BaseOffset += margins.top();
    return parameters;
}

std::optional<QString> PrintRecordSheetPage(CurrentPrinter& printer, const Survey& survey, const Settings& settings,
                                            int page) {
    const SheetParameters parameters = PrintingSheetParameters(printer.printer());
    const QString name = QString::fromStdString(survey.surveyTitle + " " + PageIndicator(page, SheetPageCount(survey)));
    // A refusal ends the call before anything is drawn. A drawing failure is returned before the
    // job's own result is asked for.
    if (auto refusal = printer.PrepareJob(name)) return refusal;
    auto failure = DrawChartOnPrinter(printer.printer(), [&](Surface& surface) {
        DrawRecordSheet(survey, settings, surface, parameters, page);
    });
    if (failure) return QString::fromStdString(*failure);
    return printer.JobResult();
}

std::optional<std::string> WriteRecordSheetPdf(const std::filesystem::path& path, const PageSize& paper,
                                               const Survey& survey, const Settings& settings, int first, int last) {
    // The parameters are built with a zero margin and no offsets added, since the PDF page is
    // drawn from the paper's corner with no printable area to allow for.
    const SheetParameters parameters = SheetParameters::Printing(0);
    // The page count is last - first + 1, and each n maps to page first + n - 1; for example,
    // pages 3 to 5 make three pages.
    return WritePagesPdf(path, paper, last - first + 1, [&](int n, Surface& surface) {
        DrawRecordSheet(survey, settings, surface, parameters, first + n - 1);
    });
}

}  // namespace qz
