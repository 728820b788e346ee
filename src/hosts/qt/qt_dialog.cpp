#include "hosts/qt/qt_dialog.h"

#include <QAbstractButton>
#include <QApplication>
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
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QThread>
#include <QValidator>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "hosts/qt/qt_tabbed_list.h"
#include "hosts/qt/qt_text.h"
#include "platform/message_box.h"

namespace tebo {

namespace {

int g_modelessCount = 0;

constexpr const char* kControlProperty = "teboControl";

// Dialog units to pixels, rounded to the nearest.
int ToPixels(int units, double base, int per) {
    return static_cast<int>(std::lround(units * base / per));
}

// The templates were laid out for a narrower font than the desktop fonts we get: give
// texts a little more room than the average character width alone would.
constexpr double kWidthAllowance = 1.1;

// The distance of the tab stops of a list with tab stops, in dialog units.
constexpr int kListTabStopUnits = 32;

// A label's text shown without its mnemonic marks ("&&" stands for one '&').
std::string StripMnemonic(const std::string& text) {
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

bool HasMnemonic(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return true;
        ++i;
    }
    return false;
}

unsigned ComboType(unsigned style) {
    const unsigned type = style & CBS_TYPEMASK;
    return type == 0 ? CBS_DROPDOWN : type;
}

// A line edit keeps this many pixels free at either side of its text.
constexpr int kLineEditTextMargin = 2;

// An edit field whose text does not scroll: it holds only as much text as the part of the
// field that shows text can show at once, in the field's font.
class CUnscrolledEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

    // Whether the field can show that text whole, with the caret after it.
    bool Fits(const QString& text) const {
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QRect area = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
        const int room = area.width() - 2 * kLineEditTextMargin;
        return qRound(TextWidth(text)) + 1 <= room;
    }

    // The width of a text laid out as the field lays out its own, spaces at its end included.
    qreal TextWidth(const QString& text) const {
        QTextLayout layout(text, font());
        QTextOption textOption;
        textOption.setTextDirection(layoutDirection());
        textOption.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(textOption);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        return line.isValid() ? line.naturalTextWidth() : 0;
    }
};

// Typing into an edit field passes the same filter as the core's typing: capitals, the
// length limit, digits only. A field that does not scroll refuses a keystroke or a paste
// that would leave it a text wider than it shows; what makes its text no wider (deleting
// from a long text the program wrote) it takes.
class CTypingValidator : public QValidator {
  public:
    CTypingValidator(const CDialogState& state, int id, QLineEdit* edit)
        : QValidator(edit),
          m_state(state),
          m_id(id),
          m_unscrolled(dynamic_cast<const CUnscrolledEdit*>(edit)) {}

    State validate(QString& input, int& pos) const override {
        const CControlState* c = m_state.Find(m_id);
        if (!c) return Acceptable;
        std::string typed;
        if (FilterTyped(*c, ToStdString(input), typed, Typing::AtCaret) != TypeResult::Typed)
            return Invalid;
        const QString shown = ToQString(typed);
        if (m_unscrolled && !m_unscrolled->Fits(shown) &&
            m_unscrolled->TextWidth(shown) > m_unscrolled->TextWidth(ToQString(c->text)))
            return Invalid;
        if (shown != input) {
            input = shown;
            pos = std::min(pos, static_cast<int>(input.size()));
        }
        return Acceptable;
    }

  private:
    const CDialogState& m_state;
    int m_id;
    const CUnscrolledEdit* m_unscrolled;  // null: the field scrolls
};

// The control a widget belongs to (itself or a composite around it), 0 for none.
int ControlOf(const QObject* object, const QWidget* dialog) {
    for (auto* w = qobject_cast<const QWidget*>(object); w && w != dialog; w = w->parentWidget()) {
        const QVariant id = w->property(kControlProperty);
        if (id.isValid()) return id.toInt();
    }
    return 0;
}

}  // namespace

int CQtDialog::ModelessCount() {
    return g_modelessCount;
}

