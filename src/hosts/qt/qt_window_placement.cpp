#include "hosts/qt/qt_window_placement.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QWidget>

#include "platform/program_identity.h"

namespace tebo {

namespace {

const QString kPlacementKey = QStringLiteral("Window/placement");

QSettings Store() {
    return QSettings(QString::fromLatin1(kSettingsOrganisation),
                     QString::fromLatin1(kSettingsApplication));
}

}  // namespace

bool RestoreWindowPlacement(QWidget& window) {
    const QByteArray placement = Store().value(kPlacementKey).toByteArray();
    // Qt keeps a window restored onto a screen that is no longer there on a screen.
    return !placement.isEmpty() && window.restoreGeometry(placement);
}

void SaveWindowPlacement(const QWidget& window) {
    QSettings store = Store();
    store.setValue(kPlacementKey, window.saveGeometry());
}

}  // namespace tebo
