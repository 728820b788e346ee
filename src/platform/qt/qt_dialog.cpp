/*
 * Builds a Qt window from a dialog template and lets the dialog object read and change its
 * controls by id. The constructor creates the controls; Initialise then attaches the window and
 * has the dialog object fill them, after which RunModal enters the event loop while ShowModeless
 * shows the window and returns. User actions pass from Qt signals and the event filter through
 * Notify to OnCommand, whose handlers may call back into the setters here or into EndDialog.
 * Setters raise m_updating where Qt would otherwise report the program's own change as the user's.
 * List lines are kept both in items and in the Qt widget, so both must change together and in the
 * same order.
 */
#include "platform/qt/qt_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QScrollBar>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/message_box.h"
#include "platform/qt/qt_text.h"

namespace tebo {

namespace {

// Raised in the constructor of a modeless window and lowered once in Retire, so a window that is
// hidden but not yet retired still counts.
int g_modelessCount = 0;

// The Qt property under which a control's widget carries its id. The event filter and GetFocus use
// it to get from a widget back to its control.
constexpr const char* kControlProperty = "teboControl";

// Dialog units to pixels, rounded to the nearest.
int ToPixels(int units, double base, int per) {
    // With a base of 7.7 and 4 units to the base, 50 units give 50 * 7.7 / 4 = 96.25, so 96
    // pixels. The product is a double, so nothing is cut off before the rounding.
    return static_cast<int>(std::lround(units * base / per));
}

// The templates were laid out for a narrower font than the desktop fonts we get: give
// texts a little more room than the average character width alone would.
constexpr double kWidthAllowance = 1.1;

// A label's text shown without its mnemonic marks ("&&" stands for one '&').
std::string StripMnemonic(const std::string& text) {
    // "R&&D &file" becomes "R&D file". A single '&' at the very end is dropped as well.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

// A doubled '&' is stepped over as a pair, so "A&&B" has no mnemonic while "&&&B" has one, on the
// B. Comparing i + 1 with the size keeps the empty text from wrapping below zero and ignores a
// lone '&' at the end.
bool HasMnemonic(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return true;
        ++i;
    }
    return false;
}

// The sort order of sorted lists: byte order with letter case ignored.
bool LessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // tolower is undefined for negative values other than EOF, and bytes of non-ASCII text are
        // negative where char is signed, hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Decides two things: which control gets the focus when the dialog opens, and which control a
// label's mnemonic leads to.
bool TakesFocus(CtrlKind kind) {
    switch (kind) {
        case CtrlKind::Edit:
        case CtrlKind::ComboBox:
        case CtrlKind::ListBox:
        case CtrlKind::CheckBox:
        case CtrlKind::RadioButton:
        case CtrlKind::DefPushButton:
        case CtrlKind::PushButton:
            return true;
        default:
            return false;
    }
}

// A style without type bits counts as CBS_DROPDOWN, which Build turns into an editable drop-down
// box.
unsigned ComboType(unsigned style) {
    const unsigned type = style & CBS_TYPEMASK;
    return type == 0 ? CBS_DROPDOWN : type;
}

}  // namespace

int CQtDialog::ModelessCount() {
    return g_modelessCount;
}

// The controls exist once this returns, but the dialog object learns of the window only in
// Initialise. m_counted records that Retire still has to take this window off the count.
CQtDialog::CQtDialog(CDialog& dialog, QWidget* parent, bool modeless)
    : QDialog(parent), m_dialog(dialog), m_modeless(modeless), m_counted(modeless) {
    if (m_counted) ++g_modelessCount;
    setModal(!modeless);
    Build();
}

CQtDialog::~CQtDialog() {
    Retire();
}

// Cuts the window off from the dialog object. It may run more than once, since the destructor
// calls it too; calls after the first do nothing. From then on Notify and reject leave m_dialog
// alone, but the dialog object must still exist at the first call.
void CQtDialog::Retire() {
    if (m_retired) return;
    m_retired = true;
    if (m_counted) {
        m_counted = false;
        --g_modelessCount;
    }
    // RunModal may have detached the window already, or the dialog object may have another window
    // by now; that one must stay attached.
    if (m_dialog.Window() == this) m_dialog.Detach();
    if (m_modeless) hide();
}

// Converts the edges rather than the sizes, so that controls that touch in the template also touch
// on the screen. With a horizontal base of 7, x = 3 and cx = 3 give edges 5.25 and 10.5, rounded
// to 5 and 11, and a neighbour at x = 6 starts at 11 too. Converting the width alone would give 5
// and leave a gap.
QRect CQtDialog::DialogRect(int x, int y, int cx, int cy) const {
    const int left = ToPixels(x, m_baseX, 4);
    const int top = ToPixels(y, m_baseY, 8);
    const int right = ToPixels(x + cx, m_baseX, 4);
    const int bottom = ToPixels(y + cy, m_baseY, 8);
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

// Creates the controls in template order. m_controls keeps that order, and the radio groups, the
// label mnemonics and the first focus all depend on it.
void CQtDialog::Build() {
    const CDialogTemplate& t = m_dialog.Template();
    setObjectName(QStringLiteral("dialog%1").arg(t.id));
    setWindowTitle(ToQString(t.caption));

    // The dialog base units of the dialog's font: the line height, and the average width
    // of the letters.
    const QFontMetrics fm(font());
    m_baseY = std::max(1, fm.height());
    const int alphabet = fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // 52 is the number of letters measured. If they take 364 pixels, the average is 7 and the base
    // becomes 7.7. It stays a double so that the error does not grow with the distance from the
    // left edge.
    m_baseX = std::max(1.0, alphabet / 52.0 * kWidthAllowance);
    const QRect client = DialogRect(0, 0, t.cx, t.cy);
    setFixedSize(client.size());

    QButtonGroup* group = nullptr;
    bool previousWasRadio = false;
    m_controls.reserve(t.controls.size());
    for (const CControlTemplate& tc : t.controls) {
        // This local is moved into m_controls at the end of the round, so the signal handlers
        // below capture the id and look the control up when they run. A pointer to it would
        // dangle.
        Control c;
        c.kind = tc.kind;
        c.id = tc.id;
        c.style = tc.style;
        c.text = std::string(tc.text);
        const QRect r = DialogRect(tc.x, tc.y, tc.cx, tc.cy);
        const int id = tc.id;
        const QString text = ToQString(tc.text);
        switch (tc.kind) {
            case CtrlKind::Static: {
                auto* label = new QLabel(this);
                label->setTextFormat(Qt::PlainText);
                // The low bits hold one alignment number, not separate flags, so they are compared
                // as a whole.
                const unsigned align = tc.style & 0x1F;
                Qt::Alignment a = Qt::AlignTop;
                a |= align == SS_CENTER ? Qt::AlignHCenter
                                        : (align == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft);
                label->setAlignment(a);
                // Wraps only where two lines fit: with a line height of 16, from 32 pixels on. In
                // a lower label a slightly long text would break onto a second line that cannot be
                // seen.
                label->setWordWrap(r.height() >= 2 * fm.height());
                if (tc.style & SS_NOTIFY) label->installEventFilter(this);
                c.widget = label;
                break;
            }
            case CtrlKind::Edit: {
                auto* edit = new QLineEdit(text, this);
                if (tc.style & ES_RIGHT) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // The pattern also matches the empty text, so the field can be cleared while
                // typing.
                if (tc.style & ES_NUMBER)
                    edit->setValidator(new QRegularExpressionValidator(
                        QRegularExpression(QStringLiteral("[0-9]*")), edit));
                if (tc.style & ES_READONLY) edit->setReadOnly(true);
                c.widget = c.edit = edit;
                break;
            }
            case CtrlKind::PushButton:
            case CtrlKind::DefPushButton: {
                auto* button = new QPushButton(text, this);
                // A button that gets the focus becomes the default one, so Enter presses the
                // button the user is on.
                button->setAutoDefault(true);
                if (tc.kind == CtrlKind::DefPushButton) button->setDefault(true);
                connect(button, &QPushButton::clicked, this,
                        [this, id] { Notify(id, BN_CLICKED); });
                c.widget = button;
                break;
            }
            case CtrlKind::CheckBox: {
                auto* box = new QCheckBox(text, this);
                connect(box, &QCheckBox::clicked, this, [this, id] { Notify(id, BN_CLICKED); });
                c.widget = box;
                break;
            }
            case CtrlKind::RadioButton: {
                auto* radio = new QRadioButton(text, this);
                // All radio buttons share this window as parent, so Qt's automatic exclusion would
                // treat them as a single group.
                radio->setAutoExclusive(false);
                // A group runs from a button that starts one over the buttons that follow it.
                if (!previousWasRadio || (tc.style & WS_GROUP) || !group) {
                    // Four buttons in a row with WS_GROUP on the first and third form two groups
                    // of two. Another kind of control between two buttons also ends the group,
                    // even without the style.
                    group = new QButtonGroup(this);
                    group->setExclusive(true);
                }
                group->addButton(radio);
                c.group = group;
                connect(radio, &QRadioButton::clicked, this,
                        [this, id] { Notify(id, BN_CLICKED); });
                c.widget = radio;
                break;
            }
            case CtrlKind::GroupBox: {
                auto* box = new QGroupBox(text, this);
                box->setFocusPolicy(Qt::NoFocus);
                c.widget = box;
                break;
            }
            case CtrlKind::ComboBox: {
                // The text of a combo box is read from its edit field or its chosen line, so no
                // copy is kept that could go stale.
                c.text.clear();
                const unsigned type = ComboType(tc.style);
                if (type == CBS_SIMPLE) {
                    // The list is always shown, below its edit field.
                    auto* box = new QWidget(this);
                    auto* edit = new QLineEdit(box);
                    edit->setObjectName(QStringLiteral("ctrl%1.edit").arg(id));
                    auto* list = new QListWidget(box);
                    list->setObjectName(QStringLiteral("ctrl%1.list").arg(id));
                    list->setSelectionMode(QAbstractItemView::SingleSelection);
                    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
                    list->setUniformItemSizes(true);
                    // The edit field takes its natural height and the list the rest, one pixel
                    // below: of 100 pixels with a 24-pixel field, the list starts at 25 and gets
                    // 75. In a very low box the field is cut to fit and the list's height stops at
                    // 0.
                    const int eh = std::min(r.height(), edit->sizeHint().height());
                    edit->setGeometry(0, 0, r.width(), eh);
                    list->setGeometry(0, eh + 1, r.width(), std::max(0, r.height() - eh - 1));
                    box->setFocusProxy(edit);
                    connect(list, &QListWidget::itemSelectionChanged, this, [this, id] {
                        if (m_updating) return;
                        Control* self = Find(id);
                        const int sel = GetCurSel(id);
                        if (!self) return;
                        // The edit field is filled before the notification, so a handler that asks
                        // for the text gets the newly chosen line. When the selection was cleared,
                        // the text stays as it was.
                        m_updating = true;
                        if (sel >= 0) self->edit->setText(ToQString(self->items[sel]));
                        m_updating = false;
                        Notify(id, CBN_SELCHANGE);
                    });
                    connect(list, &QListWidget::itemDoubleClicked, this,
                            [this, id] { Notify(id, CBN_DBLCLK); });
                    // textEdited comes from the user's editing, not from setText. Typed text no
                    // longer stands for a line, so the selection goes, without a notification, and
                    // GetCurSel then returns -1.
                    connect(edit, &QLineEdit::textEdited, this, [this, id] {
                        Control* self = Find(id);
                        if (!self) return;
                        m_updating = true;
                        self->list->clearSelection();
                        self->list->setCurrentRow(-1);
                        m_updating = false;
                    });
                    c.widget = box;
                    c.edit = edit;
                    c.list = list;
                } else {
                    auto* combo = new QComboBox(this);
                    combo->setEditable(type == CBS_DROPDOWN);
                    // Otherwise Enter would add the typed text to the Qt list alone, and its
                    // indexes would no longer match items.
                    combo->setInsertPolicy(QComboBox::NoInsert);
                    if (combo->isEditable()) {
                        combo->setCompleter(nullptr);
                        c.edit = combo->lineEdit();
                        c.edit->installEventFilter(this);
                    }
                    // Qt sends this signal for changes by the program as well, so m_updating has
                    // to sort them out.
                    connect(combo, &QComboBox::currentIndexChanged, this, [this, id] {
                        if (!m_updating) Notify(id, CBN_SELCHANGE);
                    });
                    c.widget = c.combo = combo;
                }
                break;
            }
            case CtrlKind::ListBox: {
                c.text.clear();
                auto* list = new QListWidget(this);
                list->setSelectionMode(QAbstractItemView::SingleSelection);
                list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
                list->setUniformItemSizes(true);
                connect(list, &QListWidget::itemSelectionChanged, this, [this, id] {
                    if (!m_updating) Notify(id, LBN_SELCHANGE);
                });
                connect(list, &QListWidget::itemDoubleClicked, this,
                        [this, id] { Notify(id, LBN_DBLCLK); });
                c.widget = c.list = list;
                break;
            }
            case CtrlKind::Icon: {
                auto* label = new QLabel(this);
                label->setPixmap(QApplication::windowIcon().pixmap(32, 32));
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                c.widget = label;
                break;
            }
            case CtrlKind::Progress: {
                auto* bar = new QProgressBar(this);
                bar->setRange(0, 100);
                bar->setValue(0);
                bar->setTextVisible(false);
                c.widget = bar;
                break;
            }
            case CtrlKind::Custom: {
                // An empty frame for the program to fill through ControlWidget. The filter reports
                // clicks on it.
                auto* area = new QFrame(this);
                area->installEventFilter(this);
                c.widget = area;
                break;
            }
        }
        previousWasRadio = tc.kind == CtrlKind::RadioButton;
        c.widget->setObjectName(QStringLiteral("ctrl%1").arg(id));
        c.widget->setProperty(kControlProperty, id);
        c.widget->setGeometry(r);
        // With a vertical base of 16, 12 units are 24 pixels. A box 160 pixels high in the
        // template shrinks to 24, or to its size hint if that is larger, say 26.
        if (c.combo) {
            // A drop-down box's template height includes its list.
            c.widget->resize(r.width(),
                             std::max(c.combo->sizeHint().height(),
                                      std::min(r.height(), DialogRect(0, 0, 0, 12).height())));
        }
        // The vector does not grow after Build, so the pointers that Find returns stay valid while
        // the window lives.
        m_controls.push_back(std::move(c));
    }

    // Needs a second pass, because a label's target comes after it in the template and does not
    // exist while the label is being made.
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        Control& c = m_controls[i];
        // Group boxes are siblings of the controls inside their frame; one created later would lie
        // on top and take their clicks.
        if (c.kind == CtrlKind::GroupBox) c.widget->lower();
        if (c.kind != CtrlKind::Static) continue;
        // A label's mnemonic moves the focus to the control after it.
        if (HasMnemonic(c.text)) {
            for (std::size_t j = i + 1; j < m_controls.size(); ++j) {
                if (TakesFocus(m_controls[j].kind)) {
                    static_cast<QLabel*>(c.widget)->setBuddy(m_controls[j].widget);
                    break;
                }
            }
        }
        // Must follow the search for the buddy, since that decides how '&' is shown.
        ShowStaticText(c);
    }
}

// QLabel treats '&' as a mnemonic mark only when it has a buddy; otherwise the marks would appear
// as they are and are stripped. c.text keeps them, so GetItemText returns the text as it was set.
void CQtDialog::ShowStaticText(Control& c) {
    auto* label = qobject_cast<QLabel*>(c.widget);
    if (!label) return;
    label->setText(ToQString(label->buddy() ? c.text : StripMnemonic(c.text)));
}

// Controls labelled IDC_STATIC share that id and cannot be told apart, so it finds nothing. With
// any other repeated id the first control in the template wins.
CQtDialog::Control* CQtDialog::Find(int id) {
    if (id == IDC_STATIC) return nullptr;
    for (Control& c : m_controls)
        if (c.id == id) return &c;
    return nullptr;
}

const CQtDialog::Control* CQtDialog::Find(int id) const {
    return const_cast<CQtDialog*>(this)->Find(id);
}

QWidget* CQtDialog::ControlWidget(int id) const {
    const Control* c = Find(id);
    return c ? c->widget : nullptr;
}

// Style bits mean different things for different kinds of control, so the kind is tested first.
bool CQtDialog::IsSorted(const Control& c) const {
    return (c.kind == CtrlKind::ComboBox && (c.style & CBS_SORT)) ||
           (c.kind == CtrlKind::ListBox && (c.style & LBS_SORT));
}

void CQtDialog::Notify(int id, int code) {
    if (!m_retired) m_dialog.OnCommand(id, code);
}

// The window is attached first because OnInitDialog reaches the controls through it. The default
// focus is set before that call, so that OnInitDialog can move it elsewhere.
void CQtDialog::Initialise() {
    m_dialog.Attach(this);
    for (const Control& c : m_controls)
        if (TakesFocus(c.kind)) {
            SetFocus(c.id);
            break;
        }
    m_dialog.OnInitDialog();
}

int CQtDialog::RunModal() {
    Initialise();
    // OnInitDialog may already have ended the dialog. Entering exec then would wait for an end
    // that has already happened.
    if (!m_ended) exec();
    m_dialog.Detach();
    return m_result;
}

void CQtDialog::ShowModeless() {
    Initialise();
    if (m_ended) return;
    show();
    EnsureOnScreen();
    repaint();
}

void CQtDialog::EnsureOnScreen() {
    if (m_exposed || !isVisible()) return;
    // Set before events are processed, so that a nested call does not start a second wait.
    m_exposed = true;
    // The program keeps working without returning to the event loop; let the window system
    // map the window first, so that its updates can be seen.
    QWindow* window = windowHandle();
    // Waits at most 100 rounds of 2 milliseconds, about 200 in all, then goes on even if the
    // window is not exposed. User input is held back, since a click handled here would run in the
    // middle of the program's work.
    for (int i = 0; i < 100 && window && !window->isExposed(); ++i) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!window->isExposed()) QThread::msleep(2);
    }
}

