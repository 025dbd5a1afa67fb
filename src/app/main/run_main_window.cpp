// The program with its window: the main window opens, on the survey file
// named on the command line when there is one.
#include "app/common/focus_frame_style.h"
#include "app/main/main_window.h"
#include "app/main/toolbar_icons.h"

#include "settings/settings_folder.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include <cstdlib>
#include <iostream>
#include <new>
#include <string_view>

namespace {

// Every window operation runs from an event: one that runs out of memory
// (a chart of a huge survey, a composition of many) is stopped here with one
// line and a message, and the program goes on with what it holds.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::bad_alloc&) {
            std::cerr << "quzerin: out of memory; the operation is stopped\n";
            try {
                QMessageBox::critical(activeWindow(), QString::fromUtf8(qz::kWindowCaption),
                                      QStringLiteral("メモリが足りないため、操作を中止しました。"));
            } catch (const std::bad_alloc&) {
            }
            return false;
        }
    }
};

// Qt aborts the program when its window system has no display to talk to;
// without one the window cannot open, but the commands still work.
bool DisplayAvailable() {
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (set("QT_QPA_PLATFORM")) {
        const std::string_view platform = std::getenv("QT_QPA_PLATFORM");
        if (!platform.starts_with("xcb") && !platform.starts_with("wayland")) return true;
    }
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

int RunMainWindow(int argc, char** argv) {
    if (!DisplayAvailable()) {
        std::cerr << "cannot open a window: no display; the commands work without one, see quzerin --help\n";
        return 1;
    }
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName("Quzerin");
    QApplication::setWindowIcon(qz::ApplicationIcon());
    QApplication::setStyle(new qz::FocusFrameStyle);
    // The program speaks Japanese whatever the machine's locale: Qt's own
    // dialogs and buttons too.
    QTranslator qtTranslation;
    if (qtTranslation.load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTranslation);
    qz::QZRmain window(qz::SettingsFolder(qz::ProgramFolder()));
    window.show();
    // A survey recovered from a run that ended without saving comes first.
    // Qt's arguments, not argv: on Windows they come from the wide command
    // line, where argv has only the ANSI code page.
    const QStringList arguments = QCoreApplication::arguments();
    if (!window.OfferRecovery() && arguments.size() == 2) window.OpenSurveyFile(arguments.at(1));
    return app.exec();
}