CQtDialog::CQtDialog(CDialog& dialog, QWidget* parent, Role role)
    : QDialog(parent),
      CStateDialogWindow(dialog),
      m_role(role),
      m_modeless(role == Role::Modeless),
      m_counted(m_modeless) {
    if (m_counted) ++g_modelessCount;
    if (role == Role::Page)
        setWindowFlags(Qt::Widget);  // a part of its sheet's window
    else if (role == Role::Modeless)
        // On show while the program works: no other window takes input meanwhile, though
        // the dialog itself may (a Stop button).
        setWindowModality(Qt::ApplicationModal);
    else
        setModal(true);
    Build();
}

CQtDialog::~CQtDialog() {
    Retire();
}

void CQtDialog::Retire() {
    if (m_retired) return;
    m_retired = true;
    if (m_counted) {
        m_counted = false;
        --g_modelessCount;
    }
    if (Dialog().Window() == this) Dialog().Detach();
    if (m_modeless) hide();
}

QRect CQtDialog::DialogRect(int x, int y, int cx, int cy) const {
    const int left = ToPixels(x, m_baseX, 4);
    const int top = ToPixels(y, m_baseY, 8);
    const int right = ToPixels(x + cx, m_baseX, 4);
    const int bottom = ToPixels(y + cy, m_baseY, 8);
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

// Building: one builder a control kind.

CQtDialog::Builder CQtDialog::BuilderOf(CtrlKind kind) {
    switch (kind) {
        case CtrlKind::Static:
            return &CQtDialog::BuildStatic;
        case CtrlKind::Edit:
            return &CQtDialog::BuildEdit;
        case CtrlKind::PushButton:
        case CtrlKind::DefPushButton:
            return &CQtDialog::BuildButton;
        case CtrlKind::CheckBox:
            return &CQtDialog::BuildCheckBox;
        case CtrlKind::RadioButton:
            return &CQtDialog::BuildRadioButton;
        case CtrlKind::GroupBox:
            return &CQtDialog::BuildGroupBox;
        case CtrlKind::ComboBox:
            return &CQtDialog::BuildComboBox;
        case CtrlKind::ListBox:
            return &CQtDialog::BuildListBox;
        case CtrlKind::Icon:
            return &CQtDialog::BuildIcon;
        case CtrlKind::Progress:
            return &CQtDialog::BuildProgress;
        case CtrlKind::Custom:
            break;
    }
    return &CQtDialog::BuildCustom;
}

void CQtDialog::Build() {
    const CDialogTemplate& t = Dialog().Template();
    setObjectName(QStringLiteral("dialog%1").arg(t.id));
    setWindowTitle(ToQString(t.caption));

    // The dialog base units of the dialog's font, to start from: the line height, and the
    // average width of the letters.
    const QFontMetrics fm(font());
    m_baseY = std::max(1, fm.height());
    const int alphabet = fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_baseX = std::max(1.0, alphabet / 52.0);

    m_widgets.reserve(t.controls.size());
    for (const CControlTemplate& tc : t.controls) {
        Widgets w;
        w.id = tc.id;
        (this->*BuilderOf(tc.kind))(tc, w);
        w.widget->setObjectName(QStringLiteral("ctrl%1").arg(tc.id));
        w.widget->setProperty(kControlProperty, tc.id);
        // The focus the operator moves goes into the state.
        for (QWidget* part :
             {w.widget, static_cast<QWidget*>(w.edit), static_cast<QWidget*>(w.list)})
            if (part) part->installEventFilter(this);
        if (tc.kind == CtrlKind::GroupBox) w.widget->lower();
        m_widgets.push_back(w);
    }
    LinkMnemonics();
    for (std::size_t i = 0; i < m_widgets.size(); ++i)
        ShowText(m_widgets[i], State().Controls()[i]);
    FitUnits(t);
    Place(t);
}

// Layout: the templates give places in dialog units; the units are grown until every
// control has room for what it shows, then every control goes to its place and the dialog
// takes the size of its controls with even margins.

QSize CQtDialog::Needed(const CControlTemplate& tc, const Widgets& w) const {
    switch (tc.kind) {
        case CtrlKind::Static: {
            // A label of one line shows its whole text; longer ones wrap.
            const auto* label = static_cast<QLabel*>(w.widget);
            if (tc.cy >= 16 || label->text().isEmpty()) return {};
            return label->sizeHint();
        }
        case CtrlKind::Edit:
            return {0, w.widget->sizeHint().height()};
        case CtrlKind::PushButton:
        case CtrlKind::DefPushButton: {
            // The text and the button's frame; not the style's wish for wide buttons.
            const auto* button = static_cast<QPushButton*>(w.widget);
            const int margin =
                style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            const QString text = button->text().remove(QLatin1Char('&'));
            return {button->fontMetrics().horizontalAdvance(text) + 2 * margin,
                    button->sizeHint().height()};
        }
        case CtrlKind::CheckBox:
        case CtrlKind::RadioButton:
            return w.widget->sizeHint();
        case CtrlKind::ComboBox:
            return {0, w.combo ? w.combo->sizeHint().height() : 0};
        case CtrlKind::Icon:
            return {32, 32};
        default:
            return {};
    }
}

int CQtDialog::RowHeight(QListWidget* list) {
    list->addItem(QStringLiteral("Xg"));
    const int row = list->sizeHintForRow(0);
    delete list->takeItem(0);
    return std::max(1, row);
}

void CQtDialog::FitUnits(const CDialogTemplate& t) {
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        const CControlTemplate& tc = t.controls[i];
        const QSize need = Needed(tc, m_widgets[i]);
        // A drop-down box's template height includes its list: its field is 12 units high.
        const int cy = tc.kind == CtrlKind::ComboBox ? std::min(tc.cy, 12) : tc.cy;
        // One pixel more than needed, for the rounding of places to whole pixels.
        if (need.width() > 0 && tc.cx > 0)
            m_baseX = std::max(m_baseX, (need.width() + 1) * 4.0 / tc.cx);
        if (need.height() > 0 && cy > 0)
            m_baseY = std::max(m_baseY, (need.height() + 1) * 8.0 / cy);
    }
}

