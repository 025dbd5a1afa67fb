#pragma once
// What the composition dialog and the N-up window work with, all owned by the
// main window: the new survey every slot's survey starts from, the settings,
// the printer and the dialogs.
#include <string>

namespace qz {

class CurrentPrinter;
class DialogService;
struct Settings;
struct Survey;

struct NupContext {
    const Survey& newSurvey;   // a survey in its new state (the main window's document after its reset)
    Settings& settings;        // the printer settings command may change the remembered printer
    CurrentPrinter& printer;
    DialogService& dialogs;
    // The composition file the list was last opened from or saved to: the
    // page's PDF and bitmap are proposed beside it under its name.
    std::string compositionPath = {};
};

}  // namespace qz
