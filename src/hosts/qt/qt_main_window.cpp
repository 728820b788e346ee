/*
 * Builds the main window's menus, shortcuts, toolbar and status bar, and turns what the user picks
 * into command numbers for the application. Each command has one QAction in m_actions, shared by
 * menu and toolbar, so a change of its state shows in both. UpdateAction asks the application's
 * command routing for that state, when a menu opens or when UpdateCommandUI goes through all
 * actions. Closing goes through closeEvent, where the application may refuse unless Close has
 * already settled the matter. The window's placement is restored during construction and saved
 * just before a close is accepted.
 */
#include "hosts/qt/qt_main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <algorithm>
#include <cctype>

#include "hosts/qt/qt_status_bar.h"
#include "hosts/qt/qt_text.h"
#include "hosts/qt/qt_window_placement.h"
#include "platform/cmd_target.h"
#include "platform/frame_wnd.h"
#include "platform/text_case.h"
#include "platform/win_app.h"
#include "resources/resource_ids.h"
#include "resources/strings.h"

namespace tebo {

namespace {

// The picture of each toolbar button.
const char* ButtonImage(int id) {
    // A command not listed gets null, and BuildToolBar then leaves its button without a picture.
    switch (id) {
        case ID_FILE_OPEN:
            return ":/images/open.svg";
        case ID_FILE_SAVE:
            return ":/images/save.svg";
        case ID_FILE_OPEN_DRILLS:
            return ":/images/drills_open.svg";
        case ID_FILE_SAVE_DRILLS:
            return ":/images/drills_save.svg";
        case ID_FILE_NEW:
            return ":/images/clear_all.svg";
        case ID_EDIT_CLEAR_SELECTION:
            return ":/images/clear_selection.svg";
        case ID_EDIT_DELETE_SELECTED:
            return ":/images/delete_selected.svg";
        case ID_EDIT_UNDO:
            return ":/images/undo.svg";
        case ID_EDIT_SORT_X:
            return ":/images/sort_x.svg";
        case ID_EDIT_SORT_Y:
            return ":/images/sort_y.svg";
        case ID_EDIT_SUBOPTIMIZE:
            return ":/images/suboptimize.svg";
        case ID_EDIT_OPTIMIZE_PATH:
            return ":/images/optimize_path.svg";
        case ID_EDIT_MIRROR_X:
            return ":/images/mirror_x.svg";
        case ID_EDIT_MIRROR_Y:
            return ":/images/mirror_y.svg";
        case ID_EDIT_ORDER_NUMBER:
            return ":/images/order_number.svg";
        case ID_EDIT_UNIFY:
            return ":/images/unify.svg";
        case ID_EDIT_PREDRILL:
            return ":/images/predrill.svg";
        case ID_EDIT_DUPLICATES:
            return ":/images/duplicates.svg";
        case ID_FILE_PRINT:
            return ":/images/print.svg";
        case ID_APP_ABOUT:
            return ":/images/about.svg";
        default:
            return nullptr;
    }
}

// Status-bar panes after the message pane, by the string that gives their initial text.
constexpr int kPaneStrings[6] = {0,
                                 ID_INDICATOR_POSITION,
                                 ID_INDICATOR_ZOOM,
                                 ID_INDICATOR_CAPS,
                                 ID_INDICATOR_NUM,
                                 ID_INDICATOR_SCRL};

// The width of a pane that shows the text whole. Digits count as the widest digit of the font,
// so that a number fits whatever its digits are.
int PaneWidth(const QLabel& label, const QString& text) {
    const QFontMetrics metrics = label.fontMetrics();
    int digit = 0;
    for (char c = '0'; c <= '9'; ++c)
        digit = std::max(digit, metrics.horizontalAdvance(QLatin1Char(c)));
    int width = 0;
    // With a widest digit of 8 pixels, "11" counts as 16 however narrow the font's 1 is.
    for (const QChar c : text) width += c.isDigit() ? digit : metrics.horizontalAdvance(c);
    width = std::max(width, metrics.horizontalAdvance(text));
    // The label's margins and frame count too, so the caller has to set them before measuring.
    return width + label.contentsMargins().left() + label.contentsMargins().right() +
           2 * label.frameWidth() + 6;
}

// Zero stands for an unknown name; KeySequence turns it into an empty sequence, which the
// constructor skips. Names match without regard to case.
int KeyOfName(std::string_view name) {
    static const struct {
        const char* name;
        int key;
    } kNames[] = {
        {"Backspace", Qt::Key_Backspace},
        {"PageUp", Qt::Key_PageUp},
        {"PgUp", Qt::Key_PageUp},
        {"PageDown", Qt::Key_PageDown},
        {"PgDn", Qt::Key_PageDown},
        {"Home", Qt::Key_Home},
        {"End", Qt::Key_End},
        {"Insert", Qt::Key_Insert},
        {"Ins", Qt::Key_Insert},
        {"Delete", Qt::Key_Delete},
        {"Del", Qt::Key_Delete},
        {"Enter", Qt::Key_Return},
        {"Return", Qt::Key_Return},
        {"Escape", Qt::Key_Escape},
        {"Esc", Qt::Key_Escape},
        {"Tab", Qt::Key_Tab},
        {"Space", Qt::Key_Space},
    };
    for (const auto& n : kNames)
        if (EqualNoCase(name, n.name)) return n.key;
    if (name.size() == 1) {
        const unsigned char c =
            static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(name[0])));
        if (std::isalnum(c)) return c;  // Qt's keys of letters and digits are their codes
    }
    // "F12" builds n as 1, then 12, and gives Key_F1 + 11; "F1x" and "F25" give 0. A lone "F" was
    // already taken as the letter above.
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        int n = 0;
        for (char ch : name.substr(1)) {
            if (!std::isdigit(static_cast<unsigned char>(ch))) return 0;
            n = n * 10 + (ch - '0');
        }
        if (n >= 1 && n <= 24) return Qt::Key_F1 + n - 1;
    }
    return 0;
}

}  // namespace

