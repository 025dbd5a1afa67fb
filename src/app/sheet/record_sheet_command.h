#pragma once
// The main window's "測定記録(&S)" command: every page of the
// measurement-record sheet in turn is previewed, and printed when the user
// answers OK. Without a printer, OK writes the page to a PDF the user names,
// so the sheet is never lost for want of a printer.
class QWidget;

namespace qz {

class CurrentPrinter;
class DialogService;
struct Settings;
struct Survey;

void RunRecordSheetCommand(QWidget* parent, const Survey& survey, const Settings& settings, CurrentPrinter& printer,
                           DialogService& dialogs);

}  // namespace qz
