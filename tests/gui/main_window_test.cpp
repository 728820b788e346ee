#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/tebo_app.h"
#include "document/tebo_doc.h"
#include "gui_test_util.h"
#include "hosts/qt/qt_host.h"
#include "hosts/qt/qt_main_window.h"
#include "hosts/qt/qt_text.h"
#include "hosts/qt/qt_view_window.h"
#include "hosts/qt/qt_window_placement.h"
#include "model/hole.h"
#include "model/hole_set.h"
#include "model/pcb.h"
#include "resources/menu.h"
#include "resources/resource_ids.h"
#include "view/main_frame.h"
#include "view/tebo_view.h"

namespace tebo {
namespace {

// A menu as lines: item texts, "-" for separators, "> text" for a submenu and its items.
std::vector<std::string> Describe(const QMenu* menu) {
    std::vector<std::string> lines;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            lines.push_back("-");
        } else if (a->menu()) {
            lines.push_back("> " + ToStdString(a->text()));
            for (const std::string& sub : Describe(a->menu())) lines.push_back("  " + sub);
        } else {
            lines.push_back(ToStdString(a->text()));
        }
    }
    return lines;
}

class MainWindowTest : public ::testing::Test {
  protected:
    // First of all: the application, with the settings kept away from the user's.
    QApplication& m_qt = test::GuiApp();

    // Starts the program as from the command line.
    CQtMainWindow* Start(const std::string& file = {}) {
        m_app.SetCommandLineFile(file);
        if (!m_app.InitInstance()) return nullptr;
        QApplication::processEvents();
        return m_host.MainWindow();
    }

