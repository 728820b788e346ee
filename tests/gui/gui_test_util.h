// The Qt application of the GUI tests: offscreen (a desktop screen), with its settings in a
// temporary folder, in the program's language as the program sets it up.
#pragma once
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include "hosts/qt/qt_locale.h"

namespace tebo::test {

inline QApplication& GuiApp() {
    static QApplication* app = [] {
        PrepareCzechLocale();  // before anything asks Qt for the system locale
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", TEBO_GUI_TEST_PLATFORM);
        static QTemporaryDir settingsDir;
        // The program's state folder (recovery files) is the tests' own, never the user's.
        static QTemporaryDir stateDir;
        qputenv("XDG_STATE_HOME", QFile::encodeName(stateDir.path()));
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        static int argc = 1;
        static char name[] = "tebo_gui_tests";
        static char* argv[] = {name, nullptr};
        auto* app = new QApplication(argc, argv);
        InstallCzechLocale(*app);
        return app;
    }();
    return *app;
}

// The widget of that class and object name under parent; null when there is none.
template <typename T>
T* Child(const QObject* parent, const QString& name) {
    return parent->findChild<T*>(name);
}

}  // namespace tebo::test
