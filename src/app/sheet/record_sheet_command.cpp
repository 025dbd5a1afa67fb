/*
 * Previews the record sheet one page at a time. For each page it builds a DataSheet on the
 * printer's current page size and pumps events so the preview is painted. It then asks OK/Cancel
 * with a question built from the printer's paper and orientation. On OK the page goes to the
 * printer, or, when no printer is installed, to a PDF whose name the user chooses. Failures from
 * either path are reported under one message title, and each preview is closed before the next
 * page is built.
 */
#include "app/sheet/record_sheet_command.h"

#include "app/common/dialog_service.h"
#include "app/common/file_dialog_start.h"
#include "render/current_printer.h"
#include "app/sheet/data_sheet_window.h"
#include "render/record_sheet_output.h"
#include "common/text_file.h"
#include "document/survey.h"
#include "sheet/record_sheet.h"

#include <QApplication>

namespace qz {
namespace {

const char* kSheetMessageTitle = "測定記録印刷メッセージ";

// The suggested file name carries the page number and starts in the survey's folder. Cancelling
// the dialog writes nothing, and the PDF takes the printer's page size, the same size the preview
// used.
void SavePageAsPdf(QWidget* parent, const Survey& survey, const Settings& settings, CurrentPrinter& printer,
                   DialogService& dialogs, int page) {
    std::optional<QString> name =
        dialogs.SaveFileName(parent, "プリンタがありません - 測定記録をPDFファイルに保存",
                             "PDFファイル (*.pdf)|*.pdf|すべてのファイル (*.*)|*.*|",
                             DialogStartPath(QString("測定記録_%1.pdf").arg(page).toStdString(), survey.surveyPath));
    if (!name) return;
    const QSizeF paper = printer.PageSizeMm();
    if (auto failure = WriteRecordSheetPdf(NativePath(name->toStdString()), PageSize{paper.width(), paper.height()},
                                           survey, settings, page, page))
        dialogs.ShowError(parent, kSheetMessageTitle, "保存できませんでした。\n" + *name + "\n" + QString::fromStdString(*failure));
}

}  // namespace

void RunRecordSheetCommand(QWidget* parent, const Survey& survey, const Settings& settings, CurrentPrinter& printer,
                           DialogService& dialogs) {
    const int count = SheetPageCount(survey);
    // Pages are numbered from 1; a count of 0 shows nothing.
    for (int page = 1; page <= count; ++page) {
        DataSheet preview(survey, settings, printer.PageSizeMm(), page, parent);
        preview.show();
        // Lets the preview draw itself on screen before the modal question takes over.
        QApplication::processEvents();
        // The details are read again for each page, so the question names the paper and
        // orientation in force when it is asked.
        const PrinterDetails details = printer.Details();
        const std::string question = SheetPrintQuestion(details.paperCode, details.orientation, page, count);
        if (dialogs.AskOkCancel(parent, kSheetMessageTitle, QString::fromStdString(question))) {
            if (!printer.isInstalled()) {
                SavePageAsPdf(parent, survey, settings, printer, dialogs, page);
            } else if (auto failure = PrintRecordSheetPage(printer, survey, settings, page)) {
                dialogs.ShowError(parent, kSheetMessageTitle, "印刷できませんでした。\n" + *failure);
            }
        }
        preview.close();
    }
}

}  // namespace qz
