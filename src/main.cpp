// The desktop program: the application object on the Qt host.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>
#include <string>

#include "app/tebo_app.h"
#include "platform/program_identity.h"
#include "platform/qt/qt_host.h"

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    // Qt sets the C library's locale from the environment; the program's numbers are read
    // and written the same in every locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setOrganizationName(QString::fromLatin1(tebo::kSettingsOrganisation));
    QApplication::setApplicationName(QString::fromLatin1(tebo::kSettingsApplication));
    QApplication::setApplicationVersion(QString::fromLatin1(tebo::kVersion));

    // Qt's own dialogs (file dialogs, context menus of edit boxes) in the program's language.
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_cs"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    tebo::CQtHost host;
    int rc = 1;
    {
        tebo::CTeboApp app;
        // QApplication has taken its own options out of argv.
        app.SetCommandLineFile(argc > 1 ? std::string(argv[1]) : std::string());
        if (!app.InitInstance()) return 1;
        rc = QApplication::exec();
        app.ExitInstance();
    }
    return rc;
}
