// The desktop program: the application object on the Qt host.
#include <QApplication>
#include <string>

#include "app/tebo_app.h"
#include "platform/program_identity.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_locale.h"

int main(int argc, char* argv[]) {
    tebo::PrepareCzechLocale();
    QApplication qtApp(argc, argv);
    tebo::InstallCzechLocale(qtApp);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setOrganizationName(QString::fromLatin1(tebo::kSettingsOrganisation));
    QApplication::setApplicationName(QString::fromLatin1(tebo::kSettingsApplication));
    QApplication::setApplicationVersion(QString::fromLatin1(tebo::kVersion));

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