    // Starts the program on a drill data file of these bytes, deska.drl.
    CQtMainWindow* StartWithData(const char* bytes) {
        const QString path = m_dir.filePath(QStringLiteral("deska.drl"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return nullptr;
        file.write(bytes);
        file.close();
        return Start(QFile::encodeName(path).toStdString());
    }

    QTemporaryDir m_dir;
    CQtHost m_host;
    CTeboApp m_app;
};

TEST_F(MainWindowTest, ComesUpWithItsMenusToolbarAndPanes) {
    CQtMainWindow* w = Start();
    ASSERT_NE(nullptr, w);
    EXPECT_EQ("Untitled - Revuvera", w->GetCaption());
    EXPECT_EQ(QStringLiteral("Untitled - Revuvera"), w->windowTitle());
    EXPECT_TRUE(w->isVisible());

    std::vector<std::string> popups;
    for (QAction* a : w->menuBar()->actions()) popups.push_back(ToStdString(a->text()));
    EXPECT_EQ(
        (std::vector<std::string>{"&Soubor", "Úpr&avy", "Nas&tavení", "&Zobrazit", "&Nápověda"}),
        popups);
    EXPECT_EQ((std::vector<std::string>{"&Otevřít...\tCtrl+O",
                                        "&Uložit\tCtrl+S",
                                        "Uložit j&ako...",
                                        "-",
                                        "&Import",
                                        "> &Export",
                                        "  LPK&F",
                                        "  &HPGL",
                                        "  E&xcellon",
                                        "  &G-kód",
                                        "  &PDF",
                                        "-",
                                        "Otevřít &vrtáky...",
                                        "Uložit v&rtáky",
                                        "Uložit vr&táky jako...",
                                        "-",
                                        "&Tisk...\tCtrl+P",
                                        "Ná&hled tisku",
                                        "-",
                                        "&Zrušit vše\tCtrl+N",
                                        "&Konec"}),
              Describe(w->findChild<QMenu*>(QStringLiteral("menu0"))));
    EXPECT_EQ(
        (std::vector<std::string>{"&Zadat zoom", "Zvě&tšit\tPgUp", "Z&menšit\tPgDn", "&100 %\tHome",
                                  "&Vše\tEnd", "-", "&Panel nástrojů", "&Stavový řádek"}),
        Describe(w->findChild<QMenu*>(QStringLiteral("menu3"))));

    // The toolbar: 20 buttons with their pictures, in order, with the separators.
    std::vector<int> buttons;
    int withImages = 0;
    for (QAction* a : w->ToolBar()->actions()) {
        buttons.push_back(a->isSeparator() ? 0 : a->data().toInt());
        withImages += !a->isSeparator() && !a->icon().isNull();
    }
    EXPECT_EQ(ToolbarButtons(), buttons);
    EXPECT_EQ((std::vector<int>{57601, 57603, 0,     32771, 32772, 0,     57600, 0,     32813,
                                32814, 57643, 0,     32777, 32778, 32779, 32840, 32782, 32783,
                                32811, 32789, 32812, 32786, 0,     57607, 0,     57664}),
              buttons);
    EXPECT_EQ(20, withImages);
    EXPECT_TRUE(w->ToolBar()->isMovable());
    EXPECT_EQ(Qt::TopToolBarArea, w->toolBarArea(w->ToolBar()));

    // Prompts and tooltips come from the command strings.
    QAction* swap = w->CommandAction(ID_EDIT_SWAP_XY);
    ASSERT_NE(nullptr, swap);
    EXPECT_EQ(QStringLiteral("Zamění souřadnice X a Y každé díry"), swap->statusTip());
    EXPECT_EQ(QStringLiteral("Výměna souřadnic X a Y"), swap->toolTip());
    EXPECT_EQ(QStringLiteral(" Seřazení souřadnic podle osy X"),
              w->CommandAction(ID_EDIT_SORT_X)->toolTip());

    std::vector<std::string> panes;
    for (int i = 0; i < 6; ++i) panes.push_back(w->GetPaneText(i));
    EXPECT_EQ((std::vector<std::string>{"Ready", "100000,100000", "  100 %", "CAP", "NUM", "SCRL"}),
              panes);
    EXPECT_EQ(QStringLiteral("  100 %"), w->Pane(2)->text());

    // Printing waits for a board with holes; the open and import commands are there.
    w->UpdateCommandUI();
    EXPECT_FALSE(w->CommandAction(ID_FILE_PRINT)->isEnabled());
    EXPECT_TRUE(w->CommandAction(ID_FILE_IMPORT)->isEnabled());
    EXPECT_TRUE(w->CommandAction(ID_FILE_OPEN)->isEnabled());

    // The toolbar and status bar commands show and hide the bars, with their check marks.
    QAction* toolbar = w->CommandAction(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(toolbar->isChecked());
    toolbar->trigger();
    EXPECT_FALSE(w->IsControlBarVisible(ID_VIEW_TOOLBAR));
    EXPECT_FALSE(toolbar->isChecked());
    w->CommandAction(ID_VIEW_STATUS_BAR)->trigger();
    EXPECT_FALSE(w->statusBar()->isVisible());
    toolbar->trigger();
    w->CommandAction(ID_VIEW_STATUS_BAR)->trigger();
    EXPECT_TRUE(w->ToolBar()->isVisible());
    EXPECT_TRUE(w->statusBar()->isVisible());
    EXPECT_TRUE(w->CommandAction(ID_VIEW_STATUS_BAR)->isChecked());

    // Every accelerator has its key; Page Down zooms out.
    for (const CAccelerator& a : Accelerators()) {
        bool found = false;
        for (QShortcut* s : w->findChildren<QShortcut*>(QStringLiteral("key%1").arg(a.id)))
            found |= s->key() == CQtMainWindow::KeySequence(a.keys);
        EXPECT_TRUE(found) << a.keys;
    }
    EXPECT_EQ(QKeySequence(Qt::ALT | Qt::Key_Backspace),
              CQtMainWindow::KeySequence("Alt+Backspace"));
    EXPECT_EQ(QKeySequence(Qt::SHIFT | Qt::Key_F6), CQtMainWindow::KeySequence("Shift+F6"));
    auto* pageDown = w->findChild<QShortcut*>(QStringLiteral("key%1").arg(ID_ZOOM_OUT));
    ASSERT_NE(nullptr, pageDown);
    emit pageDown->activated();
    EXPECT_EQ("    90 %", w->GetPaneText(2));

    // The close box asks the program; an unchanged document lets it close.
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(m_app.HasExited());
    EXPECT_FALSE(w->isVisible());
    m_app.ExitInstance();
}

TEST_F(MainWindowTest, TheWindowIsStoredWhereItWasWhenTheProgramEnds) {
    CQtMainWindow* w = Start();
    ASSERT_NE(nullptr, w);
    const QRect placed(137, 91, 811, 533);
    w->setGeometry(placed);
    QApplication::processEvents();
    EXPECT_TRUE(w->close());  // nothing to save: the program agrees to end
    QSettings settings(QStringLiteral("Belvan"), QStringLiteral("tebo"));
    EXPECT_FALSE(settings.value(QStringLiteral("Window/placement")).toByteArray().isEmpty());
    // The parameters keep their own group, with nothing of the window in it.
    settings.beginGroup(QStringLiteral("Params"));
    EXPECT_FALSE(settings.childKeys().contains(QStringLiteral("placement")));
    settings.endGroup();

    QWidget next;
    ASSERT_TRUE(RestoreWindowPlacement(next));
    EXPECT_EQ(next.geometry(), placed);
}

TEST_F(MainWindowTest, TheWindowComesUpWhereItWasLastTime) {
    for (const QRect placed : {QRect(40, 30, 700, 450), QRect(300, 200, 1200, 760)}) {
        QWidget before;
        before.setGeometry(placed);
        SaveWindowPlacement(before);
        CQtHost host;
        CTeboApp app;
        ASSERT_TRUE(app.InitInstance());
        QApplication::processEvents();
        ASSERT_NE(nullptr, host.MainWindow());
        EXPECT_EQ(host.MainWindow()->geometry(), placed);
        EXPECT_TRUE(host.MainWindow()->isVisible());
        app.ExitInstance();
    }
}

TEST_F(MainWindowTest, ThePositionPaneShowsEveryPositionWhole) {
    CQtMainWindow* w = Start();
    ASSERT_NE(nullptr, w);
    const QLabel* pane = test::Child<QLabel>(w, QStringLiteral("pane1"));
    ASSERT_NE(nullptr, pane);
    const QFontMetrics metrics = pane->fontMetrics();
    const int room = pane->contentsRect().width();
    struct Case {
        int x, y;
    } const cases[] = {{292500, -60000},
                       {100000, 100000},
                       {-99999, -99999},
                       {39370079, -39370079},
                       {2147483647, -2147483647 - 1}};
    for (const Case& c : cases)
        for (bool mm : {false, true}) {
            const QString text = ToQString(CursorPositionText(c.x, c.y, 1, mm));
            EXPECT_LE(metrics.horizontalAdvance(text), room) << ToStdString(text);
        }
    // and the zoom pane beside it keeps its own width
    const QLabel* zoom = test::Child<QLabel>(w, QStringLiteral("pane2"));
    ASSERT_NE(nullptr, zoom);
    EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("  100 %")), zoom->contentsRect().width());
    EXPECT_LT(zoom->width(), pane->width());
}

// The shown panes of the status bar, left to right, by their object names, each with its rect
// in the window; every one lies within the bar, none overlaps another.
std::vector<std::pair<QString, QRect>> ShownPanes(const CQtMainWindow* w) {
    const QRect bar = w->statusBar()->geometry();
    std::vector<std::pair<QString, QRect>> shown;
    for (int i = 0; i < 6; ++i) {
        const QLabel* pane = w->Pane(i);
        if (!pane->isVisible() || pane->width() == 0) continue;
        const QRect r(pane->mapTo(w, QPoint(0, 0)), pane->size());
        EXPECT_TRUE(bar.contains(r)) << ToStdString(pane->objectName());
        shown.emplace_back(pane->objectName(), r);
    }
    for (std::size_t a = 0; a < shown.size(); ++a)
        for (std::size_t b = a + 1; b < shown.size(); ++b)
            EXPECT_FALSE(shown[a].second.intersects(shown[b].second))
                << ToStdString(shown[a].first) << " over " << ToStdString(shown[b].first) << " at "
                << w->width() << " x " << w->height();
    return shown;
}

std::vector<QString> Names(const std::vector<std::pair<QString, QRect>>& panes) {
    std::vector<QString> names;
    for (const auto& p : panes) names.push_back(p.first);
    return names;
}

TEST_F(MainWindowTest, TheStatusBarPanesGiveWayInANarrowWindowAtEveryScale) {
    CQtMainWindow* w = StartWithData("T1\r\nX01000Y01000\r\nX30000Y20000\r\n");
    ASSERT_NE(nullptr, w);
    w->SetPaneText(1, "2147483647,-2147483648");  // the widest position there is
    auto at = [&](int width, int height) {
        w->resize(width, height);
        QApplication::processEvents();
        return ShownPanes(w);
    };
    // Wide, every pane whole, and the bar ends at the window's bottom, with nothing under it.
    std::vector<std::pair<QString, QRect>> panes = at(1200, 750);
    EXPECT_EQ(Names(panes),
              (std::vector<QString>{"pane0", "pane1", "pane2", "pane3", "pane4", "pane5"}));
    EXPECT_EQ(w->statusBar()->geometry().bottom(), w->rect().bottom());
    for (const auto& [name, rect] : panes) {
        const auto* pane = test::Child<QLabel>(w, name);
        EXPECT_LE(pane->fontMetrics().horizontalAdvance(pane->text()), pane->contentsRect().width())
            << ToStdString(name);
    }
    // Narrower and narrower: the indicators go first, SCRL, NUM, then CAP; then the message;
    // at 300 x 200 the position and the zoom are left, side by side.
    const int full = w->Pane(0)->width() + w->Pane(1)->width();
    std::vector<QString> last = Names(panes);
    for (int width = 1200; width >= 120; width -= 10) {
        const std::vector<QString> names = Names(at(width, 200));
        EXPECT_TRUE(std::includes(last.begin(), last.end(), names.begin(), names.end()))
            << "a pane came back at " << width;
        if (names.size() < last.size() && width > full) {
            // only indicators give way while the message pane still has its room
            EXPECT_EQ(names.size() + 1, last.size());
            EXPECT_EQ(std::find(names.begin(), names.end(), QStringLiteral("pane1")) != names.end(),
                      true);
        }
        last = names;
    }
    panes = at(300, 200);
    EXPECT_EQ(Names(panes), (std::vector<QString>{"pane1", "pane2"}));
    EXPECT_EQ(w->statusBar()->geometry().bottom(), w->rect().bottom());
    // The zoom keeps its text whole beside the position.
    const QLabel* zoom = w->Pane(2);
    EXPECT_LE(zoom->fontMetrics().horizontalAdvance(zoom->text()), zoom->contentsRect().width());
    // Wide again, all come back.
    EXPECT_EQ(Names(at(1200, 750)).size(), 6u);
    m_app.ExitInstance();
}

TEST_F(MainWindowTest, TheBandKeepsScrollingWhileHeldPastTheEdge) {
    CQtMainWindow* w = StartWithData("T1\r\nX01000Y01000\r\nX30000Y20000\r\n");
    ASSERT_NE(nullptr, w);
    CQtViewWindow* view = m_host.ViewWindow();
    ASSERT_NE(nullptr, view);
    ASSERT_GT(view->verticalScrollBar()->maximum(), 200);
    QWidget* port = view->viewport();
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(at), port->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(port, &e);
    };
    const int top = view->verticalScrollBar()->value();
    send(QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(50, port->height() + 19), Qt::LeftButton);  // 20 below
    EXPECT_EQ(view->verticalScrollBar()->value(), top + 20);
    EXPECT_TRUE(view->RepeatsMove());
    // Held there, the view goes on scrolling by itself.
    while (view->verticalScrollBar()->value() < top + 60)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Back inside, it stops.
    send(QEvent::MouseMove, QPoint(50, port->height() - 10), Qt::LeftButton);
    EXPECT_FALSE(view->RepeatsMove());
    const int stopped = view->verticalScrollBar()->value();
    send(QEvent::MouseMove, QPoint(50, port->height() + 4), Qt::LeftButton);
    EXPECT_TRUE(view->RepeatsMove());
    send(QEvent::MouseButtonRelease, QPoint(50, port->height() + 4), Qt::NoButton);
    EXPECT_FALSE(view->RepeatsMove());
    EXPECT_EQ(view->verticalScrollBar()->value(), stopped + 5);
    m_app.ExitInstance();
}