// "Ctrl+Shift+Z" is cut at each plus into Ctrl, Shift and Z: the first two gather in mods and the
// last becomes the key. Were there two keys, the later would win.
QKeySequence CQtMainWindow::KeySequence(std::string_view keys) {
    Qt::KeyboardModifiers mods;
    int key = 0;
    std::size_t start = 0;
    while (start <= keys.size()) {
        std::size_t plus = keys.find('+', start);
        // A trailing "+" would be the plus key itself; the table has none.
        std::string_view part = keys.substr(
            start, plus == std::string_view::npos ? std::string_view::npos : plus - start);
        if (EqualNoCase(part, "Ctrl"))
            mods |= Qt::ControlModifier;
        else if (EqualNoCase(part, "Shift"))
            mods |= Qt::ShiftModifier;
        else if (EqualNoCase(part, "Alt"))
            mods |= Qt::AltModifier;
        else
            key = KeyOfName(part);
        if (plus == std::string_view::npos) break;
        start = plus + 1;
    }
    if (key == 0) return {};
    return QKeySequence(QKeyCombination(mods, static_cast<Qt::Key>(key)));
}

// The stored placement is restored only after the bars exist and the default size is set, so that
// it can override that size.
CQtMainWindow::CQtMainWindow(CFrameWnd& frame) : m_frame(frame) {
    setObjectName(QStringLiteral("mainWindow"));
    setContextMenuPolicy(Qt::PreventContextMenu);
    setDockOptions(QMainWindow::AnimatedDocks);

    int popupIndex = 0;
    for (const CMenuItem& popup : MainMenu()) {
        QMenu* menu = menuBar()->addMenu(ToQString(popup.text));
        menu->setObjectName(QStringLiteral("menu%1").arg(popupIndex++));
        AddMenuItems(menu, popup.submenu);
    }

    // Shortcuts are separate objects rather than keys of the actions, so a key press reaches
    // DoCommand even while the command's action is disabled.
    for (const CAccelerator& a : Accelerators()) {
        const QKeySequence seq = KeySequence(a.keys);
        if (seq.isEmpty()) continue;
        auto* shortcut = new QShortcut(seq, this);
        shortcut->setObjectName(QStringLiteral("key%1").arg(a.id));
        shortcut->setContext(Qt::WindowShortcut);
        const int id = a.id;
        connect(shortcut, &QShortcut::activated, this, [this, id] { RunCommand(id); });
    }

    BuildToolBar();
    BuildStatusBar();

    // Three quarters of the free screen area each way: 1920 x 1040 gives 1440 x 780.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect avail = s->availableGeometry();
        resize(avail.width() * 3 / 4, avail.height() * 3 / 4);
    } else {
        resize(960, 700);
    }
    RestoreWindowPlacement(*this);  // as the window was when the program last ended

    // The filter reads X11 modifier bits, which other platforms do not supply in this form. It
    // sits on the application because key events go to whichever widget has the focus.
    m_watchingKeys = QGuiApplication::platformName() == QLatin1String("xcb");
    if (m_watchingKeys) qApp->installEventFilter(this);
}