void CQtDialog::Place(const CDialogTemplate& t) {
    QRect extent;
    int margin = INT_MAX;
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        const CControlTemplate& tc = t.controls[i];
        Widgets& w = m_widgets[i];
        QRect r = DialogRect(tc.x, tc.y, tc.cx, tc.cy);
        if (w.combo) r.setHeight(std::min(r.height(), DialogRect(0, 0, 0, 12).height()));
        if (tc.kind == CtrlKind::Static) static_cast<QLabel*>(w.widget)->setWordWrap(tc.cy >= 16);
        if (w.list && w.edit) {
            // The list of a simple combo box under its edit field, in whole lines.
            const int eh = std::min(r.height(), w.edit->sizeHint().height());
            w.edit->setGeometry(0, 0, r.width(), eh);
            const int lh = WholeLines(w.list, r.height() - eh - 1);
            w.list->setGeometry(0, eh + 1, r.width(), lh);
            r.setHeight(eh + 1 + lh);
        } else if (w.list) {
            r.setHeight(WholeLines(w.list, r.height()));
            if (auto* tabbed = qobject_cast<CTabbedItemDelegate*>(w.list->itemDelegate()))
                tabbed->SetTabStop(kListTabStopUnits * m_baseX / 4);
        }
        w.widget->setGeometry(r);
        extent |= r;
        margin = std::min({margin, r.left(), r.top()});
    }
    // The margins of the template, the smallest of them all round.
    const QRect client = DialogRect(0, 0, t.cx, t.cy);
    if (extent.isNull()) {
        setFixedSize(client.size());
        return;
    }
    margin = std::min({margin, client.right() - extent.right(), client.bottom() - extent.bottom()});
    margin = std::max(0, margin);
    setFixedSize(extent.right() + 1 + margin, extent.bottom() + 1 + margin);
}

int CQtDialog::WholeLines(QListWidget* list, int height) {
    // A list shows no half line at its foot.
    const int frame = 2 * list->frameWidth();
    const int row = RowHeight(list);
    const int lines = std::max(1, (height - frame) / row);
    return lines * row + frame;
}