TEST_F(MainWindowTest, ToolbarButtonsAreDrawnSharpAtEveryScale) {
    CQtMainWindow* w = Start();
    ASSERT_NE(nullptr, w);
    const auto* bar = test::Child<QToolBar>(w, QStringLiteral("toolBar"));
    ASSERT_NE(nullptr, bar);
    int buttons = 0;
    for (QAction* a : bar->actions()) {
        if (a->isSeparator()) continue;
        ++buttons;
        ASSERT_FALSE(a->icon().isNull()) << ToStdString(a->text());
        // A picture of 16 x 15 pixels would come out no larger than that.
        for (qreal ratio : {1.0, 1.5, 2.0, w->devicePixelRatioF()}) {
            const QPixmap p = a->icon().pixmap(bar->iconSize(), ratio);
            EXPECT_EQ(p.size(), (QSizeF(bar->iconSize()) * ratio).toSize())
                << ToStdString(a->text()) << " at " << ratio;
        }
    }
    EXPECT_EQ(buttons,
              static_cast<int>(std::count_if(ToolbarButtons().begin(), ToolbarButtons().end(),
                                             [](int id) { return id != 0; })));
    EXPECT_GE(buttons, 19);
}

// Registered a second time for screens of device pixel ratio 1.5 and 2 (CMakeLists.txt), with
// TEBO_TEST_DEVICE_PIXEL_RATIO telling the ratio the screen must have.
TEST_F(MainWindowTest, TheViewDrawsWithTheScreensPixelsAtEveryScale) {
    CQtMainWindow* w = StartWithData("T1\r\nX01000Y01000\r\nX03000Y02000\r\n");
    ASSERT_NE(nullptr, w);
    CQtViewWindow* view = m_host.ViewWindow();
    ASSERT_NE(nullptr, view);
    const qreal ratio = view->viewport()->devicePixelRatioF();
    if (const QByteArray want = qgetenv("TEBO_TEST_DEVICE_PIXEL_RATIO"); !want.isEmpty()) {
        ASSERT_EQ(ratio, want.toDouble());
    }

    // The geometry stays in client pixels, as at ratio 1 (see TheViewShowsTheBoardAndDrawsAtOnce).
    const int s = view->LogPixelsX();
    EXPECT_EQ(CSize({2400 * s / 1000, 1400 * s / 1000}), view->GetTotalSize());
    const int left = 800 * s / 1000, top = 800 * s / 1000, height = 1400 * s / 1000;
    auto pixelOf = [&](int x, int y) {
        return QPoint(x * s / 1000 - left, top + height - y * s / 1000);
    };

    // The image has the screen's pixels.
    const QImage shown = view->Snapshot();
    const QSize client = view->viewport()->size();
    EXPECT_EQ(shown.devicePixelRatio(), ratio);
    EXPECT_EQ(shown.size(), QSize(static_cast<int>(std::ceil(client.width() * ratio)),
                                  static_cast<int>(std::ceil(client.height() * ratio))));
    auto device = [&](QPoint p) {
        return QPoint(static_cast<int>(std::floor((p.x() + 0.5) * ratio)),
                      static_cast<int>(std::floor((p.y() + 0.5) * ratio)));
    };
    const QRgb yellow = qRgb(255, 255, 0), grey = qRgb(192, 192, 192);
    EXPECT_EQ(yellow, shown.pixel(device(pixelOf(1000, 1000))));
    EXPECT_EQ(yellow, shown.pixel(device(pixelOf(3000, 2000))));
    EXPECT_EQ(grey, shown.pixel(device(pixelOf(2000, 1500))));

    // Each row of the disc is a row of its own: not rows of a client-pixel disc enlarged.
    const QPoint centre = device(pixelOf(1000, 1000));
    auto run = [&](int y) {
        int n = 0;
        for (int x = centre.x() - 40; x <= centre.x() + 40; ++x)
            n += x >= 0 && x < shown.width() && shown.pixel(x, y) == yellow;
        return n;
    };
    std::vector<int> rows;
    for (int y = std::max(0, centre.y() - 40); y <= std::min(shown.height() - 1, centre.y() + 40);
         ++y)
        if (run(y) > 0) rows.push_back(run(y));
    ASSERT_GE(rows.size(), 3u);
    // as tall as it is wide, in image pixels
    EXPECT_EQ(static_cast<int>(rows.size()), *std::max_element(rows.begin(), rows.end()));
    if (ratio >= 2) {
        bool ownRows = false;
        for (std::size_t i = 0; i + 1 < rows.size(); i += 2) ownRows |= rows[i] != rows[i + 1];
        EXPECT_TRUE(ownRows);
    }

    // What the window paints is that image, pixel for pixel.
    QImage painted = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(painted.devicePixelRatio(), ratio);
    EXPECT_TRUE(painted == shown);
    m_app.ExitInstance();
}

