// The Qt application of the GUI tests: offscreen, with its settings in a temporary folder.
#pragma once
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

namespace tebo::test {

inline QApplication& GuiApp() {
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static QTemporaryDir settingsDir;
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        static int argc = 1;
        static char name[] = "tebo_gui_tests";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *app;
}

// The widget of that class and object name under parent; null when there is none.
template <typename T>
T* Child(const QObject* parent, const QString& name) {
    return parent->findChild<T*>(name);
}

}  // namespace tebo::test