void CQtDialog::BuildStatic(const CControlTemplate& tc, Widgets& w) {
    auto* label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    const unsigned align = tc.style & 0x1F;
    Qt::Alignment a = Qt::AlignTop;
    a |= align == SS_CENTER ? Qt::AlignHCenter
                            : (align == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft);
    label->setAlignment(a);
    w.widget = label;
}

void CQtDialog::BuildEdit(const CControlTemplate& tc, Widgets& w) {
    auto* edit = (tc.style & ES_NOHSCROLL) ? new CUnscrolledEdit(this) : new QLineEdit(this);
    if (tc.style & ES_RIGHT) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (tc.style & ES_READONLY) edit->setReadOnly(true);
    WatchEdit(tc.id, edit);
    w.widget = w.edit = edit;
}

void CQtDialog::BuildButton(const CControlTemplate& tc, Widgets& w) {
    auto* button = new QPushButton(ToQString(tc.text), this);
    button->setAutoDefault(true);
    if (tc.kind == CtrlKind::DefPushButton) button->setDefault(true);
    connect(button, &QPushButton::clicked, this, [this, id = tc.id] { Click(id, false); });
    w.widget = button;
}

void CQtDialog::BuildCheckBox(const CControlTemplate& tc, Widgets& w) {
    auto* box = new QCheckBox(ToQString(tc.text), this);
    connect(box, &QCheckBox::clicked, this,
            [this, id = tc.id](bool checked) { Check(id, checked ? 1 : 0, false); });
    w.widget = box;
}

void CQtDialog::BuildRadioButton(const CControlTemplate& tc, Widgets& w) {
    // The state keeps the group: a click checks this button and clears the others.
    auto* radio = new QRadioButton(ToQString(tc.text), this);
    radio->setAutoExclusive(false);
    connect(radio, &QRadioButton::clicked, this, [this, id = tc.id] { Radio(id, false); });
    w.widget = radio;
}

void CQtDialog::BuildGroupBox(const CControlTemplate& tc, Widgets& w) {
    auto* box = new QGroupBox(ToQString(tc.text), this);
    box->setFocusPolicy(Qt::NoFocus);
    w.widget = box;
}

void CQtDialog::BuildComboBox(const CControlTemplate& tc, Widgets& w) {
    if (ComboType(tc.style) == CBS_SIMPLE)
        BuildSimpleCombo(tc, w);
    else
        BuildDropDownCombo(tc, w);
}

void CQtDialog::BuildSimpleCombo(const CControlTemplate& tc, Widgets& w) {
    // The list is always shown, below its edit field.
    auto* box = new QWidget(this);
    auto* edit = new QLineEdit(box);
    edit->setObjectName(QStringLiteral("ctrl%1.edit").arg(tc.id));
    auto* list = new QListWidget(box);
    list->setObjectName(QStringLiteral("ctrl%1.list").arg(tc.id));
    box->setFocusProxy(edit);
    WatchEdit(tc.id, edit);
    WatchList(tc.id, list);
    w.widget = box;
    w.edit = edit;
    w.list = list;
}

void CQtDialog::BuildDropDownCombo(const CControlTemplate& tc, Widgets& w) {
    auto* combo = new QComboBox(this);
    combo->setEditable(ComboType(tc.style) == CBS_DROPDOWN);
    combo->setInsertPolicy(QComboBox::NoInsert);
    if (combo->isEditable()) {
        combo->setCompleter(nullptr);
        w.edit = combo->lineEdit();
        WatchEdit(tc.id, w.edit);
    }
    connect(combo, &QComboBox::activated, this, [this, id = tc.id](int index) {
        if (!m_updating) Select(id, index, false);
    });
    w.widget = w.combo = combo;
}

void CQtDialog::BuildListBox(const CControlTemplate& tc, Widgets& w) {
    auto* list = new QListWidget(this);
    if (tc.style & LBS_USETABSTOPS) {
        // Padded columns in a font made for them; the tab stops follow the dialog units
        // (Place), so that the headings above the list stand over its columns.
        list->setFont(TabbedListFont(font()));
        list->setItemDelegate(new CTabbedItemDelegate(list));
    }
    WatchList(tc.id, list);
    w.widget = w.list = list;
}

