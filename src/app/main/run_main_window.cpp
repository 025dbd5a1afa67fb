// The program with its window: the main window opens, on the survey file
// named on the command line when there is one.
#include "app/common/focus_frame_style.h"
#include "app/main/main_window.h"
#include "app/main/toolbar_icons.h"

#include "settings/settings_folder.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int RunMainWindow(int argc, char** argv) {
    QApplication app(argc, argv);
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
    if (argc == 2) window.OpenSurveyFile(QString::fromLocal8Bit(argv[1]));
    return app.exec();
}