TEST_F(MainWindowTest, TheViewShowsTheBoardAndDrawsAtOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("deska.drl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("T1\r\nX01000Y01000\r\nX03000Y02000\r\n");
    file.close();

    CQtMainWindow* w = Start(QFile::encodeName(path).toStdString());
    ASSERT_NE(nullptr, w);
    EXPECT_EQ("deska.drl - Revuvera", w->GetCaption());
    CQtViewWindow* view = m_host.ViewWindow();
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(view, w->centralWidget());
    const int ppi = view->LogPixelsX();
    ASSERT_GT(ppi, 0);

    // The data point (X, Y) lands at x = X*s/1000 - left*s/1000, y = top*s/1000 + H - Y*s/1000
    // with the padded bounds (800, 800)..(3200, 2200) and s = ppi at 100 %.
    const int s = ppi;
    const int left = 800 * s / 1000, top = 800 * s / 1000, height = 1400 * s / 1000;
    auto pixelOf = [&](int x, int y) {
        return QPoint(x * s / 1000 - left, top + height - y * s / 1000);
    };
    const QImage shown = view->Snapshot();
    ASSERT_FALSE(shown.isNull());
    // Holes of a tool without a diameter are in the selection colour; the rest is background.
    const QRgb yellow = qRgb(255, 255, 0), grey = qRgb(192, 192, 192);
    EXPECT_EQ(yellow, shown.pixel(pixelOf(1000, 1000)));
    EXPECT_EQ(yellow, shown.pixel(pixelOf(3000, 2000)));
    EXPECT_EQ(grey, shown.pixel(pixelOf(2000, 1500)));
    EXPECT_EQ(grey, shown.pixel(shown.width() - 1, shown.height() - 1));
    EXPECT_EQ(CSize({2400 * s / 1000, 1400 * s / 1000}), view->GetTotalSize());

    // A hole painted at once shows before the next paint, which draws the board again.
    auto* tebo = dynamic_cast<CTeboView*>(m_app.GetView());
    ASSERT_NE(nullptr, tebo);
    const CHole* hole = TheDocument()->m_pPcb->GetHead()->GetHead();
    ASSERT_NE(nullptr, hole);
    tebo->PaintHole(*hole, 250, RGB(0, 0, 255));
    EXPECT_EQ(qRgb(0, 0, 255), view->BackingImage().pixel(pixelOf(hole->m_x, hole->m_y)));
    EXPECT_EQ(yellow, view->Snapshot().pixel(pixelOf(hole->m_x, hole->m_y)));

    // The pointer over the view shows its position, snapped to the grid of 100 mils.
    QMouseEvent move(QEvent::MouseMove, QPointF(pixelOf(1000, 1000)), QPointF(), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &move);
    EXPECT_EQ("    1000,    1000", w->GetPaneText(1));

    // Zoomed in, the view scrolls; but it has no keyboard of its own, so keys do not scroll.
    TheDocument()->m_zoom = 1000;
    TheDocument()->UpdateAllViews(nullptr);
    ASSERT_GT(view->verticalScrollBar()->maximum(), 0);
    view->ScrollToPosition(CPoint{0, 10});
    const int before = view->verticalScrollBar()->value();
    for (int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &press);
    }
    EXPECT_EQ(before, view->verticalScrollBar()->value());
    EXPECT_EQ(0, view->horizontalScrollBar()->value());
    m_app.ExitInstance();
}

}  // namespace
}  // namespace tebo