void CQtDialog::BuildIcon(const CControlTemplate&, Widgets& w) {
    auto* label = new QLabel(this);
    label->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    w.widget = label;
}

void CQtDialog::BuildProgress(const CControlTemplate&, Widgets& w) {
    auto* bar = new QProgressBar(this);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    w.widget = bar;
}

void CQtDialog::BuildCustom(const CControlTemplate& tc, Widgets& w) {
    // An area the program fills; it reports clicks.
    auto* area = new QFrame(this);
    if (tc.style & SS_SUNKEN) {
        area->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        area->setLineWidth(1);
    }
    w.widget = area;
}

void CQtDialog::WatchEdit(int id, QLineEdit* edit) {
    edit->setValidator(new CTypingValidator(State(), id, edit));
    connect(edit, &QLineEdit::textEdited, this, [this, id, edit](const QString& text) {
        if (m_updating) return;
        m_typing = true;
        const bool typed = Type(id, ToStdString(text), Typing::AtCaret) == TypeResult::Typed;
        m_typing = false;
        if (!typed) {
            // Not taken after all: the field shows what the state holds.
            m_updating = true;
            edit->setText(ToQString(State().GetItemText(id)));
            m_updating = false;
        }
    });
}

bool CQtDialog::KeepsTextInWidth(int id) const {
    const CControlState* c = State().Find(id);
    return c && c->kind == CtrlKind::Edit && (c->style & ES_NOHSCROLL);
}

void CQtDialog::WatchList(int id, QListWidget* list) {
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setUniformItemSizes(true);
    connect(list, &QListWidget::itemSelectionChanged, this, [this, id, list] {
        if (m_updating) return;
        const QListWidgetItem* item = list->currentItem();
        Select(id, item && item->isSelected() ? list->row(item) : -1, false);
    });
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this, id, list](QListWidgetItem* item) { DblClick(id, list->row(item), false); });
    // The first visible line, as the operator or the program scrolled it.
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this, id](int top) { MutableState().SetTopIndex(id, top); });
}

void CQtDialog::LinkMnemonics() {
    // A label's mnemonic moves the focus to the control after it.
    const auto& controls = State().Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].kind != CtrlKind::Static || !HasMnemonic(controls[i].text)) continue;
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            if (KindTakesFocus(controls[j].kind)) {
                static_cast<QLabel*>(m_widgets[i].widget)->setBuddy(m_widgets[j].widget);
                break;
            }
        }
    }
}

CQtDialog::Widgets* CQtDialog::Find(int id) {
    if (id == IDC_STATIC) return nullptr;
    for (Widgets& w : m_widgets)
        if (w.id == id) return &w;
    return nullptr;
}

const CQtDialog::Widgets* CQtDialog::Find(int id) const {
    return const_cast<CQtDialog*>(this)->Find(id);
}

QWidget* CQtDialog::ControlWidget(int id) const {
    const Widgets* w = Find(id);
    return w ? w->widget : nullptr;
}

void CQtDialog::Notify(int id, int code) {
    if (!m_retired) CStateDialogWindow::Notify(id, code);
}

// Showing the state.