// Does not close the window as QDialog would: the dialog object decides, and closes through
// EndDialog.
void CQtDialog::accept() {
    Notify(IDOK, BN_CLICKED);
}

void CQtDialog::reject() {
    // The close box and Escape.
    if (!m_ended && !m_retired) m_dialog.OnCancel();
}

void CQtDialog::PressDefaultButton() {
    // The default button, or OK when the dialog has none.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible()) {
            // A disabled default button swallows the key: nothing is pressed, and OK is not tried
            // in its place.
            if (button->isEnabled()) button->click();
            return;
        }
    }
    Notify(IDOK, BN_CLICKED);
}

void CQtDialog::keyPressEvent(QKeyEvent* event) {
    // Enter on the number pad carries the keypad modifier, which would otherwise fail the
    // comparison below.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier) {
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                PressDefaultButton();
                return;
            case Qt::Key_Escape:
                reject();
                return;
            default:
                break;
        }
    }
    QDialog::keyPressEvent(event);
}

bool CQtDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // An editable drop-down box keeps Enter to itself; in a dialog it means the default
        // button, as everywhere else.
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            PressDefaultButton();
            // Stops the key here; passed on, it could reach keyPressEvent and press the button a
            // second time.
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QVariant id = widget ? widget->property(kControlProperty) : QVariant();
        const Control* c = id.isValid() ? Find(id.toInt()) : nullptr;
        // Statics that report clicks, and the areas the program fills.
        if (c && c->widget == widget &&
            (c->kind == CtrlKind::Static || c->kind == CtrlKind::Custom) &&
            mouse->button() == Qt::LeftButton && widget->isEnabled()) {
            // Qt sends a press before the double click, so a double click arrives as STN_CLICKED
            // followed by STN_DBLCLK.
            Notify(c->id, event->type() == QEvent::MouseButtonPress ? STN_CLICKED : STN_DBLCLK);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::string CQtDialog::GetItemText(int id) const {
    const Control* c = Find(id);
    if (!c) return {};
    switch (c->kind) {
        case CtrlKind::Edit:
            return ToStdString(c->edit->text());
        case CtrlKind::ComboBox:
            // Editable and simple boxes return what stands in the field, typed or chosen. A box
            // without a field returns its chosen line, or the empty text when there is none.
            if (c->edit) return ToStdString(c->edit->text());
            return c->combo->currentIndex() >= 0 ? c->items[c->combo->currentIndex()]
                                                 : std::string();
        default:
            return c->text;
    }
}

void CQtDialog::SetItemText(int id, const std::string& text) {
    Control* c = Find(id);
    if (!c) return;
    // The flag is a plain bool, not a counter: a setter called while it is raised would lower it
    // too early.
    m_updating = true;
    switch (c->kind) {
        case CtrlKind::Static:
            c->text = text;
            ShowStaticText(*c);
            break;
        case CtrlKind::Edit:
            c->edit->setText(ToQString(text));
            break;
        case CtrlKind::PushButton:
        case CtrlKind::DefPushButton:
        case CtrlKind::CheckBox:
        case CtrlKind::RadioButton:
            c->text = text;
            static_cast<QAbstractButton*>(c->widget)->setText(ToQString(text));
            break;
        case CtrlKind::GroupBox:
            c->text = text;
            static_cast<QGroupBox*>(c->widget)->setTitle(ToQString(text));
            break;
        case CtrlKind::ComboBox:
            // A box without an edit field ignores the text; it does not look for a matching line
            // to choose.
            if (c->edit) c->edit->setText(ToQString(text));
            break;
        default:
            c->text = text;
            break;
    }
    m_updating = false;
}

int CQtDialog::GetCheck(int id) const {
    const Control* c = Find(id);
    if (!c || (c->kind != CtrlKind::CheckBox && c->kind != CtrlKind::RadioButton)) return 0;
    return static_cast<QAbstractButton*>(c->widget)->isChecked() ? 1 : 0;
}

// setChecked does not emit clicked, the signal Build listens to, so the program's change is not
// reported and m_updating is not needed.
void CQtDialog::SetCheck(int id, int state) {
    Control* c = Find(id);
    if (!c || (c->kind != CtrlKind::CheckBox && c->kind != CtrlKind::RadioButton)) return;
    auto* button = static_cast<QAbstractButton*>(c->widget);
    if (!state && c->group && button->isChecked()) {
        // An exclusive group keeps one button checked; the program may clear them all.
        c->group->setExclusive(false);
        button->setChecked(false);
        c->group->setExclusive(true);
    } else {
        button->setChecked(state != 0);
    }
}

void CQtDialog::ResetContent(int id) {
    Control* c = Find(id);
    if (!c) return;
    m_updating = true;
    c->items.clear();
    c->topIndex = 0;
    if (c->list) c->list->clear();
    if (c->combo) c->combo->clear();
    // The field of a simple box is a separate widget that clearing its list does not touch.
    if (c->kind == CtrlKind::ComboBox && c->edit) c->edit->clear();
    m_updating = false;
}

int CQtDialog::AddString(int id, const std::string& text) {
    Control* c = Find(id);
    if (!c || (!c->list && !c->combo)) return -1;
    auto pos = c->items.end();
    // Equal lines go after those already there: with "alpha" and "Beta" present, "ALPHA" lands at
    // index 1. The search relies on items being sorted, which holds because lines enter only here.
    if (IsSorted(*c)) pos = std::upper_bound(c->items.begin(), c->items.end(), text, LessNoCase);
    // Taken before the insertion, which makes the iterator invalid.
    const int index = static_cast<int>(pos - c->items.begin());
    c->items.insert(pos, text);
    m_updating = true;
    if (c->list) c->list->insertItem(index, ToQString(text));
    if (c->combo) {
        // Adding a line selects nothing, and leaves the edit field as it was.
        const int before = c->combo->currentIndex();
        const QString editText = c->edit ? c->edit->text() : QString();
        c->combo->insertItem(index, ToQString(text));
        // Qt chooses the first line put into an empty box and copies it into the edit field; both
        // are undone here.
        if (before < 0 && c->combo->currentIndex() >= 0) {
            c->combo->setCurrentIndex(-1);
            if (c->edit) c->edit->setText(editText);
        }
    }
    m_updating = false;
    return index;
}

int CQtDialog::GetCount(int id) const {
    const Control* c = Find(id);
    return c ? static_cast<int>(c->items.size()) : 0;
}

std::string CQtDialog::GetLBText(int id, int index) const {
    const Control* c = Find(id);
    if (!c || index < 0 || index >= static_cast<int>(c->items.size())) return {};
    return c->items[index];
}

int CQtDialog::GetCurSel(int id) const {
    const Control* c = Find(id);
    if (!c) return -1;
    if (c->list) {
        const QListWidgetItem* item = c->list->currentItem();
        // A list can have a current line that is not selected, for instance after the selection
        // was cleared. That counts as no choice.
        return item && item->isSelected() ? c->list->row(item) : -1;
    }
    if (c->combo) return c->combo->currentIndex();
    return -1;
}

void CQtDialog::PrepareList(QListWidget* list) const {
    // Lay the lines out now, even before the dialog is on the screen, so that scrolling
    // and the first visible line are known at once.
    if (!list->isVisible()) {
        // Qt holds back the resize event of a hidden widget until it is shown. Sending one now
        // gives the list the size its scroll range is worked out from.
        QResizeEvent resize(list->size(), list->size());
        QCoreApplication::sendEvent(list, &resize);
    }
    list->doItemsLayout();
}

void CQtDialog::SetCurSel(int id, int index) {
    Control* c = Find(id);
    if (!c) return;
    const int count = static_cast<int>(c->items.size());
    // An index out of range clears the choice instead of being moved to the nearest line.
    if (index < 0 || index >= count) index = -1;
    m_updating = true;
    if (c->list) {
        c->list->clearSelection();
        c->list->setCurrentRow(index);
        if (index >= 0) {
            PrepareList(c->list);
            c->list->scrollToItem(c->list->item(index), QAbstractItemView::EnsureVisible);
        }
        if (c->kind == CtrlKind::ComboBox && c->edit)
            c->edit->setText(index >= 0 ? ToQString(c->items[index]) : QString());
    }
    if (c->combo) {
        c->combo->setCurrentIndex(index);
        if (c->edit && index < 0) c->edit->clear();
    }
    m_updating = false;
}

int CQtDialog::GetTopIndex(int id) const {
    const Control* c = Find(id);
    if (!c) return 0;
    if (c->list) {
        PrepareList(c->list);
        // The lists scroll by whole items, so the scroll bar's value is the index of the first
        // visible line.
        return c->list->verticalScrollBar()->value();
    }
    return c->topIndex;
}

void CQtDialog::SetTopIndex(int id, int index) {
    Control* c = Find(id);
    if (!c) return;
    const int last = std::max(0, static_cast<int>(c->items.size()) - 1);
    // With 10 lines, 12 becomes 9, and an empty list gives 0. The scroll bar then applies its own
    // maximum, so GetTopIndex may return less than was asked for.
    index = std::clamp(index, 0, last);
    if (c->list) {
        PrepareList(c->list);
        c->list->verticalScrollBar()->setValue(index);
    } else {
        c->topIndex = index;
    }
}

void CQtDialog::SetFocus(int id) {
    Control* c = Find(id);
    if (!c || !c->widget->isEnabled()) return;
    if (c->edit && c->kind == CtrlKind::ComboBox)
        c->edit->setFocus(Qt::OtherFocusReason);
    else
        c->widget->setFocus(Qt::OtherFocusReason);
}

int CQtDialog::GetFocus() const {
    QWidget* focus = QApplication::focusWidget();
    // When the focus is in another window, this takes the widget that had it last in this one.
    if (!focus || focus->window() != this) focus = focusWidget();
    // The inner field of a combo box carries no id, so the search climbs through the parents to
    // the control itself.
    for (QWidget* w = focus; w && w != this; w = w->parentWidget()) {
        const QVariant id = w->property(kControlProperty);
        if (id.isValid()) return id.toInt();
    }
    return 0;
}

void CQtDialog::SetSel(int id, int start, int end) {
    Control* c = Find(id);
    if (!c || !c->edit) return;
    const int length = static_cast<int>(c->edit->text().size());
    start = std::clamp(start, 0, length);
    // A negative end means the end of the text, so 0 and -1 select everything. In "hello", 4 and 1
    // are swapped and select "ell". Positions count QString's UTF-16 units, not bytes of the
    // std::string.
    end = end < 0 ? length : std::clamp(end, 0, length);
    if (end < start) std::swap(start, end);
    c->edit->setSelection(start, end - start);
}

void CQtDialog::EnableItem(int id, bool enable) {
    if (Control* c = Find(id)) c->widget->setEnabled(enable);
}

void CQtDialog::SetRange(int id, int lower, int upper) {
    Control* c = Find(id);
    if (!c || c->kind != CtrlKind::Progress) return;
    // An upper bound below the lower one is raised to it, so 10 and 5 give the range 10 to 10.
    static_cast<QProgressBar*>(c->widget)->setRange(lower, std::max(lower, upper));
}

void CQtDialog::SetPos(int id, int pos) {
    Control* c = Find(id);
    if (!c || c->kind != CtrlKind::Progress) return;
    auto* bar = static_cast<QProgressBar*>(c->widget);
    // QProgressBar ignores a value outside its range, so the position is moved to the nearest end.
    // The range must be set first, since it is the one in force now that counts.
    bar->setValue(std::clamp(pos, bar->minimum(), bar->maximum()));
}

void CQtDialog::SetCaption(const std::string& caption) {
    setWindowTitle(ToQString(caption));
}

// Paints at once instead of queueing, so that progress shows while the program works without
// returning to the event loop.
void CQtDialog::UpdateWindow() {
    if (!isVisible()) return;
    EnsureOnScreen();
    repaint();
}

void CQtDialog::EndDialog(int result) {
    // Stored before the check, so when EndDialog is called again before RunModal returns, the last
    // result counts.
    m_result = result;
    if (m_ended) return;
    m_ended = true;
    if (m_modeless)
        hide();
    else if (isVisible())
        done(result);
}

}  // namespace tebo
