// The desktop program: the application object on the Qt host.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdlib>
#include <new>
#include <string>

#include "app/tebo_app.h"
#include "hosts/qt/qt_host.h"
#include "hosts/qt/qt_locale.h"
#include "hosts/qt/qt_view_window.h"
#include "platform/message_box.h"
#include "platform/program_identity.h"

namespace {

// For the whole-process benchmark (bench/whole_process.sh) only: with the environment
// variable TEBO_QUIT_AFTER_FIRST_PAINT set, the program quits as soon as the board view has
// painted for the first time.
class CQuitAfterFirstPaint : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->parent() &&
            qobject_cast<tebo::CQtViewWindow*>(watched->parent())) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued: the paint that is about to be delivered runs first.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }
};

// Every event reaches the program through notify: one that runs out of memory where the
// program did not deal with it itself is told, and the program goes on.
class CTeboQtApplication : public QApplication {
  public:
    CTeboQtApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::bad_alloc&) {
            tebo::ReportNoMemory();
            return true;
        }
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    tebo::PrepareCzechLocale();
    CTeboQtApplication qtApp(argc, argv);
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
        CQuitAfterFirstPaint quitAfterFirstPaint;
        if (std::getenv("TEBO_QUIT_AFTER_FIRST_PAINT"))
            qtApp.installEventFilter(&quitAfterFirstPaint);
        rc = QApplication::exec();
        app.ExitInstance();
    }
    return rc;
}