void CQtDialog::ShowChange(int id, DialogChange what, int index) {
    if (what == DialogChange::Caption) {
        setWindowTitle(ToQString(State().Caption()));
        return;
    }
    if (what == DialogChange::Focus) {
        ShowFocus(id);
        return;
    }
    const Widgets* w = Find(id);
    const CControlState* c = State().Find(id);
    if (!w || !c) return;
    const bool updating = m_updating;
    m_updating = true;
    switch (what) {
        case DialogChange::Text:
            ShowText(*w, *c);
            break;
        case DialogChange::Limit:  // the typing filter reads it from the state
            break;
        case DialogChange::Check:
            if (c->IsCheckable()) static_cast<QAbstractButton*>(w->widget)->setChecked(c->check);
            break;
        case DialogChange::Items:
            ShowItems(*w, *c);
            break;
        case DialogChange::ItemAdded:
            if (w->list) w->list->insertItem(index, ToQString(c->items[index]));
            if (w->combo) w->combo->insertItem(index, ToQString(c->items[index]));
            // Qt moves its current line along; a combo box also picks a first line itself.
            if (w->combo || (w->list && w->list->currentRow() != c->curSel)) ShowSelection(*w, *c);
            break;
        case DialogChange::Selection:
            ShowSelection(*w, *c);
            break;
        case DialogChange::TopIndex:
            ShowTopIndex(*w, *c);
            break;
        case DialogChange::EditSelection:
            if (!m_typing) ShowEditSelection(*w, *c);
            break;
        case DialogChange::Enabled:
            w->widget->setEnabled(c->enabled);
            break;
        case DialogChange::Shown:
            w->widget->setVisible(c->shown);
            break;
        case DialogChange::Color:
            ShowColor(*w, *c);
            break;
        case DialogChange::LineColor:
            if (w->list && w->list->item(index))
                if (const std::optional<COLORREF> color = State().GetLineColor(id, index))
                    w->list->item(index)->setData(
                        kLineColorRole,
                        QColor(GetRValue(*color), GetGValue(*color), GetBValue(*color)));
            break;
        case DialogChange::Progress:
            ShowProgress(*w, *c);
            break;
        case DialogChange::Focus:
        case DialogChange::Caption:
            break;
    }
    m_updating = updating;
}

void CQtDialog::ShowText(const Widgets& w, const CControlState& c) {
    const QString text = ToQString(c.text);
    switch (c.kind) {
        case CtrlKind::Static:
            if (auto* label = qobject_cast<QLabel*>(w.widget))
                label->setText(label->buddy() ? text : ToQString(StripMnemonic(c.text)));
            break;
        case CtrlKind::Edit:
        case CtrlKind::ComboBox:
            // Unchanged text keeps the caret where the operator put it.
            if (w.edit && w.edit->text() != text) w.edit->setText(text);
            break;
        case CtrlKind::PushButton:
        case CtrlKind::DefPushButton:
        case CtrlKind::CheckBox:
        case CtrlKind::RadioButton:
            static_cast<QAbstractButton*>(w.widget)->setText(text);
            break;
        case CtrlKind::GroupBox:
            static_cast<QGroupBox*>(w.widget)->setTitle(text);
            break;
        default:
            break;
    }
}

void CQtDialog::ShowItems(const Widgets& w, const CControlState& c) {
    if (w.list) w.list->clear();
    if (w.combo) w.combo->clear();
    ShowText(w, c);
}

void CQtDialog::ShowSelection(const Widgets& w, const CControlState& c) {
    if (w.list) {
        w.list->clearSelection();
        w.list->setCurrentRow(c.curSel);
        if (c.curSel >= 0) {
            PrepareList(w.list);
            w.list->scrollToItem(w.list->item(c.curSel), QAbstractItemView::EnsureVisible);
        }
    }
    if (w.combo) w.combo->setCurrentIndex(c.curSel);
    ShowText(w, c);
}

void CQtDialog::ShowTopIndex(const Widgets& w, const CControlState& c) {
    if (!w.list) return;  // a drop-down list is not on the screen: the state keeps it
    PrepareList(w.list);
    w.list->verticalScrollBar()->setValue(c.topIndex);
    // The last lines cannot scroll to the top: the list keeps the nearest it can.
    MutableState().SetTopIndex(c.id, w.list->verticalScrollBar()->value());
}

void CQtDialog::ShowFocus(int id) {
    const Widgets* w = Find(id);
    if (!w) {
        if (QWidget* focus = focusWidget()) focus->clearFocus();
        return;
    }
    QWidget* target = w->edit && w->combo ? w->edit : w->widget;
    target->setFocus(Qt::OtherFocusReason);
}

void CQtDialog::ShowEditSelection(const Widgets& w, const CControlState& c) {
    if (!w.edit) return;
    const int length = static_cast<int>(w.edit->text().size());
    int start = std::clamp(c.selStart, 0, length);
    int end = c.selEnd < 0 ? length : std::clamp(c.selEnd, 0, length);
    if (end < start) std::swap(start, end);
    w.edit->setSelection(start, end - start);
}

