// The main window: menu bar, accelerators, a dockable toolbar, the six-pane status bar and
// the board view in the middle. Commands go to the application by id; their enabled and
// checked states are asked from the application's update handlers when the program says its
// state may have changed, and when a menu opens; nothing polls.
#pragma once
#include <QMainWindow>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/window.h"
#include "resources/menu.h"

class QLabel;
class QMenu;
class QToolBar;
class QAction;
class QKeySequence;

namespace tebo {

class CFrameWnd;
class CStatusPanes;

class CQtMainWindow : public QMainWindow, public IFrameWindow {
    Q_OBJECT
  public:
    explicit CQtMainWindow(CFrameWnd& frame);
    ~CQtMainWindow() override;

    // IFrameWindow
    void SetCaption(const std::string& caption) override;
    std::string GetCaption() const override { return m_caption; }
    void SetPaneText(int index, const std::string& text) override;
    std::string GetPaneText(int index) const override;
    void SizePaneFor(int index, const std::vector<std::string>& texts) override;
    void ShowControlBar(int barId, bool show) override;
    bool IsControlBarVisible(int barId) const override;
    void UpdateCommandUI() override;
    void InvalidateCommandUI() override;
    void ShowAndUpdate() override;
    void Close() override;

    // The action of a command (null when no menu item or button has that id).
    QAction* CommandAction(int id) const;
    QToolBar* ToolBar() const { return m_toolBar; }
    QLabel* Pane(int index) const;
    // How often the menus and toolbar have asked for the commands' states (for tests).
    int CommandUIUpdates() const { return m_commandUIUpdates; }

    // The board view's drawing area: the pointer over it ends any prompt of a menu item or
    // button, as when it leaves them.
    void WatchView(QWidget* viewport);

    // An accelerator written as in the table ("Ctrl+O", "Alt+Backspace", "PageUp").
    static QKeySequence KeySequence(std::string_view keys);

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QAction* Action(int id);
    void AddMenuItems(QMenu* menu, const std::vector<CMenuItem>& items);
    void BuildToolBar();
    void BuildStatusBar();
    void UpdateMenu(QMenu* menu);
    void UpdateAction(QAction* action);
    void RunCommand(int id);
    void SetLockIndicator(int pane, bool on);

    CFrameWnd& m_frame;
    QWidget* m_viewport = nullptr;
    bool m_watchingKeys = false;  // the lock keys' state is read from key events
    std::map<int, QAction*> m_actions;
    QToolBar* m_toolBar = nullptr;
    CStatusPanes* m_statusPanes = nullptr;
    bool m_commandUIPending = false;  // an update is queued behind the current event
    int m_commandUIUpdates = 0;
    std::string m_caption;
    bool m_closing = false;
    bool m_inCloseEvent = false;
};

}  // namespace tebo
