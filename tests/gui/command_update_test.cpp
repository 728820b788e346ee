// The toolbar and menus follow the program's state when it changes, once per change, and
// ask nothing while the program idles.
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "app/tebo_app.h"
#include "document/tebo_doc.h"
#include "gui_test_util.h"
#include "hosts/qt/qt_host.h"
#include "hosts/qt/qt_main_window.h"
#include "hosts/qt/qt_view_window.h"
#include "model/drill_set.h"
#include "resources/resource_ids.h"

namespace tebo {
namespace {

void Mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

TEST(CommandUpdate, TheToolbarFollowsTheStateOncePerChangeAndIdlesWithoutAsking) {
    test::GuiApp();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("deska.drl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("T1\r\nX01000Y01000\r\nX03000Y02000\r\n");
    file.close();

    CQtHost host;
    CTeboApp app;
    app.SetCommandLineFile(QFile::encodeName(path).toStdString());
    ASSERT_TRUE(app.InitInstance());
    CQtMainWindow* w = host.MainWindow();
    ASSERT_NE(nullptr, w);
    TheDocument()->m_pDrills->AddTail(new CDrill(1, 20));
    TheDocument()->UpdateAllViews(nullptr);
    QApplication::processEvents();
    QAction* clear = w->CommandAction(ID_EDIT_CLEAR_SELECTION);
    ASSERT_NE(nullptr, clear);
    EXPECT_FALSE(clear->isEnabled());

    // Idling, the program asks nothing.
    const int idle = w->CommandUIUpdates();
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 700) QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(idle, w->CommandUIUpdates());

    // A band over the whole view selects both holes; the release updates the commands once.
    QWidget* viewport = host.ViewWindow()->viewport();
    const QPoint corner(viewport->width() - 2, viewport->height() - 2);
    Mouse(viewport, QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton);
    Mouse(viewport, QEvent::MouseMove, corner, Qt::LeftButton);
    Mouse(viewport, QEvent::MouseButtonRelease, corner, Qt::NoButton);
    QApplication::processEvents();
    EXPECT_EQ(2u, TheDocument()->m_pPcb->SelectedCount());
    EXPECT_EQ(idle + 1, w->CommandUIUpdates());
    EXPECT_TRUE(clear->isEnabled());
    EXPECT_TRUE(w->CommandAction(ID_EDIT_DELETE_SELECTED)->isEnabled());

    // A command that also tells the views: one update after it.
    clear->trigger();
    QApplication::processEvents();
    EXPECT_EQ(0u, TheDocument()->m_pPcb->SelectedCount());
    EXPECT_EQ(idle + 2, w->CommandUIUpdates());
    EXPECT_FALSE(clear->isEnabled());
    EXPECT_TRUE(w->CommandAction(ID_EDIT_UNDO)->isEnabled());
    app.ExitInstance();
}

}  // namespace
}  // namespace tebo