CQtMainWindow::~CQtMainWindow() {
    if (qApp) qApp->removeEventFilter(this);
}

// One action per command, made at the first request and found in m_actions afterwards, so a menu
// item and a toolbar button of the same command share it. The window owns it as its Qt parent.
QAction* CQtMainWindow::Action(int id) {
    auto it = m_actions.find(id);
    if (it != m_actions.end()) return it->second;
    auto* action = new QAction(this);
    action->setObjectName(QStringLiteral("cmd%1").arg(id));
    // UpdateAction reads the command number back from here; an action without one is passed over.
    action->setData(id);
    // A command without a prompt blanks the message pane while it is pointed at.
    const std::string prompt = CommandPrompt(id);
    action->setStatusTip(prompt.empty() ? QStringLiteral(" ") : ToQString(prompt));
    action->setToolTip(ToQString(CommandTooltip(id)));
    action->setIconVisibleInMenu(false);
    if (id == ID_VIEW_TOOLBAR || id == ID_VIEW_STATUS_BAR) action->setCheckable(true);
    // Qt has already flipped a checkable action's mark when this runs; the next UpdateAction sets
    // it to what the application says.
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    m_actions.emplace(id, action);
    return action;
}

// Unlike Action it never creates anything: null means that Action was not asked for this command
// before.
QAction* CQtMainWindow::CommandAction(int id) const {
    auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

// Calls itself for submenus, and each level connects its own refresh before opening. The index
// counts separators and plain items too, so a submenu standing third in menu0 is named menu0_2.
void CQtMainWindow::AddMenuItems(QMenu* menu, const std::vector<CMenuItem>& items) {
    int index = 0;
    for (const CMenuItem& item : items) {
        if (item.IsSeparator()) {
            menu->addSeparator();
        } else if (item.IsPopup()) {
            QMenu* sub = menu->addMenu(ToQString(item.text));
            sub->setObjectName(menu->objectName() + QStringLiteral("_%1").arg(index));
            AddMenuItems(sub, item.submenu);
        } else {
            QAction* action = Action(item.id);
            action->setText(ToQString(item.text));
            menu->addAction(action);
        }
        ++index;
    }
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(menu); });
}

