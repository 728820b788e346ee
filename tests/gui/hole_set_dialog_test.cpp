// The hole-set display dialog on the desktop: the board view behind the modal dialog
// repaints while the dialog is still open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "app/tebo_app.h"
#include "document/tebo_doc.h"
#include "gui_test_util.h"
#include "hosts/qt/qt_dialog.h"
#include "hosts/qt/qt_host.h"
#include "hosts/qt/qt_main_window.h"
#include "hosts/qt/qt_view_window.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"

namespace tebo {
namespace {

class HoleSetDialogWindow : public ::testing::Test {
  protected:
    QApplication& m_qt = test::GuiApp();
    QTemporaryDir m_dir;
    CQtHost m_host;
    CTeboApp m_app;
};

TEST_F(HoleSetDialogWindow, TheViewBehindTheOpenDialogRepaintsAfterHideAllAndShowAll) {
    const QString path = m_dir.filePath(QStringLiteral("deska.drl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("T1\r\nX01000Y01000\r\nX03000Y02000\r\n");
    file.close();
    m_app.SetCommandLineFile(QFile::encodeName(path).toStdString());
    ASSERT_TRUE(m_app.InitInstance());
    QApplication::processEvents();
    CQtViewWindow* view = m_host.ViewWindow();
    ASSERT_NE(nullptr, view);
    // The hole at (1000, 1000): with the padded bounds from (800, 800), at 100 %.
    const int s = view->LogPixelsX();
    const QPoint hole(200 * s / 1000, (800 + 1400 - 1000) * s / 1000);
    const QRgb yellow = qRgb(255, 255, 0), grey = qRgb(192, 192, 192);
    ASSERT_EQ(yellow, view->Snapshot().pixel(hole));

    // What the view shows once the dialog's event loop has run: the backing image as the
    // last paint left it.
    QRgb hidden = 0, shownAgain = 0;
    auto press = [](CQtDialog& w, int id) {
        static_cast<QPushButton*>(w.ControlWidget(id))->click();
    };
    auto dialog = [] { return qobject_cast<CQtDialog*>(QApplication::activeModalWidget()); };
    QTimer::singleShot(0, [&] {
        ASSERT_NE(nullptr, dialog());
        press(*dialog(), IDC_SETS_HIDE_ALL);
        QTimer::singleShot(50, [&] {
            hidden = view->BackingImage().pixel(hole);
            press(*dialog(), IDC_SETS_SHOW_ALL);
            QTimer::singleShot(50, [&] {
                shownAgain = view->BackingImage().pixel(hole);
                press(*dialog(), IDOK);
            });
        });
    });
    m_app.DoCommand(ID_SETS_DISPLAY);
    EXPECT_EQ(grey, hidden);
    EXPECT_EQ(yellow, shownAgain);
    m_app.ExitInstance();
}

}  // namespace
}  // namespace tebo