void CQtDialog::ShowColor(const Widgets& w, const CControlState& c) {
    if (!c.color) return;
    QPalette palette = w.widget->palette();
    palette.setColor(QPalette::Window,
                     QColor(GetRValue(*c.color), GetGValue(*c.color), GetBValue(*c.color)));
    w.widget->setPalette(palette);
    w.widget->setAutoFillBackground(true);
    w.widget->update();
}

void CQtDialog::ShowProgress(const Widgets& w, const CControlState& c) {
    auto* bar = static_cast<QProgressBar*>(w.widget);
    bar->setRange(c.rangeLo, c.rangeHi);
    bar->setValue(c.pos);
}

void CQtDialog::PrepareList(QListWidget* list) const {
    // Lay the lines out now, even before the dialog is on the screen, so that scrolling
    // and the first visible line are known at once.
    if (!list->isVisible()) {
        QResizeEvent resize(list->size(), list->size());
        QCoreApplication::sendEvent(list, &resize);
    }
    list->doItemsLayout();
}

// Running.

int CQtDialog::RunModal() {
    Initialise();
    if (!m_ended) exec();
    Dialog().Detach();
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
    m_exposed = true;
    // The program keeps working without returning to the event loop; let the window system
    // map the window first, so that its updates can be seen.
    QWindow* window = windowHandle();
    for (int i = 0; i < 100 && window && !window->isExposed(); ++i) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!window->isExposed()) QThread::msleep(2);
    }
}

void CQtDialog::accept() {
    Notify(IDOK, BN_CLICKED);
}

void CQtDialog::reject() {
    // The close box and Escape.
    if (!m_ended && !m_retired) Dialog().OnCancel();
}

void CQtDialog::PressDefaultButton() {
    // A page has no buttons of the sheet: Enter belongs to its sheet.
    if (m_role == Role::Page) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(window(), &enter);
        return;
    }
    // The default button, or OK when the dialog has none.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible()) {
            if (button->isEnabled()) button->click();
            return;
        }
    }
    Notify(IDOK, BN_CLICKED);
}

void CQtDialog::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (m_role == Role::Page) {
        // Enter and Escape go on to the sheet, which owns OK and Cancel.
        QWidget::keyPressEvent(event);
        return;
    }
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
    switch (event->type()) {
        case QEvent::FocusIn:
            if (const int id = ControlOf(watched, this)) FocusTaken(id);
            // A list with the focus marks a line even when none is selected, as the line
            // that the arrow keys start from.
            if (auto* list = qobject_cast<QListWidget*>(watched);
                list && list->count() > 0 && !list->currentIndex().isValid())
                list->selectionModel()->setCurrentIndex(
                    list->model()->index(list->verticalScrollBar()->value(), 0),
                    QItemSelectionModel::NoUpdate);
            break;
        case QEvent::KeyPress: {
            // An editable drop-down box keeps Enter to itself; in a dialog it means the
            // default button, as everywhere else.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (qobject_cast<QComboBox*>(watched->parent()) &&
                (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                PressDefaultButton();
                return true;
            }
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // Statics that report clicks, and the areas the program fills.
            const int id = watched->property(kControlProperty).toInt();
            const CControlState* c = State().Find(id);
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (c && (c->kind == CtrlKind::Static || c->kind == CtrlKind::Custom) &&
                mouse->button() == Qt::LeftButton) {
                const bool taken = event->type() == QEvent::MouseButtonPress
                                       ? Click(id, false)
                                       : DblClick(id, -1, false);
                if (taken) return true;
            }
            break;
        }
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

void CQtDialog::UpdateWindow() {
    if (!isVisible()) return;
    EnsureOnScreen();
    repaint();
}

void CQtDialog::ProcessInput() {
    if (!isVisible()) return;
    EnsureOnScreen();
    QCoreApplication::processEvents();
}

void CQtDialog::EndDialog(int result) {
    m_result = result;
    if (m_ended) return;
    m_ended = true;
    if (m_modeless)
        hide();
    else if (isVisible())
        done(result);
}

}  // namespace tebo