void CQtMainWindow::BuildToolBar() {
    m_toolBar = new QToolBar(QStringLiteral("Panel nástrojů"), this);
    // QMainWindow finds toolbars by object name when its state is saved or restored, so the name
    // should not change.
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setMovable(true);
    m_toolBar->setFloatable(true);
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_toolBar->setIconSize(QSize(16, 15));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (int id : ToolbarButtons()) {
        if (id == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        QAction* action = Action(id);
        // The icon goes onto the action the menu shares; Action turned icons off in menus, so it
        // shows only here.
        if (const char* image = ButtonImage(id)) action->setIcon(QIcon(QString::fromLatin1(image)));
        m_toolBar->addAction(action);
        if (QWidget* button = m_toolBar->widgetForAction(action))
            button->setObjectName(QStringLiteral("button%1").arg(id));
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void CQtMainWindow::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    // The panes lay themselves out, so that in a narrow window they give way in turn rather
    // than overlap; the prompts of commands show in the message pane (see event()).
    m_statusPanes = new CStatusPanes(bar);
    m_statusPanes->setObjectName(QStringLiteral("statusPanes"));
    // kPaneStrings has six entries, so kPanes must not grow beyond them. Pane 0 takes the idle
    // message instead of its entry.
    for (int i = 0; i < CStatusPanes::kPanes; ++i) {
        QLabel* label = m_statusPanes->Pane(i);
        label->setObjectName(QStringLiteral("pane%1").arg(i));
        label->setTextFormat(Qt::PlainText);
        label->setContentsMargins(4, 0, 4, 0);
        const QString text = ToQString(LoadString(i == 0 ? AFX_IDS_IDLEMESSAGE : kPaneStrings[i]));
        label->setText(text);
        if (i > 0) label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        // Each pane is as wide as its initial text, as the panes of the status bar are
        // sized once from their strings; the message pane keeps the idle text's room while
        // an indicator can give way.
        m_statusPanes->SetPlannedWidth(i, PaneWidth(*label, text));
    }
    bar->addWidget(m_statusPanes, 1);
    // No portable way tells the lock keys' state; they show greyed until a key event says.
    for (int i = 3; i <= 5; ++i) SetLockIndicator(i, false);
}

QLabel* CQtMainWindow::Pane(int index) const {
    return index >= 0 && index < CStatusPanes::kPanes ? m_statusPanes->Pane(index) : nullptr;
}

bool CQtMainWindow::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        // A command's prompt while it is pointed at, an empty one when it is left.
        m_statusPanes->Pane(0)->SetPrompt(static_cast<QStatusTipEvent*>(event)->tip());
        // Handled here, because QMainWindow would show the tip as a temporary status-bar message
        // that covers the panes.
        return true;
    }
    return QMainWindow::event(event);
}

void CQtMainWindow::SetLockIndicator(int pane, bool on) {
    if (QLabel* label = Pane(pane)) label->setEnabled(on);
}

void CQtMainWindow::WatchView(QWidget* viewport) {
    m_viewport = viewport;
    viewport->installEventFilter(this);
}

bool CQtMainWindow::eventFilter(QObject* watched, QEvent* event) {
    // With the pointer over the view no command is pointed at, so a leftover prompt goes. Events
    // are only observed and still reach their widget.
    if (watched == m_viewport &&
        (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)) {
        m_statusPanes->Pane(0)->SetPrompt({});
        return QMainWindow::eventFilter(watched, event);
    }
    // X11 reports the state from just before the event: the press that turns Caps Lock on still
    // says off, and its release says on, so both are read.
    if (m_watchingKeys &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        // On X11 the native state carries the lock modifiers: Lock is Caps Lock, Mod2 is
        // Num Lock on every common keyboard map.
        const quint32 state = static_cast<QKeyEvent*>(event)->nativeModifiers();
        // State 0x12 lights both panes, 0x10 only Num Lock.
        SetLockIndicator(3, (state & 0x02) != 0);
        SetLockIndicator(4, (state & 0x10) != 0);
    }
    return QMainWindow::eventFilter(watched, event);
}

// Sends a CCmdUI through the application's command routing and copies the state it comes back
// with. If nothing answers, or there is no application, the command ends up disabled.
void CQtMainWindow::UpdateAction(QAction* action) {
    const int id = action->data().toInt();
    if (id == 0) return;
    bool enabled = false;
    bool checked = false;
    if (CWinApp* app = AfxGetApp()) {
        CCmdUI ui(id);
        if (app->RouteCmdMsg(id, &ui)) {
            enabled = ui.m_bEnabled;
            checked = ui.m_bChecked;
        }
    }
    if (action->isEnabled() != enabled) action->setEnabled(enabled);
    // setChecked does not emit triggered, so correcting the mark does not run the command.
    if (action->isCheckable() && action->isChecked() != checked) action->setChecked(checked);
}

void CQtMainWindow::UpdateMenu(QMenu* menu) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        if (a->menu()) continue;  // a submenu updates when it opens
        UpdateAction(a);
    }
}

void CQtMainWindow::UpdateCommandUI() {
    ++m_commandUIUpdates;
    for (const auto& [id, action] : m_actions) UpdateAction(action);
}

// Many requests before the event loop runs again lead to one update. With the window as context
// object, Qt drops the queued call if the window is destroyed first.
void CQtMainWindow::InvalidateCommandUI() {
    if (m_commandUIPending) return;
    m_commandUIPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the update, so a request made during it queues another instead of
            // being lost.
            m_commandUIPending = false;
            UpdateCommandUI();
        },
        Qt::QueuedConnection);
}

void CQtMainWindow::RunCommand(int id) {
    // The application asks for the update after the command (CWinApp::DoCommand).
    if (CWinApp* app = AfxGetApp()) app->DoCommand(id);
}

void CQtMainWindow::SetCaption(const std::string& caption) {
    m_caption = caption;
    // "[*]" is Qt's placeholder for the modified mark; doubled it stands for itself.
    QString title = ToQString(caption);
    // "a[*]b" is stored as "a[*][*]b" and shown as "a[*]b" again.
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(title);
}

void CQtMainWindow::SetPaneText(int index, const std::string& text) {
    QLabel* label = Pane(index);
    if (!label) return;
    if (index == 0) m_statusPanes->Pane(0)->SetPrompt({});
    label->setText(ToQString(text));
    // Painted at once, so the text appears even while a long command keeps the event loop from
    // running.
    if (label->isVisible()) label->repaint();
}

// Panes only grow here: planned at 60, with texts needing 52 and 71, a pane becomes 71.
void CQtMainWindow::SizePaneFor(int index, const std::vector<std::string>& texts) {
    QLabel* label = Pane(index);
    if (!label || index == 0) return;  // the message pane takes the room that is left
    int width = m_statusPanes->PlannedWidth(index);
    for (const std::string& text : texts)
        width = std::max(width, PaneWidth(*label, ToQString(text)));
    m_statusPanes->SetPlannedWidth(index, width);
}

std::string CQtMainWindow::GetPaneText(int index) const {
    const QLabel* label = Pane(index);
    return label ? ToStdString(label->text()) : std::string();
}

void CQtMainWindow::ShowControlBar(int barId, bool show) {
    if (barId == ID_VIEW_TOOLBAR)
        m_toolBar->setVisible(show);
    else if (barId == ID_VIEW_STATUS_BAR)
        statusBar()->setVisible(show);
}

bool CQtMainWindow::IsControlBarVisible(int barId) const {
    // isVisible would be false for both bars while the window itself is not shown; isHidden asks
    // about the bar alone.
    if (barId == ID_VIEW_TOOLBAR) return !m_toolBar->isHidden();
    if (barId == ID_VIEW_STATUS_BAR) return !statusBar()->isHidden();
    return false;
}

void CQtMainWindow::ShowAndUpdate() {
    UpdateCommandUI();
    if (isMaximized())  // it was maximised when the program last ended
        showMaximized();
    else
        showNormal();
    raise();
    activateWindow();
}

// Closes without asking: with m_closing set, closeEvent accepts at once and does not call
// OnAppExit.
void CQtMainWindow::Close() {
    m_closing = true;
    // Asked from within our own close event, that event is accepted when it returns.
    if (!m_inCloseEvent) close();
}

// A close by the user asks OnAppExit first, and a refusal keeps the window open. The placement is
// saved on each accepting path, before the window goes.
void CQtMainWindow::closeEvent(QCloseEvent* event) {
    if (m_closing) {
        SaveWindowPlacement(*this);
        event->accept();
        return;
    }
    CWinApp* app = AfxGetApp();
    if (!app) {
        m_closing = true;
        SaveWindowPlacement(*this);
        event->accept();
        return;
    }
    // Tells Close, should OnAppExit call it, not to start a second close inside this one.
    m_inCloseEvent = true;
    const bool agreed = app->OnAppExit();
    m_inCloseEvent = false;
    if (agreed) {
        m_closing = true;
        SaveWindowPlacement(*this);
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace tebo
